/*
 * Checks the replaceable game clock with functions that return fixed readings: seconds and time of
 * day come from them, one missing function is answered through the other, and with no source the
 * system clock is read. The source is shared by the whole process, so the fixture clears it after
 * each test.
 */
#include "state/game_clock.h"

#include <gtest/gtest.h>

namespace {

class GameClock : public ::testing::Test {
protected:
    void TearDown() override { set_game_clock({}); }
};

TEST_F(GameClock, ReadingsComeFromTheSourceSet) {
    std::tm start{};
    start.tm_year = 2024 - 1900;
    start.tm_mon = 2; // March
    start.tm_mday = 15;
    start.tm_hour = 23;
    start.tm_min = 59;
    // Minus one lets mktime decide about summer time, so hour 23 comes back unchanged.
    start.tm_isdst = -1;
    std::time_t when = std::mktime(&start);
    set_game_clock({[when] { return when; }, [when] { return timeval{when, 250000}; }});
    EXPECT_EQ(game_time(), when);
    EXPECT_EQ(game_timeofday().tv_usec, 250000);
    std::tm local = game_localtime();
    EXPECT_EQ(local.tm_mon, 2);
    EXPECT_EQ(local.tm_mday, 15);
    EXPECT_EQ(local.tm_hour, 23);
}

TEST_F(GameClock, OneReadingDrivesTheOther) {
    set_game_clock({[] { return std::time_t{1000}; }, nullptr});
    EXPECT_EQ(game_timeofday().tv_sec, 1000);
    EXPECT_EQ(game_timeofday().tv_usec, 0);
    set_game_clock({nullptr, [] { return timeval{2000, 7}; }});
    EXPECT_EQ(game_time(), 2000);
}

TEST_F(GameClock, WithoutASourceTheSystemClockIsRead) {
    std::time_t before = std::time(nullptr);
    std::time_t now = game_time();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
}

} // namespace
