/*
 * Checks the x that keeps an amount's right end fixed: "1,000" has four digits and one comma, so
 * 351 becomes 351 - 22 - 3 = 326.
 */
#include "frame/amount_alignment.h"

#include <gtest/gtest.h>

namespace {

TEST(AmountAlignment, MovesLeftHalfADigitPerDigitAndHalfACommaPerComma) {
    struct Case {
        const char* text;
        float x;
    } cases[] = {
        {"", 351},
        {"0", 345.5f},
        {"1,000", 351 - 5.5f * 4 - 3},
        {"999,999,999,999", 351 - 5.5f * 12 - 3 * 3},
        {"+ 1,234", 351 - 5.5f * 4 - 3}, // the win label's sign and space do not count
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(rightAlignedAmountX(351, c.text), c.x) << c.text;
}

} // namespace
