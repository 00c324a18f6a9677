/*
 * Checks the arithmetic of the count-up on plain numbers, with no layer and no clock.
 * moneyCountStep turns a win into a step, moneyCountTick moves the counted value by it until the
 * balance is reached, and moneyTimerLook tells what the pile and label look like at a given tick
 * before counting starts.
 */
#include "frame/money_counter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs the counting ticks of a win credited on top of oldBalance and returns every balance shown.
std::vector<long long> shownDuringCountUp(long long oldBalance, long long win) {
    const long long balance = oldBalance + win;
    const std::int64_t step = moneyCountStep(win);
    // Each tick's result is fed into the next one, as the functions keep no state of their own.
    long long counted = oldBalance;
    std::vector<long long> shown;
    // Ten or eleven ticks are expected; 100 ends a count that never finishes, which is then
    // reported as a failure.
    for (int guard = 0; guard < 100; ++guard) {
        const MoneyCountResult r = moneyCountTick(counted, step, balance);
        counted = r.counted;
        // Stored before the check for the end, so the final balance is part of the list.
        shown.push_back(r.shown);
        if (r.finished)
            return shown;
    }
    ADD_FAILURE() << "the count-up never reached the balance";
    return shown;
}

TEST(MoneyCounter, WinOfThousandCountsInHundredsThenShowsTheBalance) {
    const std::vector<long long> expected{50100, 50200, 50300, 50400, 50500, 50600, 50700, 50800, 50900, 51000};
    EXPECT_EQ(shownDuringCountUp(50000, 1000), expected);
}

TEST(MoneyCounter, WinNotAMultipleOfTenShowsOneMoreStepAndEndsOnTheExactBalance) {
    // After ten ticks 5 is still missing. Another full step would give 51,100, so the last tick
    // shows the balance instead.
    const std::vector<long long> expected{50100, 50200, 50300, 50400, 50500, 50600, 50700, 50800, 50900, 51000, 51005};
    EXPECT_EQ(shownDuringCountUp(50000, 1005), expected);
}

TEST(MoneyCounter, WinsAboveThirtyTwoBitsCountInTenthsOfTheirOwnSize) {
    EXPECT_EQ(moneyCountStep(3600000000LL), 360000000LL);
    EXPECT_EQ(moneyCountStep(5000000000LL), 500000000LL);
    const std::vector<long long> shown = shownDuringCountUp(1000000000LL, 3600000000LL);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), 1360000000LL);
    EXPECT_EQ(shown.back(), 4600000000LL);
}

TEST(MoneyCounter, CountingNearTheTopOfTheBalanceStopsOnTheBalance) {
    const long long top = INT64_MAX;
    // Adding the step to top - 5 would overflow a signed 64-bit value, so the tick has to notice
    // the end without relying on that sum.
    const MoneyCountResult r = moneyCountTick(top - 5, top / 10, top);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.shown, top);
    EXPECT_EQ(r.counted, top);
}

TEST(MoneyCounter, AStepBelowOneFinishesAtOnceOnTheBalance) {
    // A step of 0 would leave the counter at 100 for good, so the tick jumps straight to 105.
    const MoneyCountResult r = moneyCountTick(100, 0, 105);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.shown, 105);
}

TEST(MoneyCounter, PileStandsStillThenRisesFadesAndVanishesBeforeCounting) {
    // The rise is 4 points for each tick after 19: tick 24 gives 20, with the pile at 255 - 50 =
    // 205 and the label one tick behind at 215. The two pictures swap every two ticks.
    struct Case {
        int tick;
        MoneyTimerPhase phase;
        float rise;
        bool firstFrame;
        int pileOpacity;
        int labelOpacity;
    } cases[] = {
        {1, MoneyTimerPhase::Still, 0, true, 255, 255},   {19, MoneyTimerPhase::Still, 0, true, 255, 255},
        {20, MoneyTimerPhase::Rise, 4, true, 245, 255},   {21, MoneyTimerPhase::Rise, 8, true, 235, 245},
        {22, MoneyTimerPhase::Rise, 12, false, 225, 235}, {23, MoneyTimerPhase::Rise, 16, false, 215, 225},
        {24, MoneyTimerPhase::Rise, 20, true, 205, 215},  {28, MoneyTimerPhase::Rise, 36, true, 165, 175},
        {29, MoneyTimerPhase::Vanish, 0, true, 255, 255}, {30, MoneyTimerPhase::Count, 0, true, 255, 255},
        {45, MoneyTimerPhase::Count, 0, true, 255, 255},
    };
    for (const Case& c : cases) {
        const MoneyTimerLook look = moneyTimerLook(c.tick);
        EXPECT_EQ(look.phase, c.phase) << "tick " << c.tick;
        EXPECT_FLOAT_EQ(look.rise, c.rise) << "tick " << c.tick;
        // Picture and opacities are compared only while the pile rises; in the other phases just
        // the phase and a rise of 0 count.
        if (c.phase == MoneyTimerPhase::Rise) {
            EXPECT_EQ(look.firstFrame, c.firstFrame) << "tick " << c.tick;
            EXPECT_EQ(look.pileOpacity, c.pileOpacity) << "tick " << c.tick;
            EXPECT_EQ(look.labelOpacity, c.labelOpacity) << "tick " << c.tick;
        }
    }
}

} // namespace
