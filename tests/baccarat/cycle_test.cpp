/*
 * Drives the baccarat table tick by tick through a harness and checks when it moves between
 * search, betting, dealing, result, history and reshuffle. Each test opens its own table, places
 * bets and presses Deal, then advances until the state or tick it wants to look at. A stake leaves
 * ex_lMyMoney when the bet is placed, so the money checks start from the reduced balance and add
 * what the coup returns. The balance and the popup choices live in globals (ex_lMyMoney,
 * ex_cInfo), while the table's own state is read and sometimes set through h.t().
 */
#include "baccarat_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Always bets with chip 0, so each call stakes current_chip(0) and two calls cost twice that,
// whichever zones they name.
void bet_user(BaccaratHarness& h, int zone) {
    h.view.selected = 0;
    h.touch_zone(zone);
}

TEST(BaccaratCycle, DealBeforeTheFourTurnsStartsAtTick46) {
    BaccaratHarness h;
    h.open_table();
    h.tick(2);
    bet_user(h, ZONE_PLAYER);
    h.press(BAC_BTN_DEAL);
    EXPECT_EQ(h.t().dealRequested, 1);
    // Stopping one tick short pins the boundary exactly: at 45 the request is still waiting, and
    // the next tick starts the deal and sets the counter back to 0.
    h.tick_until([&] { return h.t().tick == 45; });
    EXPECT_EQ(h.t().gameState, BAC_STATE_BETTING);
    h.tick();
    EXPECT_EQ(h.t().gameState, BAC_STATE_DEALING);
    EXPECT_EQ(h.t().tick, 0);
}

TEST(BaccaratCycle, DealWithEverySeatBetStartsAtOnce) {
    BaccaratHarness h;
    h.open_table();
    // By tick 45 each computer seat has a stake on at least one zone, so nothing is left to wait
    // for and the press itself changes the state, without a further tick.
    h.tick(45);
    for (int s : kBacComputerSeats)
        ASSERT_GT(h.t().bet[s][0] + h.t().bet[s][1] + h.t().bet[s][2], 0);
    bet_user(h, ZONE_BANKER);
    h.press(BAC_BTN_DEAL);
    EXPECT_EQ(h.t().gameState, BAC_STATE_DEALING);
    EXPECT_EQ(h.t().tick, 0);
}

TEST(BaccaratCycle, APopupFreezesTheTickAndTheCoupWaits) {
    BaccaratHarness h;
    h.open_table();
    bet_user(h, ZONE_PLAYER);
    h.press(BAC_BTN_DEAL);
    h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT; });
    // Goes a few ticks into the result so that the popup interrupts a settlement under way. The
    // frozen counter must hold this value through 200 ticks, and the balance with it.
    h.tick(4);
    const int tick = h.t().tick;
    const std::int64_t balance = ex_lMyMoney;
    h.view.openPopup(kBacPopupLeaveTable, true);
    h.tick(200);
    EXPECT_EQ(h.t().tick, tick);
    EXPECT_EQ(h.t().gameState, BAC_STATE_RESULT);
    EXPECT_EQ(ex_lMyMoney, balance);
    h.answer(kBacPopupNo);
    h.finish_coup();
    EXPECT_EQ(h.t().gameState, BAC_STATE_BETTING);
}

TEST(BaccaratCycle, TheShoeIsReshuffledAt208AndNotAt207) {
    for (int position : {207, 208}) {
        BaccaratHarness h;
        h.open_table();
        // Four cards are taken from here: 203 + 4 = 207 goes back to betting, 204 + 4 = 208
        // reshuffles. The limit is judged on the position after the coup, not on the one it
        // started from.
        h.t().shoePos = static_cast<std::int16_t>(position - 4);
        // Cards alternate player, banker, player, banker, so the player holds 9 + K = 9 and the
        // banker 7 + K = 7. The natural nine rules out a third card, which would move the end
        // position.
        h.arrange({"9", "7", "K", "K"}); // four cards: the coup ends at `position`
        bet_user(h, ZONE_PLAYER);
        h.press(BAC_BTN_DEAL);
        h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT; });
        ASSERT_EQ(h.t().shoePos, position);
        h.finish_coup();
        EXPECT_EQ(h.t().gameState, position == 208 ? BAC_STATE_RESHUFFLE : BAC_STATE_BETTING) << position;
    }
}

TEST(BaccaratCycle, TheReshuffleRunsTheCountDownAndOpensBettingOnAFreshShoe) {
    BaccaratHarness h;
    h.open_table();
    // One result on the board beforehand, so that the count of 0 further down shows the reshuffle
    // cleared it.
    h.t().history.write(1);
    h.t().shoePos = 210;
    h.rules.resultAfterProc();
    ASSERT_EQ(h.t().gameState, BAC_STATE_RESHUFFLE);
    h.tick(5);
    EXPECT_EQ(h.t().history.count, 0);
    ASSERT_TRUE(h.view.shuffleRunning);
    int steps = 0;
    // The bound of 100 ends the loop if the state sticks, and the step count then fails the test
    // instead of hanging it.
    while (h.t().gameState == BAC_STATE_RESHUFFLE && steps < 100) {
        h.tick();
        ++steps;
    }
    EXPECT_EQ(steps, 21);
    EXPECT_EQ(h.t().shoePos, 0);
    EXPECT_EQ(h.t().gameState, BAC_STATE_BETTING);
    EXPECT_TRUE(h.t().bettingOpen);
    // The first six cards on the table must be the ones handed to the view for the coming coup, or
    // the faces shown would differ from the cards scored.
    EXPECT_EQ(std::vector<std::int8_t>(h.t().shoe, h.t().shoe + 6), h.view.prepared);
}

TEST(BaccaratCycle, TheSearchForPlayersEndsBetweenTicks11And20) {
    int earliest = 100, latest = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        BaccaratHarness h;
        h.rules.enter_table();
        h.answer(kBacPopupOk);
        ASSERT_EQ(h.t().gameState, BAC_STATE_SEARCH);
        // Seeded after the search state is reached, so draws made while entering the table cannot
        // shift the sequence.
        std::srand(seed);
        int ticks = 0;
        while (h.t().gameState == BAC_STATE_SEARCH && ticks < 50) {
            h.tick();
            ++ticks;
        }
        earliest = std::min(earliest, ticks);
        latest = std::max(latest, ticks);
        for (int s : kBacComputerSeats)
            EXPECT_TRUE(h.t().look.panelShown[s]);
    }
    // Exact ends, not just limits: over the 60 seeds both the shortest and the longest search must
    // turn up. A range narrowed by one tick fails as well as a widened one.
    EXPECT_EQ(earliest, 11);
    EXPECT_EQ(latest, 20);
}

TEST(BaccaratCycle, OnlyLaterBettingStatesPlayTheNextGameSound) {
    BaccaratHarness h;
    h.open_table();
    h.tick();
    EXPECT_FALSE(h.view.played("snd/next_game.ogg"));
    bet_user(h, ZONE_TIE);
    h.press(BAC_BTN_DEAL);
    h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT; });
    h.finish_coup();
    h.tick();
    EXPECT_TRUE(h.view.played("snd/next_game.ogg"));
}

TEST(BaccaratCycle, ACollapsedBoardOpensAndClosesByItselfAfterTheCoup) {
    BaccaratHarness h;
    h.open_table();
    bet_user(h, ZONE_PLAYER);
    h.press(BAC_BTN_DEAL);
    h.tick_until([&] { return h.t().gameState == BAC_STATE_HISTORY; });
    // The board's stay is 5 + 20 + 5 ticks, which is the 3 s at ten ticks to the second: open by
    // the first mark, closed again by the second, betting at the third.
    h.tick(5);
    EXPECT_TRUE(h.t().historyOpen);
    h.rules.history_touched(); // the board takes no touch now
    h.tick(20);
    EXPECT_FALSE(h.t().historyOpen);
    EXPECT_TRUE(h.t().historyCollapsed);
    h.tick(5);
    EXPECT_EQ(h.t().gameState, BAC_STATE_BETTING);

    // Opened by the user, it stays open and the coup ends without the 3 s of the board.
    h.rules.history_touched();
    h.view.deliver();
    EXPECT_TRUE(h.t().historyOpen);
    EXPECT_FALSE(h.t().historyCollapsed);
    bet_user(h, ZONE_PLAYER);
    h.press(BAC_BTN_DEAL);
    h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT; });
    h.finish_coup();
    EXPECT_EQ(h.t().gameState, BAC_STATE_BETTING);
    // One entry for each of the two coups: opening the board by hand must neither add a result nor
    // lose one.
    EXPECT_EQ(h.t().history.count, 2);
}

TEST(BaccaratCycle, LeavingDuringBettingRefundsAndSaves) {
    BaccaratHarness h;
    h.open_table();
    bet_user(h, ZONE_BANKER);
    bet_user(h, ZONE_TIE);
    ASSERT_EQ(ex_lMyMoney, 100000 - 2 * current_chip(0));
    h.view.openPopup(kBacPopupLeaveTable, true);
    h.answer(kBacPopupYes);
    EXPECT_TRUE(h.view.left);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.saved_money(), 100000);
    // Nothing acts once leaving has begun.
    h.rules.zone_touched(ZONE_TIE);
    h.tick(50);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.t().bet[kBacUserSeat][ZONE_TIE], 0);
}

// The coup's six cards are fixed when it starts: leaving at any moment of the deal is paid what the cards bring,
// once, with the result reported and saved as at the end of the coup.
TEST(BaccaratCycle, LeavingDuringTheDealPaysWhatTheCardsDecide) {
    // A winning banker bet returns the stake plus 95 percent, 1,000 + 950 = 1,950, and a winning
    // player bet returns 2,000. In the six-card case the player makes 2 + 5 = 7, the banker draws
    // on 3 and gets 3 + 9 = 12, which counts 2.
    struct Case {
        const char* name;
        std::vector<std::string> cards;
        int zone;
        int landedBeforeLeaving;
        std::int64_t returned; // for a bet of 1,000
    } cases[] = {
        {"before the first card, banker wins", {"7", "9", "K", "K"}, ZONE_BANKER, 0, 1950},
        {"after two cards, banker wins", {"7", "9", "K", "K"}, ZONE_BANKER, 2, 1950},
        {"before the third cards, player wins", {"2", "3", "K", "K", "5", "9"}, ZONE_PLAYER, 4, 2000},
        {"the bet loses", {"7", "9", "K", "K"}, ZONE_PLAYER, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaccaratHarness h;
        h.open_table();
        h.view.landingTicks = 3;
        h.arrange(c.cards);
        h.rules.set_user_bettingMoney(kBacUserSeat, c.zone, 1000);
        h.tick(4); // the chips land
        h.press(BAC_BTN_DEAL);
        // dealStep counts the cards landed. The tick bound matters for the case of 0 cards, which
        // would otherwise match as soon as the deal begins.
        ASSERT_TRUE(h.tick_until([&] {
            return h.t().gameState == BAC_STATE_DEALING && h.t().tick >= 5 && h.t().dealStep == c.landedBeforeLeaving;
        }));
        h.view.openPopup(kBacPopupLeaveTable, true);
        h.answer(kBacPopupYes);
        ASSERT_TRUE(h.view.left);
        const std::int64_t expected = 100000 - 1000 + c.returned;
        EXPECT_EQ(ex_lMyMoney, expected);
        EXPECT_EQ(h.saved_money(), expected);
        // The result is reported only when something comes back, so the losing case expects no
        // call at all.
        EXPECT_EQ(h.host->count("doBaccaratResult"), c.returned > 0 ? 1 : 0);
        h.tick(200);
        EXPECT_EQ(ex_lMyMoney, expected) << "paid once";
        EXPECT_EQ(h.rules.user_bets(), 0) << "no stake left behind";
    }
}

TEST(BaccaratCycle, ChangingTheChipSetWhileBettingTakesTheBetsBack) {
    BaccaratHarness h(1000000, 1, 1);
    h.open_table();
    bet_user(h, ZONE_PLAYER);
    ASSERT_GT(h.rules.user_bets(), 0);
    h.view.openPopup(kBacPopupClassSelect, true);
    // The new row is written before the answer because confirming the popup is what acts on it.
    ex_cInfo[kInfoChipRow] = 0;
    h.answer(kBacPopupOk);
    EXPECT_EQ(h.rules.user_bets(), 0);
    EXPECT_EQ(ex_lMyMoney, 1000000);
    EXPECT_EQ(h.t().lastChipIndex, kBacNoLastChip);
    EXPECT_EQ(h.t().look.stacks[kBacUserSeat][ZONE_PLAYER], 0);
}

// Deal pressed while the computer players still bet: the bets have not reached the cards. A chip-row change
// then takes them back as leaving does, saves the refund, and the user bets again with the new chips.
TEST(BaccaratCycle, AChipRowChangeAfterDealButBeforeTheCardsRefundsAndSavesTheBets) {
    BaccaratHarness h(1000000, 1, 1);
    h.open_table();
    bet_user(h, ZONE_PLAYER);
    bet_user(h, ZONE_TIE);
    const std::int64_t bets = h.rules.user_bets();
    h.press(BAC_BTN_DEAL);
    ASSERT_EQ(h.t().gameState, BAC_STATE_BETTING);
    // Pressing Deal has already saved the balance without the stakes. The refund must therefore be
    // saved too, or the stored balance would stay short by the bets.
    ASSERT_EQ(h.saved_money(), 1000000 - bets);
    h.view.openPopup(kBacPopupClassSelect, true);
    ex_cInfo[kInfoChipRow] = 0;
    h.answer(kBacPopupOk);
    EXPECT_EQ(h.rules.user_bets(), 0);
    EXPECT_EQ(ex_lMyMoney, 1000000);
    EXPECT_EQ(h.saved_money(), 1000000);
    // Goes well past tick 46, where the earlier request would have started the deal had it
    // outlived the refund.
    h.tick(60);
    EXPECT_EQ(h.t().gameState, BAC_STATE_BETTING) << "no deal without the user's bets";
    bet_user(h, ZONE_BANKER);
    EXPECT_EQ(h.t().bet[kBacUserSeat][ZONE_BANKER], current_chip(0)) << "betting goes on with the new row";
}

// A lowered grade confirmed on the class popup in the result state never drops a settlement still owed: the
// coup pays out first.
TEST(BaccaratCycle, ConfirmingTheClassPopupInTheResultStateKeepsTheSettlement) {
    BaccaratHarness h(150000, 1, 0); // below the grade's threshold: no level-up after the coup
    h.open_table();
    h.arrange({"7", "9", "K", "K"}); // the banker wins
    h.rules.set_user_bettingMoney(kBacUserSeat, ZONE_BANKER, 10000);
    h.view.deliver();
    h.press(BAC_BTN_DEAL);
    h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT && h.t().tick == 4; });
    // Read after the stake has gone and before the payout: 150,000 - 10,000 = 140,000. The banker
    // win then adds 10,000 + 9,500 = 19,500, giving 159,500.
    const std::int64_t balance = ex_lMyMoney;
    ex_cInfo[kInfoGrade] = 0; // the grade fell meanwhile
    h.view.openPopup(kBacPopupClassSelect, true);
    h.answer(kBacPopupOk);
    h.finish_coup();
    EXPECT_EQ(ex_lMyMoney, balance + 19500);
    EXPECT_EQ(h.t().gameState, BAC_STATE_BETTING);
}

TEST(BaccaratCycle, CoupsStartingInTheSameSecondDrawTheSameSeatOrder) {
    BaccaratHarness h;
    h.open_table();
    std::int8_t first[4];
    // Copied out because game_init() writes the new order over the old one.
    std::copy(h.t().order, h.t().order + 4, first);
    h.rules.game_init();
    EXPECT_TRUE(std::equal(first, first + 4, h.t().order));
    std::vector<int> seats(h.t().order, h.t().order + 4);
    std::sort(seats.begin(), seats.end());
    EXPECT_EQ(seats, (std::vector<int>{0, 1, 3, 4}));
}

TEST(BaccaratCycle, TheSeatOrderTakesThreeDrawsAndOneUnused) {
    BaccaratHarness h;
    h.open_table();
    // The same seed game_init() is expected to use, the harness clock in whole seconds. The
    // reference draws come first because both share one generator, and game_init() seeds it again.
    std::srand(static_cast<unsigned>(1700000000 + h.ticks / 10));
    std::vector<int> left = {0, 1, 3, 4};
    std::vector<int> want;
    for (int k = 0; k < 3; ++k) {
        // Each draw picks among the seats still left. Indexes 2, 0, 1 take seat 3 from {0, 1, 3,
        // 4}, seat 0 from {0, 1, 4} and seat 4 from {1, 4}; seat 1 remains and comes last.
        const int i = std::rand() % (4 - k);
        want.push_back(left[static_cast<std::size_t>(i)]);
        left.erase(left.begin() + i);
    }
    const int unused = std::rand();
    want.push_back(left[0]);
    const int afterwards = std::rand();
    h.rules.game_init();
    EXPECT_EQ(std::vector<int>(h.t().order, h.t().order + 4), want);
    // Dropping the fourth draw would leave the order right but shift every later random number,
    // which only this comparison of the fifth draw notices.
    EXPECT_EQ(std::rand(), afterwards) << "the fourth draw " << unused << " is taken and not used";
}

} // namespace

namespace {

// The cards have decided: leaving before the chips come home still pays the user, once.
TEST(BaccaratCycle, LeavingDuringTheResultPaysWhatTheCoupOwesTheUser) {
    // Sample points spread over the result state; the amount owed must not depend on how much of
    // it has already been paid out.
    for (int leaveAt : {2, 12, 22, 41}) {
        BaccaratHarness h;
        h.open_table();
        h.view.landingTicks = 3;
        h.arrange({"7", "9", "K", "K"}); // the banker wins
        h.rules.set_user_bettingMoney(kBacUserSeat, ZONE_BANKER, 1000);
        h.rules.set_user_bettingMoney(kBacUserSeat, ZONE_TIE, 1000);
        h.tick(4);
        h.press(BAC_BTN_DEAL);
        h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT && h.t().tick == leaveAt; });
        h.view.openPopup(kBacPopupLeaveTable, true);
        h.answer(kBacPopupYes);
        h.tick(100);
        SCOPED_TRACE(leaveAt);
        // The banker bet brings 1,950 and the tie bet is lost: 100,000 - 2,000 + 1,950 = 99,950.
        EXPECT_EQ(ex_lMyMoney, 100000 - 2000 + 1950);
        EXPECT_EQ(h.saved_money(), ex_lMyMoney);
    }
}

} // namespace

namespace {

// A user slow to deal is urged on from tick 100 of betting; the bubbles go when the cards come.
TEST(BaccaratCycle, HurryUpBubblesComeAfterTick100AndGoWithTheDeal) {
    BaccaratHarness h;
    h.open_table();
    h.tick_until([&] { return h.t().tick == 100; });
    for (int s : kBacComputerSeats) {
        EXPECT_EQ(h.t().others[s].hurryWait, 100);
        EXPECT_EQ(h.t().look.bubble[s], 0);
    }
    // Waits for the first bubble at any seat, for at most 300 ticks. The user has no bet yet, so
    // betting stays open meanwhile.
    ASSERT_TRUE(h.tick_until(
        [&] {
            for (int s : kBacComputerSeats)
                if (h.t().look.bubble[s] != 0)
                    return true;
            return false;
        },
        300));
    EXPECT_GT(h.t().tick, 101);
    bet_user(h, ZONE_PLAYER);
    h.press(BAC_BTN_DEAL);
    h.tick_until([&] { return h.t().gameState == BAC_STATE_DEALING && h.t().tick == 1; });
    for (int s : kBacComputerSeats)
        EXPECT_EQ(h.t().look.bubble[s], 0);
}

TEST(BaccaratCycle, DealStartsPulsingFiftyTicksAfterTheBetLanded) {
    BaccaratHarness h;
    h.open_table();
    bet_user(h, ZONE_TIE);
    // The 49th tick must still be quiet and the 50th starts the pulse; pressing Deal ends it at
    // once, without another tick.
    h.tick(49);
    EXPECT_FALSE(h.t().look.dealPulse);
    h.tick();
    EXPECT_TRUE(h.t().look.dealPulse);
    h.press(BAC_BTN_DEAL);
    EXPECT_FALSE(h.t().look.dealPulse);
}

} // namespace
