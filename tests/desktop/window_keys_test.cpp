#include "desktop/window_keys.h"

#include "state/coach_setting.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowKeys, HTurnsTheCoachOnAndOffAndOtherLettersDoNothing) {
    ASSERT_FALSE(coach_on());
    window_letter_key('h');
    EXPECT_TRUE(coach_on());
    for (char other = 'a'; other <= 'z'; ++other)
        if (other != 'h')
            window_letter_key(other);
    EXPECT_TRUE(coach_on());
    window_letter_key('h');
    EXPECT_FALSE(coach_on());
}

} // namespace
