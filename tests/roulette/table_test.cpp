#include "roulette_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

namespace {

constexpr int k500 = 0;
constexpr int k50000 = 4;
constexpr int kRed = 143;
constexpr int kRedPocket = 10;

TEST(RouletteTable, OpensOnTheClassPopupAndBetsAfterItsOk) {
    RouletteHarness h;
    h.rules.enter_table();
    EXPECT_EQ(h.g().gameState, RO_STATE_CLASS_SELECT);
    EXPECT_EQ(ex_cPopupType, kRoPopupClassSelect);
    EXPECT_FALSE(h.rules.pick_up(k500));
    h.answer(kRoPopupOk);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    EXPECT_TRUE(h.view.played("snd/start.ogg"));
    EXPECT_TRUE(h.g().look.guideRunning);
    EXPECT_TRUE(h.g().look.infoButtonShown);
    EXPECT_EQ(h.g().look.buttons[RO_BTN_SPIN].mode, RoButtonMode::Inactive);
    EXPECT_EQ(h.g().look.buttons[RO_BTN_AUTO_OFF].mode, RoButtonMode::Active);
    EXPECT_TRUE(h.g().look.buttons[RO_BTN_AUTO_OFF].enabled);
    h.tick();
    EXPECT_FALSE(h.view.played("snd/next_game.ogg")); // the first betting after entering plays no sound
}

TEST(RouletteTable, APickUpChecksTheBalanceThenTheTableLimit) {
    RouletteHarness h(40000);
    h.open_table();
    EXPECT_FALSE(h.rules.pick_up(k50000));
    EXPECT_EQ(h.view.messageBars.back(), kRoMessageNoMoney);
    // Grade D's limit is 100,000: two 50,000 chips reach it, a third would pass it.
    RouletteHarness rich(1000000);
    rich.open_table();
    ASSERT_TRUE(rich.drop(k50000, kRed));
    ASSERT_TRUE(rich.drop(k50000, 2));
    EXPECT_FALSE(rich.rules.pick_up(k500));
    EXPECT_EQ(rich.view.messageBars.back(), kRoMessageMaxBet);
    EXPECT_EQ(rich.g().total, 100000);
}

TEST(RouletteTable, ADropOffTheBoardPlacesNothingAndOnlyClearsTheHighlight) {
    RouletteHarness h;
    h.open_table();
    ASSERT_TRUE(h.rules.pick_up(k500));
    EXPECT_FALSE(h.g().look.guidePresent); // the first pick-up ends the finger guide for good
    h.rules.drop_at(100, 700);
    EXPECT_EQ(h.rules.board_total(), 0);
    EXPECT_EQ(ex_lMyMoney, 100000);
    ASSERT_FALSE(h.view.stacks.empty());
    EXPECT_EQ(h.view.stacks.back().first, kNoSpot);
    EXPECT_EQ(h.g().look.buttons[RO_BTN_SPIN].mode, RoButtonMode::Inactive);
}

TEST(RouletteTable, StakesAreHeldUntilTheSpinAndRebetReturnsThem) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    h.drop(k500, kRed);
    EXPECT_EQ(h.g().bets[kRed], 1000);
    EXPECT_EQ(ex_lMyMoney, 99000);
    EXPECT_EQ(saved_balance(), 100000);
    EXPECT_EQ(h.view.stacks.back(), std::make_pair(kRed, std::int64_t{1000}));
    h.press(RO_BTN_REBET);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.rules.board_total(), 0);
    EXPECT_EQ(held_stakes(), 0);
    EXPECT_EQ(h.g().look.buttons[RO_BTN_REBET].mode, RoButtonMode::Inactive);
}

TEST(RouletteTable, LeavingDuringBettingRefundsAndSavesTheStakes) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    h.drop(k500, 5);
    h.rules.pre_replaceScene();
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.saved_money(), 100000);
    EXPECT_EQ(h.host->firstArgs("doMyMoney").back(), 100000);
    // Leaving takes no more input.
    EXPECT_FALSE(h.rules.pick_up(k500));
    h.press(RO_BTN_AUTO_OFF);
    EXPECT_FALSE(h.g().autoMode);
}

TEST(RouletteTable, LeavingBeforeThePocketIsDrawnForfeitsTheStakes) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    h.view.landingTicks = 5;
    h.press(RO_BTN_SPIN);
    EXPECT_EQ(h.g().gameState, RO_STATE_SPINNING);
    h.rules.pre_replaceScene();
    EXPECT_EQ(ex_lMyMoney, 99500);
    EXPECT_EQ(h.saved_money(), 99500);
    h.tick(20);
    EXPECT_EQ(h.g().gameState, RO_STATE_SPINNING); // nothing runs once the table is left
}

// Once the pocket is drawn the spin's outcome is fixed: leaving then pays what the board wins at once, and
// only once, whether the ball still rolls, the losing chips fly or the winnings are on their way; the host
// hears of the win once, before or after the settlement would have told it.
struct LeaveCase {
    int landingTicks;
    int settlementTicks; // ticks of settlement before leaving; -1 leaves while the ball still rolls
};

class RouletteLeaveAfterDraw : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(RouletteLeaveAfterDraw, PaysTheBoardsWinOnce) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    h.drop(k500, kRed + 1); // black loses
    h.view.landingTicks = GetParam().landingTicks;
    const std::int64_t now = h.clockBase + h.ticks / 10;
    h.clockBase += second_drawing(kRedPocket, now) - now;
    h.press(RO_BTN_SPIN);
    h.tick_until([&] { return h.g().drawn; });
    ASSERT_EQ(h.g().result, kRedPocket);
    if (GetParam().settlementTicks >= 0) {
        h.tick_until([&] { return h.g().gameState == RO_STATE_SETTLEMENT; });
        h.tick(GetParam().settlementTicks);
    }
    h.rules.pre_replaceScene(); // red returns 1,000 for its 500; black's 500 is lost
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.saved_money(), 100000);
    h.tick(40); // flights still in the air land on a table that is gone
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.host->count("doRouletteResult"), 1);
    EXPECT_EQ(h.host->firstArgs("doRouletteResult"), std::vector<long long>{1});
}

INSTANTIATE_TEST_SUITE_P(Moments, RouletteLeaveAfterDraw,
                         ::testing::Values(LeaveCase{3, -1}, LeaveCase{0, 0}, LeaveCase{4, 6}, LeaveCase{8, 17},
                                           LeaveCase{0, 30}));

TEST(RouletteTable, TheDrawIsTheReseededGeneratorsFirstNumberAndTheDeflectorItsSecond) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    const std::int64_t now = h.clockBase + h.ticks / 10;
    h.press(RO_BTN_SPIN);
    std::srand(static_cast<unsigned>(now));
    const int result = std::rand() % 38;
    const int deflector = std::rand() % 8;
    EXPECT_EQ(h.g().result, result);
    EXPECT_EQ(h.g().deflector, deflector);
}

TEST(RouletteTable, TheBallTheViewPlaysStopsInTheDrawnPocket) {
    RouletteHarness h(1000000);
    h.view.runBall = true;
    h.open_table();
    for (int spin = 0; spin < 20; ++spin) {
        h.drop(k500, kRed);
        h.press(RO_BTN_SPIN);
        EXPECT_EQ(h.view.ballPocket, h.g().result) << "spin " << spin;
        h.settle();
        h.ticks += 7; // the next spin in another second
    }
}

TEST(RouletteTable, ConfirmingTheClassPopupDuringSettlementNeverDropsTheWinnings) {
    // The app comes back from the background while the winnings fly; the grade has fallen meanwhile and the
    // player confirms another chip row. The winnings are credited and the next spin starts after them.
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    h.view.landingTicks = 8;
    h.spin_to(kRedPocket);
    h.tick_until([&] { return h.g().gameState == RO_STATE_SETTLEMENT; });
    h.tick(6); // the payout leaves at tick 5
    ASSERT_TRUE(h.g().creditOwed);
    ex_bCall = 1;
    h.tick();
    ASSERT_EQ(ex_cPopupType, kRoPopupClassSelect);
    ex_cTmpGradeOffset = 1; // the grade fell since the table remembered it
    ex_cInfo[kInfoChipRow] = 0;
    h.answer(kRoPopupOk);
    EXPECT_NE(h.g().gameState, RO_STATE_BETTING);
    h.settle();
    EXPECT_EQ(ex_lMyMoney, 100500);
    EXPECT_EQ(h.saved_money(), 100500);
    EXPECT_EQ(h.view.wins, std::vector<std::int64_t>{1000});
    // The new row is in force for the next spin, and its chip caption was served at tick 1.
    h.tick();
    EXPECT_FALSE(h.g().chipTextPending);
    EXPECT_EQ(current_chip(0), 100);
}

TEST(RouletteTable, AChipRowChangeDuringBettingTakesBackEveryStake) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    h.drop(k500, 9);
    ex_bCall = 1;
    h.tick();
    ex_cInfo[kInfoChipRow] = 2;
    h.answer(kRoPopupOk);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.rules.board_total(), 0);
    EXPECT_EQ(current_chip(0), 1000);
}

TEST(RouletteTable, OutOfChipsAfterASpinLeavesTheTable) {
    RouletteHarness h(500, 0, 1);
    h.open_table();
    h.drop(k500, kRed);
    h.spin_to(11); // black
    h.settle();
    EXPECT_TRUE(h.view.left);
    EXPECT_EQ(ex_lMyMoney, 0);
}

TEST(RouletteTable, ABalanceReachingTheNextGradeRaisesItAfterTheSpin) {
    RouletteHarness h(199000, 0, 1);
    h.open_table();
    h.drop(3, 6); // 10,000 on straight 5
    h.spin_to(kRedPocket);
    h.settle();
    EXPECT_EQ(h.g().gameState, RO_STATE_LEVELUP);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 1);
    EXPECT_EQ(h.host->firstArgs("doGradeChange").back(), 1);
    h.rules.lvlbtn_touched();
    h.view.deliver();
    EXPECT_EQ(h.g().gameState, RO_STATE_CLASS_SELECT);
    EXPECT_EQ(h.g().historyCount, 0);
    EXPECT_EQ(ex_cPopupType, kRoPopupClassSelect);
    h.answer(kRoPopupOk);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    EXPECT_EQ(ex_nMaxBet, 500000);
}

TEST(RouletteTable, HistoryStripCollapsedShowsStateFourteenOpenSkipsIt) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    h.spin_to(kRedPocket);
    h.tick_until([&] { return h.g().gameState != RO_STATE_SETTLEMENT; });
    EXPECT_EQ(h.g().gameState, RO_STATE_HISTORY);
    h.tick(5);
    EXPECT_TRUE(h.g().look.historyOpen);
    h.settle();
    EXPECT_FALSE(h.g().look.historyOpen);

    h.drop(k500, kRed);
    h.rules.history_touched(); // the user opens the strip: the next settlement goes straight on
    EXPECT_FALSE(h.g().historyCollapsed);
    h.spin_to(kRedPocket);
    h.tick_until([&] { return h.g().gameState != RO_STATE_SETTLEMENT; });
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
}

TEST(RouletteTable, APopupStopsTheTicksAndDisablesTheButtonsUntilItCloses) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    ex_bCall = 1;
    h.tick();
    const int tick = h.g().tick;
    h.tick(5);
    EXPECT_EQ(h.g().tick, tick);
    EXPECT_FALSE(h.g().look.buttons[RO_BTN_SPIN].enabled);
    h.press(RO_BTN_SPIN);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    h.answer(kRoPopupClose);
    EXPECT_TRUE(h.g().look.buttons[RO_BTN_SPIN].enabled);
    EXPECT_TRUE(h.g().look.buttons[RO_BTN_AUTO_OFF].enabled);
}

} // namespace
