/*
 * Checks how stakes leave the balance, are held and come back while the table is taking bets. Each
 * test drives a harness through its bet, buy and press helpers, then compares the machine state
 * with ex_lMyMoney, held_stakes() and the saved balance. The balance is a global and not a member
 * of the harness, so a test that builds a second harness goes on with that one's money. The
 * refused raises form a parameterised suite, since they share their steps and differ in their
 * numbers.
 */
#include "videopoker_harness.h"

#include "host/host_callbacks.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Grade D, chip row 1: the bet unit is 5,000 and the table maximum 100,000.
constexpr std::int64_t kUnit = 5000;

class VideoPokerBetting : public ::testing::Test {
protected:
    void SetUp() override { h.open_table(); }
    VideoPokerHarness h{100000};
};

// Three hands at level 2 hold 30,000. Bet+ takes one more unit for each of them, so 45,000 is held
// and 55,000 is left, while saved_balance() still gives 100,000 because it counts held stakes as
// the player's. Bet- then hands back three units at once.
TEST_F(VideoPokerBetting, BetPlusStakesEveryActiveHandAndHoldsItForThePlayer) {
    h.bet_to(2);
    h.buy(1);
    h.buy(3);
    EXPECT_EQ(h.rules.bet_unit(), kUnit);
    EXPECT_EQ(h.m().bet[0], 2 * kUnit);
    EXPECT_EQ(h.m().bet[1], 2 * kUnit);
    EXPECT_EQ(h.m().bet[2], 0);
    EXPECT_EQ(h.m().bet[3], 2 * kUnit);
    h.press(VP_BTN_BET_PLUS);
    for (int hand : {0, 1, 3})
        EXPECT_EQ(h.m().bet[hand], 3 * kUnit) << hand;
    EXPECT_EQ(ex_lMyMoney, 100000 - 9 * kUnit);
    EXPECT_EQ(held_stakes(), 9 * kUnit);
    EXPECT_EQ(saved_balance(), 100000);
    EXPECT_EQ(h.m().look.totalBet, 9 * kUnit);
    h.press(VP_BTN_BET_MINUS);
    EXPECT_EQ(ex_lMyMoney, 100000 - 6 * kUnit);
    EXPECT_TRUE(h.view.messageBars.empty());
}

TEST_F(VideoPokerBetting, LevelsStopAtTheirEnds) {
    h.press(VP_BTN_BET_MINUS);
    EXPECT_EQ(h.m().betLevel, 0);
    EXPECT_EQ(h.m().look.controls.game[VP_BTN_BET_MINUS].mode, Control::Grey);
    EXPECT_EQ(h.m().look.controls.game[VP_BTN_DEAL].mode, Control::Grey) << "no Deal without a bet";

    // 125 steps of 500,000 make 62,500,000, still under the table maximum, so what stops this
    // raise is the cap on the level itself.
    VideoPokerHarness rich(1000000000, 5, 0); // SS row 0: unit 500,000, maximum 100,000,000
    rich.open_table();
    rich.m().betLevel = 124;
    rich.press(VP_BTN_BET_PLUS);
    EXPECT_EQ(rich.m().betLevel, 125);
    EXPECT_EQ(rich.m().look.controls.game[VP_BTN_BET_PLUS].mode, Control::Grey);
    rich.rules.cb_gamebtn_touched(VP_BTN_BET_PLUS);
    // Forced back to Live so that the grey button is not what stops the press: the level has to
    // hold at 125 by the betting rule alone.
    rich.m().look.controls.game[VP_BTN_BET_PLUS] = {Control::Live, true};
    rich.press(VP_BTN_BET_PLUS);
    EXPECT_EQ(rich.m().betLevel, 125);
}

struct Refusal {
    const char* what;
    std::int64_t balance; // before betting
    int level;            // reached before the refused raise
    int extraHands;
    int message;
};

class VideoPokerRaiseRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(VideoPokerRaiseRefusal, ShowsTheRightMessageAndKeepsTheBets) {
    const Refusal& c = GetParam();
    VideoPokerHarness h(c.balance);
    h.open_table();
    h.bet_to(c.level);
    for (int r = 1; r <= c.extraHands; ++r)
        h.buy(r);
    // Copied once the bets stand, so that a refused raise is shown to leave every hand as it was
    // and not to raise some of them.
    const std::int64_t balance = ex_lMyMoney;
    const std::int64_t stakes[5] = {h.m().bet[0], h.m().bet[1], h.m().bet[2], h.m().bet[3], h.m().bet[4]};
    h.press(VP_BTN_BET_PLUS);
    ASSERT_EQ(h.view.messageBars.size(), 1u) << c.what;
    EXPECT_EQ(h.view.messageBars[0], c.message) << c.what;
    EXPECT_EQ(h.m().betLevel, c.level);
    EXPECT_EQ(ex_lMyMoney, balance);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(h.m().bet[i], stakes[i]);
}

// With a unit of 5,000, level 20 on one hand and level 5 on four hands both stake 100,000 already.
// With 27,000, two hands at level 2 leave 7,000 where the raise needs 10,000, and above level 1
// that shortage gives the maximum-bet message. With 9,000, level 1 leaves 4,000, and there the
// no-money message comes.
INSTANTIATE_TEST_SUITE_P(Cases, VideoPokerRaiseRefusal,
                         ::testing::Values(Refusal{"the bets reach the maximum", 1000000, 20, 0, kVpMessageMaxBet},
                                           Refusal{"four hands past the maximum", 1000000, 5, 3, kVpMessageMaxBet},
                                           Refusal{"short of chips for two hands above level 1", 27000, 2, 1,
                                                   kVpMessageMaxBet},
                                           Refusal{"less than one unit", 900, 0, 0, kVpMessageNoMoney},
                                           Refusal{"short of chips at level 1", 9000, 1, 0, kVpMessageNoMoney}));

// bet and look.card count the main hand as 0, while extra and controls.buy begin with the first
// extra hand: buy(1) belongs to index 0 of those two.
TEST_F(VideoPokerBetting, BuyingAtTheMaximumIsRefused) {
    h.bet_to(10); // 50,000 on the main hand
    h.buy(2);     // 100,000: the maximum
    EXPECT_EQ(h.m().look.controls.buy[0].mode, Control::Grey) << "a third hand would pass the maximum";
    h.m().look.controls.buy[0] = {Control::Live, true};
    h.buy(1);
    EXPECT_FALSE(h.m().extra[0]);
    ASSERT_EQ(h.view.messageBars.size(), 1u);
    EXPECT_EQ(h.view.messageBars[0], kVpMessageMaxBet);
    EXPECT_EQ(ex_lMyMoney, 0);
}

// Two hands at level 2 stake 20,000. Touching hand 4 gives back its own 10,000 and leaves the main
// hand's stake alone, whereas Rebet returns everything and sets the level to 0.
TEST_F(VideoPokerBetting, TouchingABoughtHandDropsItAndRebetClearsEverything) {
    h.bet_to(2);
    h.buy(4);
    EXPECT_EQ(h.m().look.card[4][0], kCardPlaceBack);
    h.rules.bought_hand_touched(4);
    EXPECT_FALSE(h.m().extra[3]);
    EXPECT_EQ(h.m().bet[4], 0);
    EXPECT_EQ(h.m().look.card[4][0], kCardPlaceEmpty);
    EXPECT_EQ(ex_lMyMoney, 100000 - 2 * kUnit);
    h.buy(2);
    h.press(VP_BTN_REBET);
    EXPECT_EQ(h.m().betLevel, 0);
    EXPECT_FALSE(h.m().extra[1]);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(held_stakes(), 0);
}

// The deal turns held stakes into spent ones: held_stakes() falls to 0 and 70,000 is saved. A hand
// without a stake keeps result 0, which tells it from one in play.
TEST_F(VideoPokerBetting, DealSavesTheBalanceAfterTheStakes) {
    h.bet_to(3);
    h.buy(1);
    h.press(VP_BTN_DEAL);
    EXPECT_EQ(h.saved_money(), 100000 - 6 * kUnit);
    EXPECT_EQ(held_stakes(), 0);
    EXPECT_EQ(h.m().result[0], kVpHandInPlay);
    EXPECT_EQ(h.m().result[1], kVpHandInPlay);
    EXPECT_EQ(h.m().result[2], 0);
    EXPECT_TRUE(h.m().look.payTableShown);
    for (const ControlLook& c : h.m().look.controls.game)
        EXPECT_FALSE(c.enabled);
}

TEST_F(VideoPokerBetting, StakesCarryToTheNextGameOrAllDrop) {
    h.bet_to(2);
    h.buy(1);
    h.deal();
    h.arrange("2c 7d 9h Js 4c"); // whatever the draw, the stakes come back next game
    h.hold_and_draw({0, 1, 2, 3, 4});
    h.finish_game();
    ASSERT_EQ(h.m().gameState, VP_STATE_BETTING);
    EXPECT_EQ(h.m().bet[0], 2 * kUnit);
    EXPECT_EQ(h.m().bet[1], 2 * kUnit);
    EXPECT_TRUE(h.m().extra[0]);
    EXPECT_EQ(held_stakes(), 4 * kUnit);

    // Not enough for all of them: none is placed.
    VideoPokerHarness poor(35000);
    // Three hands at 10,000 leave 5,000 of the 35,000, and the losing game returns nothing. The
    // next game would need 30,000 again, so level, stakes and extra hands are all cleared
    // together.
    poor.open_table();
    poor.bet_to(2);
    poor.buy(1);
    poor.buy(2);
    poor.deal();
    poor.arrange("2c 7d 9h Js 4c");
    poor.hold_and_draw({0, 1, 2, 3, 4});
    ASSERT_EQ(ex_lMyMoney, 5000);
    poor.finish_game();
    ASSERT_EQ(poor.m().gameState, VP_STATE_BETTING) << "5,000 is the row's third chip at row 0";
    EXPECT_EQ(poor.m().betLevel, 0);
    EXPECT_EQ(poor.rules.bet_sum(), 0);
    EXPECT_FALSE(poor.m().extra[0] || poor.m().extra[1]);
    EXPECT_EQ(ex_lMyMoney, 5000);
}

TEST_F(VideoPokerBetting, LeavingDuringBettingRefundsAndSaves) {
    h.bet_to(4);
    h.buy(2);
    h.rules.pre_replaceScene();
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.saved_money(), 100000);
    // Nothing is taken once leaving has started.
    h.press(VP_BTN_BET_PLUS);
    h.buy(1);
    EXPECT_EQ(ex_lMyMoney, 100000);
}

// At the top of the balance a purchase arrives while a bet is held: the bet stays whole, and Bet+ and the extra
// hands still add the balance and the stakes without overflowing.
TEST(VideoPokerAtTheTop, ACreditWhileABetIsHeldKeepsEveryChip) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    VideoPokerHarness h{kTop};
    h.open_table();
    h.bet_to(2);
    // There is no room for this credit: the balance and the 10,000 held already add up to the
    // largest 64-bit value. The total therefore stays at kTop, and the balance ends at kTop less
    // whatever is staked.
    setCharge(50000);
    EXPECT_EQ(saved_balance(), kTop);
    h.press(VP_BTN_BET_PLUS);
    EXPECT_EQ(h.m().betLevel, 3);
    EXPECT_TRUE(h.rules.may_buy());
    h.buy(1);
    EXPECT_EQ(h.m().bet[1], 3 * kUnit);
    EXPECT_EQ(held_stakes(), 6 * kUnit);
    EXPECT_EQ(ex_lMyMoney, kTop - 6 * kUnit);
}

} // namespace
