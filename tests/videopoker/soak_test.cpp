/*
 * Plays random legal video poker through the harness, without a scene, and checks the money after
 * each tick. One object is one visit to the table: it acts, ticks the machine once, and keeps its
 * own expected holding from the deals and payouts it notices. The test compares that figure with
 * the saved balance after each step and opens a new visit whenever the player has left. A single
 * random generator, shared by the visits, drives every choice, so a run depends on its order of
 * draws.
 */
#include "videopoker_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "videopoker/rules/pay_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

// Games to play: LUMARO_VP_SOAK_GAMES, or a short run by default.
int soak_games() {
    const char* games = std::getenv("LUMARO_VP_SOAK_GAMES");
    // Text without a leading number reads as 0: then no visit is made and the closing checks on
    // visits and roads fail.
    return games ? std::atoi(games) : 20000;
}

// One visit by an automatic user making random legal choices, with popups, returns from the background,
// chip-row changes and leaving at any moment. The books are kept from the outside: what the player holds
// (balance plus stakes not yet dealt) changes only at Deal, by the stakes, and at the payout, by what the
// dealt hands' final cards pay.
class Visit {
public:
    Visit(std::mt19937& choices, std::int64_t money) : h(money, 0, 1, false), choices_(choices), expected_(money) {}

    std::int64_t expected() const { return expected_; }
    bool left() const { return h.view.left; }
    int games = 0;
    std::map<std::string, int> seen;

    // The old flags are copied first because m is a reference and changes under act() and tick().
    // A deal is looked for between the two, a payout after both, so a draw that settles inside
    // act() is still caught by the paid flag having turned on.
    void step() {
        VideoPokerMachine& m = h.m();
        const bool wasDealing = m.dealing;
        const bool wasPaid = m.paid;
        const std::int8_t stateBefore = m.gameState;
        act();
        // With cards that take no ticks to turn, the machine may already be holding when act()
        // returns, so either sign counts as a deal.
        if (stateBefore == VP_STATE_BETTING && !wasDealing && (m.dealing || m.gameState == VP_STATE_HOLDING))
            deal_seen();
        h.tick();
        if (!wasPaid && m.paid && m.gameState == VP_STATE_RESULT)
            payout_seen();
        if (stateBefore == VP_STATE_RESULT && m.gameState != VP_STATE_RESULT)
            ++games;
    }

    VideoPokerHarness h;

private:
    unsigned roll(unsigned n) { return choices_() % n; }

    // Must run before the payout of the same game, since payout_seen() works from the stakes noted
    // here. A hand that was not bought gets -1, which tells it apart from a dealt one; the main
    // hand has no entry in extra.
    void deal_seen() {
        expected_ -= h.rules.bet_sum();
        for (int hand = 0; hand < kVpHands; ++hand)
            dealtBet_[hand] = hand == 0 || h.m().extra[hand - 1] ? h.m().bet[hand] : -1;
    }

    void payout_seen() {
        for (int hand = 0; hand < kVpHands; ++hand) {
            if (dealtBet_[hand] < 0)
                continue;
            // The first five cards of a hand's deck are its final hand. Two pair pays 2, so a
            // stake of 5000 taken off at the deal brings 10000 back here.
            const std::int8_t code = get_card_hands(h.m().deck[hand], kVpCards);
            expected_ += dealtBet_[hand] * kMachinePayTable[code];
            ++seen[pay_code_name(code)];
        }
    }

    void leave() {
        ++seen["left"];
        h.rules.popup_opened();
        ex_cPopupType = kVpPopupLeaveTable;
        h.answer(kVpPopupYes);
    }

    // At most one kind of action is taken per step. Leaving and the return from the background are
    // tried before the state is looked at, so they can strike in the middle of a deal, a draw or
    // an open popup.
    void act() {
        VideoPokerMachine& m = h.m();
        if (roll(400) == 0) {
            leave();
            return;
        }
        if (roll(150) == 0) {
            ex_bCall = 1; // back from the background: the class popup, when the menu is live
            return;
        }
        if (ex_cPopupType == kVpPopupClassSelect) {
            if (roll(3) == 0)
                ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(roll(3));
            const unsigned how = roll(4);
            if (how == 0) {
                ++seen["closed"];
                h.answer(kVpPopupClose);
            } else if (how == 1) {
                ++seen["replaced"];
                h.view.closePopup(); // the shop shortcut closes it without an answer
            } else {
                h.answer(kVpPopupOk);
            }
            return;
        }
        if (m.gameState == VP_STATE_LEVELUP) {
            ++seen["level-up"];
            h.rules.lvlbtn_touched();
            h.view.deliver();
            return;
        }
        switch (m.gameState) {
            case VP_STATE_BETTING:
                bet();
                break;
            case VP_STATE_HOLDING:
                // One step in three touches a card and two in nine press Change; the remaining
                // four in nine do nothing and let time pass.
                if (roll(3) == 0)
                    h.rules.card_touched(static_cast<int>(roll(5)));
                else if (roll(3) == 0)
                    h.press(VP_BTN_CHANGE);
                break;
            case VP_STATE_RESULT:
                if (roll(4) == 0)
                    h.press(VP_BTN_OK);
                break;
            default:
                break;
        }
    }

    void bet() {
        // Out of twelve, three values raise the bet and three deal. Rebet needs a second roll and
        // comes up once in 48 steps, while 7 and 8 leave the machine idle.
        const unsigned choice = roll(12);
        if (choice < 3)
            h.press(VP_BTN_BET_PLUS);
        else if (choice == 3)
            h.press(VP_BTN_BET_MINUS);
        else if (choice == 4 && roll(4) == 0)
            h.press(VP_BTN_REBET);
        else if (choice == 5)
            h.buy(static_cast<int>(roll(4)) + 1);
        else if (choice == 6)
            h.rules.bought_hand_touched(static_cast<int>(roll(4)) + 1);
        else if (choice >= 9)
            h.press(VP_BTN_DEAL);
    }

    std::mt19937& choices_;
    std::int64_t expected_;
    std::int64_t dealtBet_[kVpHands] = {};
};

TEST(VideoPokerSoak, EveryChipIsAccountedForAndTheCycleNeverSticks) {
    const int games = soak_games();
    std::mt19937 choices(20261224);
    std::map<std::string, int> seen;
    int played = 0;
    int visits = 0;
    while (played < games) {
        ++visits;
        // The starting money runs through 60000, 100000 and so on to 220000, then 20000 on the
        // sixth visit, so both poor and rich players are tried.
        auto visit = std::make_unique<Visit>(choices, 20000 + 40000 * (visits % 6));
        visit->h.view.turnTicks = static_cast<int>(choices() % 4);
        visit->h.open_table();
        int ticksThisGame = 0;
        int gamesBefore = 0;
        while (!visit->left() && played + visit->games < games) {
            visit->step();
            const VideoPokerMachine& m = visit->h.m();
            ASSERT_EQ(saved_balance(), visit->expected())
                << "game " << played + visit->games << " state " << int(m.gameState) << " tick " << m.tick;
            // Stakes are held for the player just while bets can still change; from Deal on they
            // are spent, and a refund must find nothing.
            if (m.gameState == VP_STATE_BETTING && !m.dealing)
                ASSERT_EQ(held_stakes(), visit->h.rules.bet_sum());
            else
                ASSERT_EQ(held_stakes(), 0);
            ASSERT_LE(visit->h.rules.bet_sum(), ex_nMaxBet);
            if (visit->games != gamesBefore) {
                gamesBefore = visit->games;
                ticksThisGame = 0;
            }
            // The counter restarts with each finished game, so the limit bounds a single game, not
            // the visit.
            ASSERT_LT(++ticksThisGame, 3000)
                << "stuck in state " << int(m.gameState) << " tick " << m.tick << " popup " << int(ex_cPopupType);
        }
        played += visit->games;
        for (const auto& [what, count] : visit->seen)
            seen[what] += count;
    }
    EXPECT_GT(visits, 1);
    // The run went through the machine's rarer roads too.
    for (const char* road : {"left", "closed", "replaced", "level-up", "FLUSH", "FULL HOUSE", "FOUR OF A KIND"})
        EXPECT_GT(seen[road], 0) << road;
}

} // namespace
