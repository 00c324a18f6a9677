/*
 * These tests drive whole games through the table's states, from the class popup and the search
 * for players to betting, dealing, insurance or peek, play, settlement and, when due, reshuffle or
 * level-up. Each builds a BlackjackHarness, opens the table, usually arranges the cards, and then
 * moves on by ticks, button presses and popup answers. Checks read the table state, the recorded
 * view and the global money and popup values. Tick numbers matter throughout, because the states
 * change at fixed ticks and an open popup stops the count.
 */
#include "blackjack_harness.h"

#include "state/player_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kStanders = {"T7", "T8", "T9", "T9", "97"};

bool all_computers_bet(BlackjackHarness& h) {
    for (int seat : kComputerSeats)
        if (h.t().bet[seat][0] <= 0)
            return false;
    return true;
}

// Bets 1000 for the user and delivers the flight at once, so the tests go on without a chip in the
// air.
void put_stake(BlackjackHarness& h) {
    h.rules.set_user_bettingMoney(kUserSeat, 0, 0, 1000, false);
    h.view.deliver();
}

// The thirty ticks under the popup must leave the counter at 0. Only the answer starts the search,
// which takes twenty ticks and ends with all four computer seats filled and their panels shown.
TEST(BlackjackCycle, EnteringAsksForTheTableThenSearchesForPlayers) {
    BlackjackHarness h;
    h.rules.enter_table();
    EXPECT_EQ(h.t().gameState, BJ_STATE_CLASS_SELECT);
    ASSERT_EQ(h.view.popups.size(), 1u);
    EXPECT_EQ(ex_cPopupType, kPopupTypeClassSelect);
    h.tick(30);
    EXPECT_EQ(h.t().tick, 0) << "the popup freezes the table";
    h.answer(kPopupOk);
    EXPECT_EQ(h.t().gameState, BJ_STATE_SEARCH);
    EXPECT_TRUE(h.t().look.searchShown);
    h.tick(20);
    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING);
    EXPECT_FALSE(h.t().look.searchShown);
    for (int seat : kComputerSeats) {
        EXPECT_TRUE(h.t().others[seat].seated) << seat;
        EXPECT_TRUE(h.t().look.panelShown[seat]) << seat;
    }
    EXPECT_TRUE(h.view.played("snd/start.ogg"));
    EXPECT_TRUE(h.view.menuEnabled);
}

// Once every computer player has bet, pressing Deal changes the state by itself, without another
// tick.
TEST(BlackjackCycle, DealAfterEveryComputerBetStartsAtOnce) {
    BlackjackHarness h;
    h.open_table();
    h.tick();
    put_stake(h);
    ASSERT_TRUE(h.tick_until([&] { return all_computers_bet(h); }, 40));
    // The last seat must bet by tick 30. The bound also keeps this case apart from the start at
    // tick 31, which the next test covers.
    ASSERT_LE(h.t().tick, 30);
    h.press(BTN_DEAL);
    EXPECT_EQ(h.t().gameState, BJ_STATE_DEALING);
    EXPECT_EQ(h.t().tick, 0);
}

// An early Deal is remembered, not refused: the state stays at betting through tick 30, although
// all bets are in by then, and changes on the next tick.
TEST(BlackjackCycle, DealBeforeTheComputersBetStartsAtTickThirtyOne) {
    BlackjackHarness h;
    h.open_table();
    h.tick();
    put_stake(h);
    h.press(BTN_DEAL);
    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING);
    h.tick(29); // tick 30
    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING);
    EXPECT_TRUE(all_computers_bet(h));
    h.tick(); // tick 31
    EXPECT_EQ(h.t().gameState, BJ_STATE_DEALING);
    EXPECT_EQ(h.t().tick, 0);
}

TEST(BlackjackCycle, WithoutDealBettingLastsWithHurryUpFromTick101) {
    BlackjackHarness h;
    h.open_table();
    h.tick();
    put_stake(h);
    bool bubbleBefore = false, bubbleAfter = false;
    // Starts at 2 because one tick ran before the stake, so t matches the table's own tick.
    for (int t = 2; t <= 600; ++t) {
        h.tick();
        // A bubble seen up to and including tick 101 counts as too early; one seen later is
        // expected.
        bool any = false;
        for (int seat : kComputerSeats)
            any = any || h.t().look.bubble[seat] != 0;
        (t <= 101 ? bubbleBefore : bubbleAfter) |= any;
    }
    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING);
    EXPECT_FALSE(bubbleBefore);
    EXPECT_TRUE(bubbleAfter);
    h.press(BTN_DEAL);
    for (int seat : kComputerSeats)
        EXPECT_EQ(h.t().others[seat].hurryWait, 0) << "Deal clears every hurry-up word";
}

TEST(BlackjackCycle, InsurancePopupFreezesTheTicks) {
    BlackjackHarness h;
    h.open_table();
    // The dealer's cards are given with the open card first, so A7 shows the ace and leads to the
    // insurance question.
    h.arrange_deal({"T7", "T8", "T9", "T9", "97"}, "A7");
    h.bet_and_deal(1000);
    ASSERT_TRUE(h.tick_until([&] { return ex_cPopupType == kPopupTypeInsurance; }, 10));
    EXPECT_EQ(h.t().gameState, BJ_STATE_INSURANCE);
    EXPECT_EQ(h.t().tick, 2);
    const auto chipsBefore = h.view.chips.size();
    // A hundred ticks would be enough for all computer players to decide. The counter and the
    // number of chip flights must both stay as they were, and counting goes on from 2 after the
    // answer.
    h.tick(100);
    EXPECT_EQ(h.t().tick, 2);
    EXPECT_EQ(h.view.chips.size(), chipsBefore) << "no computer player decides while the question is open";
    h.answer(kPopupNo);
    h.tick(3);
    EXPECT_EQ(h.t().tick, 5);
}

TEST(BlackjackCycle, NoInsuranceQuestionWhenShortOfHalfTheStake) {
    // After the stake of 1000 the user has 499, one less than half the stake.
    BlackjackHarness h(1000 + 499);
    h.open_table();
    h.arrange_deal({"T7", "T8", "T9", "T9", "97"}, "A7");
    h.bet_and_deal(1000);
    h.tick(5);
    EXPECT_TRUE(h.view.popups.size() == 1) << "only the class popup ever opened";
    // The user's seat is marked as decided although no question was asked, so the round does not
    // wait for an answer.
    EXPECT_EQ(h.t().insuranceDecided[kUserSeat], 1);
}

// A ten up leads to the peek without offering insurance. The ace underneath gives the dealer 21,
// so the state goes from peek to settlement and no seat plays.
TEST(BlackjackCycle, TenUpWithAnAceInTheHoleSkipsThePlay) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal({"T7", "T8", "T9", "T9", "97"}, "KA");
    h.bet_and_deal(1000);
    EXPECT_EQ(h.t().gameState, BJ_STATE_PEEK);
    ASSERT_TRUE(h.tick_until([&] { return h.t().gameState != BJ_STATE_PEEK; }, 20));
    EXPECT_EQ(h.t().gameState, BJ_STATE_SETTLEMENT);
    EXPECT_EQ(h.t().blackjack[kDealerSeat], 1);
    EXPECT_STREQ(h.t().look.dealerLabel, "21");
    EXPECT_EQ(h.view.popups.size(), 1u) << "no insurance question with a ten up";
}

// A seven up needs neither insurance nor a peek, so play is already the state when the deal ends,
// with the pointer on seat 0.
TEST(BlackjackCycle, SevenUpGoesStraightToPlay) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal({"T7", "T8", "T9", "T9", "97"}, "7T");
    h.bet_and_deal(1000);
    EXPECT_EQ(h.t().gameState, BJ_STATE_PLAY);
    EXPECT_EQ(h.t().tick, 0);
    EXPECT_EQ(h.view.sounds.back(), "snd/turn.ogg");
    EXPECT_EQ(h.t().look.turnPointerSeat, 0);
}

// Every seat has 19 against the dealer's 17, so there are no lost stakes to collect. The payouts
// come at tick 5 and the counter jumps from there to 45. That is why 34 more ticks reach 79 and
// one more ends the state.
TEST(BlackjackCycle, SettlementWithOnlyWinsPaysAtTickFiveAndEndsAtEighty) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal({"T9", "T9", "T9", "T9", "T9"}, "T7");
    h.bet_and_deal(1000);
    ASSERT_TRUE(h.stand_until([&] { return h.t().gameState == BJ_STATE_SETTLEMENT; }));
    // Flights from betting are already on record, so only those added after this point are
    // checked.
    const std::size_t chipsBefore = h.view.chips.size();
    h.tick(5);
    ASSERT_GT(h.view.chips.size(), chipsBefore);
    for (std::size_t i = chipsBefore; i < h.view.chips.size(); ++i)
        EXPECT_EQ(h.view.chips[i].move, ChipMove::Payout);
    EXPECT_EQ(h.t().tick, 45);
    h.tick(34); // tick 79
    EXPECT_EQ(h.t().gameState, BJ_STATE_SETTLEMENT);
    h.tick(); // tick 80
    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING);
}

// Plays one game from the given shoe position with twelve cards and no card of play.
void play_quiet_game_from(BlackjackHarness& h, int position) {
    h.t().shoePos = static_cast<std::int16_t>(position);
    h.arrange_deal({"T7", "T8", "T9", "T9", "97"}, "T7");
    h.bet_and_deal(1000);
    // A failed ASSERT leaves only this helper, not the test, so the callers check the state again
    // afterwards.
    ASSERT_TRUE(h.stand_until([&] { return h.t().gameState == BJ_STATE_SETTLEMENT; }));
    ASSERT_TRUE(h.tick_until([&] { return h.t().gameState != BJ_STATE_SETTLEMENT; }, 100));
}

// A game takes twelve cards, two for each of five seats and the dealer. Starting at 195 therefore
// ends at 207, which is still below the limit, and starting at 196 ends exactly on 208.
TEST(BlackjackCycle, ReshuffleAtTwoHundredEightAndNotAtTwoHundredSeven) {
    BlackjackHarness h;
    h.open_table();
    play_quiet_game_from(h, 195); // ends with 207 cards taken
    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING);
    EXPECT_EQ(h.t().shoePos, 207);

    play_quiet_game_from(h, 196); // ends with 208
    ASSERT_EQ(h.t().gameState, BJ_STATE_RESHUFFLE);
    EXPECT_FALSE(h.t().look.circleEnabled);
    h.tick(5);
    EXPECT_TRUE(h.view.shuffleRunning);
    int steps = 0;
    // The bound of 100 keeps a reshuffle that never ends from hanging the test. Twenty steps
    // return 200 cards and the last step returns the remaining 8, which makes 21.
    while (h.t().gameState == BJ_STATE_RESHUFFLE && steps < 100) {
        h.tick();
        ++steps;
    }
    EXPECT_EQ(steps, 21) << "208 cards go back ten at a time";
    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING);
    EXPECT_EQ(h.t().shoePos, 0);
    EXPECT_FALSE(h.view.shuffleRunning);
    EXPECT_TRUE(h.t().look.circleEnabled);
}

// The tick that sees ex_bCall clears it and opens the popup, and does no table work: the counter
// must not move.
TEST(BlackjackCycle, ReturnFromTheBackgroundOpensTheClassPopupAndNothingElse) {
    BlackjackHarness h;
    h.open_table();
    const int tick = h.t().tick;
    ex_bCall = 1;
    h.tick();
    EXPECT_EQ(ex_bCall, 0);
    EXPECT_EQ(ex_cPopupType, kPopupTypeClassSelect);
    EXPECT_EQ(h.t().tick, tick);
}

// An open question wins over the class popup; replacing it would leave the insurance round without
// its answer.
TEST(BlackjackCycle, ReturnFromTheBackgroundOverAnOpenPopupKeepsIt) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal({"T7", "T8", "T9", "T9", "97"}, "A7");
    h.bet_and_deal(1000);
    ASSERT_TRUE(h.tick_until([&] { return ex_cPopupType == kPopupTypeInsurance; }, 10));
    ex_bCall = 1;
    h.tick();
    EXPECT_EQ(ex_cPopupType, kPopupTypeInsurance) << "the question still waits for its answer";
}

TEST(BlackjackCycle, LeavingWhileBettingReturnsAndSavesTheStake) {
    BlackjackHarness h;
    h.open_table();
    h.tick();
    put_stake(h);
    EXPECT_EQ(ex_lMyMoney, 99000);
    // Opens the leave question by hand: the rules are told that a popup is open, and the global
    // type decides what the answer means.
    h.rules.popup_opened();
    ex_cPopupType = kPopupTypeLeaveTable;
    h.answer(kPopupYes);
    EXPECT_TRUE(h.view.left);
    EXPECT_EQ(ex_lMyMoney, 100000);
    // The returned stake must also reach the saved money, not just the value in memory.
    EXPECT_EQ(h.saved_money(), 100000);
}

// Once the cards are dealt the stake is no longer handed back, so both the running and the saved
// money stay at 99000.
TEST(BlackjackCycle, LeavingAfterTheDealForfeitsTheStake) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal({"T7", "T8", "T9", "T9", "97"}, "7T");
    h.bet_and_deal(1000);
    h.rules.pre_replaceScene();
    EXPECT_EQ(ex_lMyMoney, 99000);
    EXPECT_EQ(h.saved_money(), 99000);
}

// The user stakes 1000 of 1050 and loses with 16 against 17. The 50 left cannot cover another bet,
// so the table closes without a popup answer.
TEST(BlackjackCycle, OutOfChipsAtTheEndLeavesTheTable) {
    BlackjackHarness h(1050);
    h.open_table();
    h.arrange_deal({"T7", "T8", "T6", "T9", "97"}, "T7");
    h.bet_and_deal(1000);
    ASSERT_TRUE(h.stand_until([&] { return h.view.left; }));
    EXPECT_EQ(ex_lMyMoney, 50);
}

// Winning 1000 with 19 against 17 brings 199000 up to 200000, which is enough for grade 1.
TEST(BlackjackCycle, RisingGradeCelebratesThenAsksForATable) {
    BlackjackHarness h(199000);
    h.open_table();
    h.arrange_deal({"T7", "T8", "T9", "T9", "97"}, "T7");
    h.bet_and_deal(1000);
    ASSERT_TRUE(h.stand_until([&] { return h.t().gameState == BJ_STATE_LEVELUP; }));
    EXPECT_EQ(ex_cInfo[kInfoGrade], 1);
    EXPECT_EQ(h.view.levelUps, 1);
    EXPECT_EQ(h.host->count("doGradeChange"), 1);
    for (const ButtonLook& button : h.t().look.buttons)
        EXPECT_EQ(button.mode, ButtonMode::Hidden);
    // Any position other than 0 would do; it makes the reset of the shoe visible when the level-up
    // button is touched.
    h.t().shoePos = 40;
    h.rules.lvlbtn_touched();
    EXPECT_EQ(h.t().gameState, BJ_STATE_CLASS_SELECT);
    EXPECT_EQ(ex_cPopupType, kPopupTypeClassSelect);
    EXPECT_EQ(h.t().shoePos, 0);
    EXPECT_EQ(ex_nMaxBet, 500000);
    h.answer(kPopupOk);
    ASSERT_TRUE(h.tick_until([&] { return h.t().gameState == BJ_STATE_BETTING; }, 30));
}

// Three draws settle four seats, because the last one is whatever remains. Each draw indexes the
// seats still left, so the range shrinks from 4 to 2.
TEST(BlackjackCycle, SeatOrderIsDrawnFromTheGeneratorThenReseeded) {
    BlackjackHarness h;
    h.open_table();
    std::srand(11);
    std::vector<int> left = {0, 1, 3, 4};
    std::vector<int> expected;
    for (int k = 0; k < 3; ++k) {
        const int i = std::rand() % (4 - k);
        expected.push_back(left[i]);
        left.erase(left.begin() + i);
    }
    expected.push_back(left[0]);
    std::srand(11);
    h.rules.game_init();
    EXPECT_EQ(std::vector<int>(h.t().order, h.t().order + 4), expected);
    // Reseeded from the clock: the next draw is the clock's first.
    const int next = std::rand();
    // The harness clock moves on one second for every ten ticks, so the expected seed is built
    // from its tick count.
    std::srand(static_cast<unsigned>(1700000000 + h.ticks / 10));
    EXPECT_EQ(next, std::rand());
}

// Flights take four ticks here instead of landing at once. The user's 16 draws the 5 to make 21,
// and the K takes the dealer's 16 to 26.
TEST(BlackjackCycle, FlightsThatTakeTicksHoldThePlayUntilTheyLand) {
    BlackjackHarness h;
    h.view.landingTicks = 4;
    h.open_table();
    h.arrange_deal({"T7", "T8", "T6", "T9", "97"}, "T6", {"5", "K"});
    h.bet_and_deal(1000);
    ASSERT_TRUE(h.tick_until([&] {
        // The condition doubles as the player: it presses a button only while Hit is active and
        // enabled, so it waits for flights to land. It hits on 16 and stands on 21.
        const ButtonLook& hit = h.t().look.buttons[BTN_HIT];
        if (hit.mode == ButtonMode::Active && hit.enabled)
            h.press(h.t().total[kUserSeat][0] < 17 ? BTN_HIT : BTN_STAND);
        return h.t().gameState == BJ_STATE_BETTING;
    }));
    EXPECT_EQ(ex_lMyMoney, 100000 + 1000) << "21 against a dealer's bust";
    EXPECT_TRUE(h.view.idle());
}

} // namespace
