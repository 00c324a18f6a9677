/*
 * Checks the strict reading of local date strings and the clock's virtual mode, in which time
 * moves by advance() alone. The parsing tests need no fixture; the others change the shared clock,
 * so theirs returns it to real time afterwards. Virtual tests set a start, advance, and then
 * compare whole seconds and fractions.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class VirtualClock : public ::testing::Test {
protected:
    void TearDown() override { Clock::get().useRealTime(); }
};

} // namespace

TEST(ClockParse, AcceptsOnlyRealLocalDatesInTheExactForm) {
    struct Case {
        const char* text;
        bool ok;
    };
    // Impossible dates such as 2023-02-29 must be refused, not carried over to 1 March as mktime
    // would do.
    const Case cases[] = {
        {"2026-12-23T09:00:00", true},   {"2024-02-29T23:59:59", true},  {"2023-02-29T10:00:00", false},
        {"2026-13-01T00:00:00", false},  {"2026-04-31T00:00:00", false}, {"2026-12-23T24:00:00", false},
        {"2026-12-23 09:00:00", false},  {"2026-12-23T09:00", false},    {"2026-12-23T09:00:00Z", false},
        {" 2026-12-23T09:00:00", false}, {"+026-12-23T09:00:00", false}, {"", false},
    };
    for (const Case& c : cases) {
        std::time_t t = 0;
        EXPECT_EQ(Clock::parseLocal(c.text, t), c.ok) << c.text;
    }
    std::time_t t = 0;
    EXPECT_FALSE(Clock::parseLocal(nullptr, t));
}

TEST(ClockParse, ReadsTheFieldsAsLocalTime) {
    std::time_t t = 0;
    ASSERT_TRUE(Clock::parseLocal("2026-03-15T08:07:06", t));
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 126 is 2026 and 2 is March.
    EXPECT_EQ(local.tm_year, 126);
    EXPECT_EQ(local.tm_mon, 2);
    EXPECT_EQ(local.tm_mday, 15);
    EXPECT_EQ(local.tm_hour, 8);
    EXPECT_EQ(local.tm_min, 7);
    EXPECT_EQ(local.tm_sec, 6);
}

TEST_F(VirtualClock, SixtyFramesMakeExactlyOneSecond) {
    std::time_t start = 0;
    ASSERT_TRUE(Clock::parseLocal("2026-12-23T23:59:59", start));
    Clock::get().useVirtualTime(start);
    EXPECT_TRUE(Clock::get().isVirtual());
    // After 59 steps now() still gives the start second. The 60th must complete it, although 1/60
    // has no exact binary value.
    for (int i = 0; i < 59; ++i) {
        Clock::get().advance(1.0 / 60.0);
    }
    EXPECT_EQ(Clock::get().now(), start);
    Clock::get().advance(1.0 / 60.0);
    EXPECT_EQ(Clock::get().now(), start + 1);
    // The local date rolls over at midnight.
    std::tm local = Clock::get().localTime();
    EXPECT_EQ(local.tm_mday, 24);
    EXPECT_EQ(local.tm_hour, 0);
    EXPECT_NEAR(Clock::get().monotonicSeconds(), 1.0, 1e-6);
}

TEST_F(VirtualClock, TimeOfDayCarriesTheFraction) {
    Clock::get().useVirtualTime(1000);
    Clock::get().advance(2.25);
    timeval tv = Clock::get().timeOfDay();
    EXPECT_EQ(tv.tv_sec, 1002);
    EXPECT_EQ(tv.tv_usec, 250000);
}

TEST_F(VirtualClock, NeverRunsBackwardsAndStandsStillUntilAdvanced) {
    Clock::get().useVirtualTime(5000);
    Clock::get().advance(-10);
    Clock::get().advance(0);
    EXPECT_EQ(Clock::get().now(), 5000);
    EXPECT_EQ(Clock::get().timeOfDay().tv_usec, 0);
}

TEST_F(VirtualClock, RealTimeIgnoresAdvance) {
    Clock::get().useRealTime();
    EXPECT_FALSE(Clock::get().isVirtual());
    std::time_t before = Clock::get().now();
    Clock::get().advance(100000);
    // Leaves room for real seconds passing, far below the 100000 asked for.
    EXPECT_LT(Clock::get().now() - before, 100);
}
