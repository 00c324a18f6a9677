#include "roulette_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

namespace {

constexpr int k1000 = 1;
constexpr int k5000 = 2;
constexpr int kRed = 143;
constexpr int kBlack = 144;
constexpr int kRedPocket = 10;   // 5
constexpr int kBlackPocket = 11; // 22

// A table whose last spin staked 1000 on black and 5000 on straight 22 with auto mode on, lost on red, and stands
// at tick 0 of the next betting state.
struct AutoTable {
    explicit AutoTable(std::int64_t money = 100000) : h(money) {
        h.open_table();
        h.press(RO_BTN_AUTO_OFF); // the off picture: touching it switches auto on
        h.drop(k1000, kBlack);
        h.drop(k5000, 23);
        h.spin_to(kRedPocket);
        h.settle();
        before = ex_lMyMoney;
    }
    RouletteHarness h;
    std::int64_t before = 0;
};

TEST(RouletteAuto, RepeatsTheStakesAtTick5TogetherWithTheirMoneyAndSpinsAtTick10) {
    AutoTable a;
    RouletteHarness& h = a.h;
    EXPECT_EQ(a.before, 100000 - 6000);
    EXPECT_TRUE(h.g().autoMode);
    EXPECT_EQ(h.g().savedTotal, 6000);
    h.tick(4);
    EXPECT_EQ(h.rules.board_total(), 0); // nothing on the board before its money is taken
    EXPECT_EQ(ex_lMyMoney, a.before);
    h.tick(1);
    EXPECT_EQ(h.g().bets[kBlack], 1000);
    EXPECT_EQ(h.g().bets[23], 5000);
    EXPECT_EQ(h.g().total, 6000);
    EXPECT_EQ(ex_lMyMoney, a.before - 6000);
    EXPECT_EQ(saved_balance(), a.before); // held until the spin
    h.tick(4);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    h.tick(1);
    EXPECT_NE(h.g().gameState, RO_STATE_BETTING);
    EXPECT_EQ(h.saved_money(), a.before - 6000);
}

TEST(RouletteAuto, StopsWhenTheBalanceNoLongerCoversTheRepeat) {
    AutoTable a(10000); // 4000 left after the first spin: less than the 6000 repeated
    RouletteHarness& h = a.h;
    EXPECT_EQ(ex_lMyMoney, 4000);
    EXPECT_FALSE(h.g().autoMode);
    EXPECT_EQ(h.g().savedTotal, 0);
    h.tick(12);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    EXPECT_EQ(h.rules.board_total(), 0);
    EXPECT_EQ(ex_lMyMoney, 4000);
    EXPECT_EQ(h.g().look.buttons[RO_BTN_AUTO_OFF].mode, RoButtonMode::Active);
}

TEST(RouletteAuto, ADropByHandCancelsTheRepeat) {
    AutoTable a;
    RouletteHarness& h = a.h;
    h.tick(6);
    ASSERT_EQ(h.g().total, 6000);
    ASSERT_TRUE(h.drop(k1000, kRed));
    EXPECT_EQ(h.g().savedTotal, 0);
    EXPECT_EQ(h.g().total, 7000);
    h.tick(10);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING); // no automatic spin: the user spins by hand
    EXPECT_EQ(h.g().look.buttons[RO_BTN_SPIN].mode, RoButtonMode::Active);
    EXPECT_EQ(ex_lMyMoney, a.before - 7000);
}

TEST(RouletteAuto, LeavingBeforeTheRepeatIsPaidReturnsNothingItNeverTook) {
    AutoTable a;
    RouletteHarness& h = a.h;
    h.tick(2);
    h.rules.pre_replaceScene();
    EXPECT_EQ(ex_lMyMoney, a.before);
    EXPECT_EQ(h.saved_money(), a.before);
}

TEST(RouletteAuto, LeavingAfterTheRepeatIsPaidReturnsExactlyWhatWasTaken) {
    AutoTable a;
    RouletteHarness& h = a.h;
    h.tick(7);
    ASSERT_EQ(ex_lMyMoney, a.before - 6000);
    h.rules.pre_replaceScene();
    EXPECT_EQ(ex_lMyMoney, a.before);
    EXPECT_EQ(h.saved_money(), a.before);
}

TEST(RouletteAuto, AChipRowChangeBeforeTheRepeatEndsItWithoutAFreeSpin) {
    AutoTable a;
    RouletteHarness& h = a.h;
    h.tick(2);
    ex_bCall = 1; // back from the background: the class popup
    h.tick();
    ASSERT_EQ(ex_cPopupType, kRoPopupClassSelect);
    ex_cInfo[kInfoChipRow] = 0;
    h.answer(kRoPopupOk);
    h.tick(10);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    EXPECT_EQ(h.rules.board_total(), 0);
    EXPECT_EQ(ex_lMyMoney, a.before);
}

TEST(RouletteAuto, APickUpBeforeTheRepeatCannotBeDroppedOnceTheBalanceIsSpent) {
    AutoTable a(15000); // 9000 after the first spin; the repeat takes 6000
    RouletteHarness& h = a.h;
    h.tick(2);
    ASSERT_TRUE(h.rules.pick_up(k5000)); // 5000 <= 9000 when picked up
    h.tick(4);                           // the repeat takes 6000: 3000 left
    ASSERT_EQ(ex_lMyMoney, 3000);
    const TouchPoint at = touch_point(kRed);
    h.rules.drop_at(at.x, at.y);
    EXPECT_EQ(h.g().bets[kRed], 0);
    EXPECT_EQ(ex_lMyMoney, 3000);
    EXPECT_EQ(h.view.messageBars.back(), kRoMessageNoMoney);
    EXPECT_EQ(h.g().savedTotal, 6000); // nothing was placed: the repeat goes on
}

TEST(RouletteAuto, SwitchedOffBeforeTick5ItPlacesThePaidRepeatForAHandSpin) {
    AutoTable a;
    RouletteHarness& h = a.h;
    h.tick(3);
    h.press(RO_BTN_AUTO_ON); // the on picture: touching it switches auto off
    EXPECT_FALSE(h.g().autoMode);
    EXPECT_EQ(h.g().total, 6000);
    EXPECT_EQ(ex_lMyMoney, a.before - 6000);
    EXPECT_EQ(h.g().savedTotal, 0);
    EXPECT_EQ(h.g().look.buttons[RO_BTN_SPIN].mode, RoButtonMode::Active);
    EXPECT_TRUE(h.g().look.buttons[RO_BTN_SPIN].enabled);
    h.tick(10);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    EXPECT_EQ(h.g().total, 6000);
}

TEST(RouletteAuto, TwoAutomaticSpinsThenOffLeaveTheBooksBalanced) {
    AutoTable a;
    RouletteHarness& h = a.h;
    for (int spin = 0; spin < 2; ++spin) {
        h.tick_until([&] { return h.g().gameState != RO_STATE_BETTING; }, 20);
        ASSERT_EQ(h.g().gameState, RO_STATE_SETTLEMENT) << "spin " << spin;
        h.settle();
    }
    h.press(RO_BTN_AUTO_ON);
    h.tick(20);
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    EXPECT_EQ(ex_lMyMoney + h.rules.board_total() + h.view.houseNet, 100000);
}

} // namespace
