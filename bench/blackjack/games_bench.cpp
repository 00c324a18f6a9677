/*
 * Measures complete blackjack games played by an automatic user against the real rules, with an
 * instant view in place of the table layer. Each step makes at most one user choice and then runs
 * one timer tick; play_one_game repeats steps until a game has been played out and the table has
 * moved on. The rules share global player state, which fresh_visit resets whenever a new visit
 * begins. The simulation is built once per benchmark run, so games follow one another with the
 * money they leave.
 */
#include "blackjack/rules/blackjack_rules.h"
#include "blackjack/rules/instant_view.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

namespace {

// A button counts only when it is both shown as active and enabled.
bool live(const BlackjackTable& t, int tag) {
    return t.look.buttons[tag].mode == ButtonMode::Active && t.look.buttons[tag].enabled;
}

// The rules half at an instant view, played by a simple automatic user, without save files or host.
class Simulation {
public:
    Simulation() {
        set_writable_directory("/nonexistent/"); // no save path is ever built: nothing is written
        // Game time is derived from the ticks, ten to the second, so tick 25 reads as 1700000002
        // and the real clock plays no part. The function keeps a pointer to this object, which is
        // why the destructor takes it out again.
        set_game_clock({[this] { return static_cast<std::time_t>(1700000000 + ticks_ / 10); }, {}});
        fresh_visit();
    }
    ~Simulation() { set_game_clock({}); }

    // Ticks until the game in progress has ended and the next one is open. Returns the ticks it took.
    int play_one_game() {
        int ticks = 0;
        bool inGame = false;
        for (;;) {
            step();
            ++ticks;
            const BlackjackTable& t = rules_->table();
            // The range test relies on the order of the states from dealing to settlement. A game
            // ends at the first state outside the range after one inside it, so the betting time
            // before the deal is counted as well.
            if (t.gameState >= BJ_STATE_DEALING && t.gameState <= BJ_STATE_SETTLEMENT)
                inGame = true;
            else if (inGame)
                break;
            if (view_->left)
                fresh_visit();
        }
        // The break above skips the test inside the loop, so a visit that ended in the same step
        // is renewed here.
        if (view_->left)
            fresh_visit();
        return ticks;
    }

private:
    // Starts over with fixed player info and 100000 in money. The view is created before the
    // rules, which are given a reference to it, and attached before enter_table so that it knows
    // the rules when they start.
    void fresh_visit() {
        const std::int8_t info[8] = {0, 1, 0, 0, 1, 0, 0, 0};
        std::memcpy(ex_cInfo, info, sizeof info);
        ex_lMyMoney = 100000;
        ex_cPopupType = 0;
        ex_cTmpGradeOffset = 0;
        ex_cTmpChipOffset = 1;
        set_minmax_bet();
        view_ = std::make_unique<InstantBlackjackView>();
        rules_ = std::make_unique<BlackjackRules>(*view_);
        view_->attach(*rules_);
        rules_->enter_table();
        view_->deliver();
    }

    void bet_highest_affordable_chip() {
        view_->selected = 2;
        // Steps down from chip 2 to the first the user can pay for. Chip 0 is taken without a
        // test, because step has already checked that it is affordable.
        while (view_->selected > 0 && current_chip(view_->selected) > ex_lMyMoney)
            --view_->selected;
        rules_->user_bet_touched();
    }

    void step() {
        BlackjackTable& t = rules_->table();
        // Pop-ups and the level-up state are answered before any betting or playing.
        if (ex_cPopupType == kPopupTypeInsurance) {
            rules_->popupbtn_touched(choices_() % 2 ? kPopupYes : kPopupNo);
        } else if (ex_cPopupType == kPopupTypeClassSelect) {
            rules_->popupbtn_touched(kPopupOk);
        } else if (t.gameState == BJ_STATE_LEVELUP) {
            rules_->lvlbtn_touched();
        } else if (t.gameState == BJ_STATE_BETTING && t.tick >= 1 && !t.dealRequested) {
            // With no bet placed and too little for the lowest chip, the user leaves, and
            // play_one_game begins a new visit. Otherwise one step bets and a later one presses
            // Deal.
            if (t.bet[kUserSeat][0] == 0 && ex_lMyMoney < current_chip(0))
                view_->left = true;
            else if (t.bet[kUserSeat][0] == 0)
                bet_highest_affordable_chip();
            else
                rules_->cb_gamebtn_touched(BTN_DEAL);
        } else if (t.gameState == BJ_STATE_PLAY && live(t, BTN_STAND)) {
            const int total = t.total[kUserSeat][t.curHand];
            // A split on offer is taken about one time in three. Failing that, the user hits up to
            // 16 and stands from 17; a hand without a total yet is hit.
            if (live(t, BTN_SPLIT) && choices_() % 3 == 0)
                rules_->cb_gamebtn_touched(BTN_SPLIT);
            else
                rules_->cb_gamebtn_touched(total == kNoCard || total < 17 ? BTN_HIT : BTN_STAND);
        }
        view_->deliver();
        // Time moves on before the timer callback, so the rules see the new tick's time.
        ++ticks_;
        view_->advance();
        rules_->cb_BlackjackTimer();
        view_->deliver();
    }

    // Declared before the rules so that it is destroyed after them, since they refer to it.
    std::unique_ptr<InstantBlackjackView> view_;
    std::unique_ptr<BlackjackRules> rules_;
    // The fixed seed repeats the same choices in every run, which keeps results comparable.
    std::minstd_rand choices_{7};
    std::int64_t ticks_ = 0;
};

void BM_CompleteGames(benchmark::State& state) {
    Simulation simulation;
    std::int64_t ticks = 0;
    for (auto _ : state)
        ticks += simulation.play_one_game();
    state.SetItemsProcessed(state.iterations());
    // Average length of a game in ticks, the betting time included.
    state.counters["ticks_per_game"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
}
BENCHMARK(BM_CompleteGames);

} // namespace
