/*
 * Plays a long run of random blackjack games and checks that no chips appear or vanish and that
 * play keeps moving from game to game. Visit acts as the user, taking at most one action before
 * each tick, and held() adds up the chips wherever they are. VisitSoak drives the visits, and the
 * hooks set in the test supply the user's books and the checks at the end of a game. A single
 * seeded generator makes the choices, so a change in how often it is drawn from changes the games
 * that follow.
 */
#include "../support/visit_soak.h"
#include "blackjack_harness.h"

#include "state/grades.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

// step() also takes a live Stand button as the sign that the user's turn has come.
bool live(const BlackjackTable& t, int tag) {
    return t.look.buttons[tag].mode == ButtonMode::Active && t.look.buttons[tag].enabled;
}

// One visit to the table by a simple automatic user, with the books kept from the outside: what every
// player holds, plus what lies on the table, plus what the house took, equals what they brought.
class Visit : public SeatedVisit<BlackjackHarness, kSeatCount, kComputerSeats> {
public:
    Visit(std::mt19937& choices, std::int64_t money) : SeatedVisit(money), choices_(choices) {}

    // Chips must be counted in one place at a time: a stake of 1000 leaves ex_lMyMoney and appears
    // in bet, so the sum stays the same. Credits still in flight have left the table without
    // reaching a balance and need their own term.
    std::int64_t held() const {
        const BlackjackTable& t = h.rules.table();
        std::int64_t sum = ex_lMyMoney + h.view.houseNet + h.view.creditsInFlight;
        for (int s = 0; s < kSeatCount; ++s) {
            // The user's money is already in the sum as ex_lMyMoney.
            if (s != kUserSeat)
                sum += t.others[s].money;
            sum += t.insurance[s];
            for (int hand = 0; hand < kHandsPerSeat; ++hand)
                sum += t.bet[s][hand];
        }
        return sum;
    }

    // One step of the user, then one tick.
    void step() {
        BlackjackTable& t = h.t();
        // Popups are answered before the game state is considered, since they can be open during a
        // state that has its own action.
        if (ex_cPopupType == kPopupTypeInsurance) {
            h.answer(coin() ? kPopupYes : kPopupNo);
        } else if (ex_cPopupType == kPopupTypeClassSelect) {
            h.answer(kPopupOk);
        } else if (t.gameState == BJ_STATE_LEVELUP) {
            h.rules.lvlbtn_touched();
            h.view.deliver();
        } else if (t.gameState == BJ_STATE_BETTING && t.tick >= 1) {
            bet(t);
        } else if (t.gameState == BJ_STATE_PLAY && live(t, BTN_STAND)) {
            act(t);
        }
        remember_money();
        h.tick();
        remember_money();
    }

private:
    bool coin() { return choices_() % 2 == 0; }

    void bet(BlackjackTable& t) {
        if (t.dealRequested)
            return;
        if (t.bet[kUserSeat][0] == 0) {
            // With less than the smallest chip no bet is possible, and the game would wait in
            // betting without end.
            if (ex_lMyMoney < current_chip(0)) {
                // Nothing left to stake: the user leaves the table.
                h.rules.popup_opened();
                ex_cPopupType = kPopupTypeLeaveTable;
                h.answer(kPopupYes);
                return;
            }
            if (t.look.circleEnabled) {
                // Steps down from the random chip to one the user can pay. The check above makes
                // sure that chip 0 qualifies.
                h.view.selected = static_cast<int>(choices_() % 5);
                while (h.view.selected > 0 && current_chip(h.view.selected) > ex_lMyMoney)
                    --h.view.selected;
                h.touch_circle();
            }
            return;
        }
        // One time in ten each tries Rebet or X2; a button that is not live falls through to Deal.
        const unsigned choice = choices_() % 10;
        if (choice == 0 && live(t, BTN_REBET))
            h.press(BTN_REBET);
        else if (choice == 1 && live(t, BTN_X2))
            h.press(BTN_X2);
        else if (live(t, BTN_DEAL))
            h.press(BTN_DEAL);
    }

    void act(BlackjackTable& t) {
        // One draw decides everything. Split takes 0 to 3 and so comes before Double, which takes
        // 0 and 1. Otherwise choice % 4 lowers the hitting limit: a 7 gives 17 - 3, so the user
        // hits below 14.
        const unsigned choice = choices_() % 10;
        const int total = t.total[kUserSeat][t.curHand];
        if (live(t, BTN_SPLIT) && choice < 4)
            h.press(BTN_SPLIT);
        else if (live(t, BTN_DOUBLE) && choice < 2)
            h.press(BTN_DOUBLE);
        else if (total == kNoCard || total < 17 - static_cast<int>(choice % 4))
            h.press(BTN_HIT);
        else
            h.press(BTN_STAND);
    }

    // A reference, so the generator must outlive the visit.
    std::mt19937& choices_;
};

TEST(BlackjackSoak, EveryChipIsAccountedForAndTheCycleNeverSticks) {
    std::mt19937 choices(20240611);
    std::map<int, int> endings, moves;
    VisitSoak<Visit> soak("game", 5000, BJ_STATE_DEALING, BJ_STATE_SETTLEMENT,
                          {BJ_STATE_BETTING, BJ_STATE_RESHUFFLE, BJ_STATE_LEVELUP});
    soak.career = CareerTable::Blackjack;
    soak.userBooks = [](const Visit& visit) {
        const BlackjackTable& t = visit.h.rules.table();
        // During betting the stake in the circle still counts as the user's own.
        return ex_lMyMoney + (t.gameState == BJ_STATE_BETTING ? t.bet[kUserSeat][0] : 0);
    };
    soak.ended = [&](Visit& visit) {
        const BlackjackTable& t = visit.h.t();
        ASSERT_EQ(t.chipFlightsOut, 0);
        ASSERT_EQ(t.cardFlightsOut, 0);
        ASSERT_TRUE(visit.h.view.idle());
        ASSERT_LE(t.shoePos, kShoeSize);
        ++endings[t.gameState];
        for (const ChipFlight& f : visit.h.view.chips)
            ++moves[static_cast<int>(f.move)];
        // Cleared after counting, or the next game would count the same flights again.
        visit.h.view.chips.clear();
    };
    int visits = 0;
    // A fatal failure inside run() returns only from there, so it has to be passed on here.
    ASSERT_NO_FATAL_FAILURE(soak.run(choices, 10000, visits));
    EXPECT_GT(visits, 0);
    // The run went through the table's rarer roads too.
    EXPECT_GT(endings[BJ_STATE_RESHUFFLE], 0);
    EXPECT_GT(endings[BJ_STATE_LEVELUP], 0);
    EXPECT_GT(visits, 1) << "the user ran out of chips and came back";
    for (ChipMove move : {ChipMove::Double, ChipMove::Split, ChipMove::Insurance, ChipMove::BlackjackPayout,
                          ChipMove::Push, ChipMove::InsuranceLost})
        EXPECT_GT(moves[static_cast<int>(move)], 0) << static_cast<int>(move);
}

} // namespace
