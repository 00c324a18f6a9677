/*
 * Plays whole slot games tick by tick, ten ticks to the second, from betting through starting,
 * running and result back to betting. Most tests arrange the stops, spin, let the reels settle and
 * then count ticks or read the look, the balance and the host calls. The argument of
 * spin_and_settle is the number of result ticks already run, so the counts that follow leave those
 * out. A finished game stakes the same lines again if the balance covers them, which lowers the
 * balance before the next spin.
 */
#include "slot_harness.h"

#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

namespace {

// Grade 0, chip row 0: bet unit 1,000.
class SlotCycle : public ::testing::Test {
protected:
    SlotHarness h{100000, 0, 0};
    void SetUp() override { h.open_table(); }

    // Ticks from now until the state is reached; -1 if it never is.
    int ticks_until_state(int state, int limit = 500) {
        // The state is checked before each tick, so a state already reached gives 0.
        for (int n = 0; n < limit; ++n) {
            if (h.m().gameState == state)
                return n;
            h.tick();
        }
        return -1;
    }
};

TEST_F(SlotCycle, ReelsStartOnCounterValuesZeroTwoAndFourWithTheDrawnStops) {
    // With the view's reels kept turning, the test reports the stops itself below, one reel at a
    // time.
    h.view.reelTicks = 1000; // they keep spinning
    h.stake_lines(1);
    h.arrange_stops(3, 7, 11);
    h.press(SLOT_BTN_SPIN);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_STARTING);
    using Starts = std::vector<std::pair<int, int>>;
    // This tick runs with the counter at 0; reels 1 and 2 follow at 2 and 4, which is after 3 and
    // 5 ticks in all.
    h.tick();
    EXPECT_EQ(h.view.reelStarts, (Starts{{0, 3}}));
    h.tick(2);
    EXPECT_EQ(h.view.reelStarts, (Starts{{0, 3}, {1, 7}}));
    EXPECT_EQ(h.m().gameState, SLOT_STATE_STARTING);
    h.tick(2);
    EXPECT_EQ(h.view.reelStarts, (Starts{{0, 3}, {1, 7}, {2, 11}}));
    EXPECT_EQ(h.m().gameState, SLOT_STATE_RUNNING);
    // The result waits for all three stops.
    h.rules.cb_SlotRollong_done(0);
    h.rules.cb_SlotRollong_done(1);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_RUNNING);
    h.rules.cb_SlotRollong_done(2);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_RESULT);
    EXPECT_EQ(h.m().tick, 0);
}

TEST_F(SlotCycle, AWinIsCreditedAndSavedOnTheFirstResultTickAndEndsThreeSecondsLater) {
    h.stake_lines(1);
    h.arrange_stops(0, 0, 0);
    h.spin_and_settle(0);
    EXPECT_EQ(h.host->firstArgs("doSlotmachineResult"), (std::vector<long long>{1}));
    EXPECT_EQ(ex_lMyMoney, 99000) << "nothing is credited before the first result tick";
    h.tick();
    // The line pays 30 times its 1,000. ex_lTmpMyMoney keeps the balance from before the win, and
    // the step passed to the view is a tenth of the winnings.
    EXPECT_EQ(ex_lMyMoney, 129000);
    EXPECT_EQ(ex_lTmpMyMoney, 99000);
    EXPECT_EQ(h.saved_money(), 129000);
    EXPECT_EQ(h.host->firstArgs("doMyMoney").back(), 129000);
    EXPECT_EQ(h.view.wins, (std::vector<std::int64_t>{30000}));
    EXPECT_EQ(h.view.winSteps, (std::vector<std::int64_t>{3000}));
    EXPECT_TRUE(h.view.played("snd/slot_win.ogg"));
    EXPECT_EQ(h.m().look.totalBet, 0);
    // One of the 30 result ticks has run already.
    EXPECT_EQ(ticks_until_state(SLOT_STATE_BETTING), 29);
    EXPECT_EQ(h.m().lines, 1) << "the next game stakes the same line again";
    EXPECT_EQ(ex_lMyMoney, 128000);
}

TEST_F(SlotCycle, TheWinningLineBlinksWithItsPayTableEntry) {
    h.stake_lines(5);
    h.arrange_stops(9, 14, 6); // red sevens on line 5
    h.spin_and_settle(1);
    // A reference, so the loop sees the look as it stands after each tick.
    const SlotLook& look = h.m().look;
    const int redSeven = highlight_index(SYMBOL_RED_SEVEN);
    EXPECT_EQ(redSeven, 1) << "picture 2 lights the red seven";
    for (int t = 1; t < 30; ++t) {
        const bool linesPhase = t % 10 < 5;
        EXPECT_EQ(look.winLine[4], linesPhase) << "tick " << t;
        EXPECT_EQ(look.highlight[redSeven], !linesPhase) << "tick " << t;
        for (int line = 0; line < 4; ++line)
            EXPECT_FALSE(look.winLine[line]) << "tick " << t;
        // Only the winning symbol's entry blinks; the others stay shown in both phases.
        for (int entry = 0; entry < kSymbolCount; ++entry)
            EXPECT_TRUE(entry == redSeven || look.highlight[entry]) << "tick " << t;
        h.tick();
    }
    // The loop's last tick was the 30th of the result, after which the blinking must leave nothing
    // behind: every entry shown, no line drawn.
    for (bool shown : look.highlight)
        EXPECT_TRUE(shown);
    for (bool shown : look.winLine)
        EXPECT_FALSE(shown);
}

TEST_F(SlotCycle, ALosingSpinReportsZeroAndEndsTwoSecondsAfterTheReelsStop) {
    h.stake_lines(2);
    h.arrange_stops(0, 0, 2);
    h.spin_and_settle(1);
    EXPECT_EQ(h.host->firstArgs("doSlotmachineResult"), (std::vector<long long>{0}));
    // A loss moves the counter forward to kNoWinJumpTick, which leaves 20 ticks where a win still
    // has 29.
    EXPECT_EQ(h.m().tick, kNoWinJumpTick);
    EXPECT_TRUE(h.view.played("snd/slot_none.ogg"));
    EXPECT_EQ(ex_lMyMoney, 98000);
    EXPECT_EQ(ticks_until_state(SLOT_STATE_BETTING), 20);
}

TEST_F(SlotCycle, AutoSpinsOneSecondIntoEveryGameWithoutSavingAtTheSpin) {
    h.stake_lines(2);
    h.press(SLOT_BTN_AUTO_ON);
    h.arrange_stops(0, 0, 2);
    h.spin_and_settle(1);
    // Counted after the first game's result has saved, so a save caused by staking again or by the
    // automatic spin would show up.
    const int savesBefore = h.host->count("doMyMoney");
    ASSERT_EQ(ticks_until_state(SLOT_STATE_BETTING), 20);
    EXPECT_EQ(h.m().lines, 2);
    EXPECT_EQ(held_stakes(), 2000);
    for (int tag : {SLOT_BTN_BET_PLUS, SLOT_BTN_BET_MINUS, SLOT_BTN_DOUBLE, SLOT_BTN_SPIN})
        EXPECT_EQ(h.m().look.buttons[tag], SlotButtonMode::Grey) << "button " << tag;
    EXPECT_EQ(h.m().look.buttons[SLOT_BTN_AUTO_OFF], SlotButtonMode::Live);
    // The automatic spin draws anew, so losing stops have to be arranged again before it starts.
    h.arrange_stops(0, 0, 2);
    EXPECT_EQ(ticks_until_state(SLOT_STATE_STARTING), kAutoSpinTick);
    EXPECT_EQ(h.host->count("doMyMoney"), savesBefore) << "an automatic spin does not save";
    EXPECT_EQ(held_stakes(), 0) << "but it has taken the stakes";
    ASSERT_GE(ticks_until_state(SLOT_STATE_RESULT), 0);
    h.tick();
    // 100,000 less two lost games of 2,000 each.
    EXPECT_EQ(h.saved_money(), 96000) << "its result leaves the file at the balance";
    EXPECT_EQ(h.saved_money(), ex_lMyMoney);
}

TEST(SlotAuto, StopsWhenTheStakesCanNoLongerBeCovered) {
    SlotHarness poor{9000, 0, 0};
    poor.open_table();
    poor.stake_lines(5);
    poor.press(SLOT_BTN_AUTO_ON);
    poor.arrange_stops(0, 0, 2);
    poor.spin_and_settle(1);
    ASSERT_TRUE(poor.tick_until([&] { return poor.m().gameState == SLOT_STATE_BETTING; }, 100));
    EXPECT_FALSE(poor.m().autoOn);
    // The 4,000 left would cover four lines, but the five are staked again as a whole or not at
    // all.
    EXPECT_EQ(poor.m().lines, 0);
    EXPECT_EQ(ex_lMyMoney, 4000) << "nothing is taken for stakes that cannot be covered";
    EXPECT_EQ(poor.m().look.buttons[SLOT_BTN_BET_PLUS], SlotButtonMode::Live);
    poor.tick(30);
    EXPECT_EQ(poor.m().gameState, SLOT_STATE_BETTING);
}

TEST_F(SlotCycle, SwitchingAutoOffBetweenAutomaticSpinsGivesTheBettingBack) {
    h.stake_lines(1);
    h.press(SLOT_BTN_AUTO_ON);
    h.arrange_stops(0, 0, 2);
    h.spin_and_settle(1);
    ASSERT_EQ(ticks_until_state(SLOT_STATE_BETTING), 20);
    // Three ticks in, the line is staked again but the automatic spin is not yet due.
    h.tick(3);
    h.press(SLOT_BTN_AUTO_OFF);
    EXPECT_EQ(h.m().look.buttons[SLOT_BTN_SPIN], SlotButtonMode::Live);
    EXPECT_EQ(h.m().look.buttons[SLOT_BTN_AUTO_ON], SlotButtonMode::Live);
    // Long enough that an automatic spin would have come even if its second were counted anew from
    // the switch.
    h.tick(20);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_BETTING) << "no automatic spin once auto is off";
}

TEST_F(SlotCycle, TwoSpinsInTheSameSecondDrawTheSameStops) {
    h.stake_lines(1);
    const std::time_t second = h.now();
    h.spin_and_settle(1);
    const SlotStops first = h.m().stops;
    ASSERT_GE(ticks_until_state(SLOT_STATE_BETTING), 0);
    // Sets the clock back by the seconds the first game took. The draw follows from the clock's
    // second, so the same second must give the same stops.
    h.clockBase -= h.now() - second;
    ASSERT_EQ(h.now(), second);
    h.press(SLOT_BTN_SPIN);
    EXPECT_EQ(h.m().stops, first);
}

TEST_F(SlotCycle, SpinPulsesAfterFiveSecondsOnOffer) {
    h.stake_lines(1);
    // Spin goes live with the stake, and the pulse must start on the 50th tick after it, not on
    // the 49th.
    h.tick(49);
    EXPECT_FALSE(h.m().look.spinPulse);
    h.tick();
    EXPECT_TRUE(h.m().look.spinPulse);
    h.press(SLOT_BTN_BET_PLUS);
    EXPECT_FALSE(h.m().look.spinPulse) << "a betting action restarts the count";
    h.press(SLOT_BTN_SPIN);
    EXPECT_FALSE(h.m().look.spinPulse);
}

} // namespace
