/*
 * Plays blackjack without a screen to measure the house edge and to check that no chip appears or
 * vanishes. Each TableRun is one visit: the loops make the user's move, then tick the table, which
 * advances the view, runs the rules' timer and delivers what is due. run_games turns each seat's
 * money before and after a game into EdgeStats, while run_soak plays random moves and compares the
 * books after each tick. Balance, popup type and clock are global, so two TableRuns must not live
 * at once. A visit ends when view.left is set.
 */
#include "blackjack/rules/basic_strategy.h"
#include "blackjack/rules/blackjack_rules.h"
#include "blackjack/rules/instant_view.h"
#include "blackjack/rules/user_advice.h"
#include "sim/sim_command.h"
#include "sim/sim_registry.h"
#include "sim/sim_report.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>

namespace {

constexpr std::int64_t kStartMoney = 1000000;

bool live(const BlackjackTable& t, int tag) {
    return t.look.buttons[tag].mode == ButtonMode::Active && t.look.buttons[tag].enabled;
}

// The instant view with the table's books: what the house took less what it paid, and credits still in the
// air; and which seats got a new player.
class SimView : public InstantBlackjackView {
public:
    void flyChips(const ChipFlight& flight) override {
        // Only settled bets change houseNet: a lost stake of 100 adds 100, a payout of 150 takes
        // 150 off. Other moves fall to the default case, since held() reads balances and stakes
        // directly.
        switch (flight.move) {
            case ChipMove::Bust:
            case ChipMove::InsuranceLost:
            case ChipMove::Loss:
                houseNet += flight.amount;
                break;
            case ChipMove::Payout:
            case ChipMove::BlackjackPayout:
                houseNet -= flight.amount;
                break;
            default:
                break;
        }
        // Counted before the base view gets the flight, so a landing during that call takes off a
        // credit already added.
        creditsInFlight += flight.credit;
        InstantBlackjackView::flyChips(flight);
    }
    void seatChanged(int seat) override { newPlayer[seat] = true; }

    std::int64_t houseNet = 0;
    std::int64_t creditsInFlight = 0;
    // The view only sets these flags. The loop that reads them must clear them: run_games when a
    // deal opens, run_soak once it has adjusted its books.
    bool newPlayer[kSeatCount] = {};

protected:
    void chipsLanding(const ChipFlight& flight) override { creditsInFlight -= flight.credit; }
};

// One table: the rules at an instant view, a virtual clock of one second every ten ticks, no save files and
// no host. The user chooses through `choose`, called before every tick.
class TableRun {
public:
    explicit TableRun(std::time_t clockStart) : clockStart_(clockStart) {
        const std::int8_t info[8] = {0, 1, 0, 0, 1, 0, 0, 0};
        std::memcpy(ex_cInfo, info, sizeof info);
        ex_lMyMoney = kStartMoney;
        ex_lTmpMyMoney = kStartMoney;
        ex_cPopupType = 0;
        ex_cTmpGradeOffset = 0;
        ex_cTmpChipOffset = 1;
        set_minmax_bet();
        // Whole division: ticks 0 to 9 read clockStart_, tick 10 one second more. The clock is set
        // before enter_table, so the table opens on this run's time.
        set_game_clock({[this] { return clockStart_ + static_cast<std::time_t>(ticks_ / 10); }, {}});
        view.attach(rules);
        rules.enter_table();
        view.deliver();
        answer(kPopupOk);
    }
    // The clock's function points to this object, so it must go before the object does. With two
    // tables alive, the first destroyed would clear the other's clock.
    ~TableRun() { set_game_clock({}); }

    BlackjackTable& t() { return rules.table(); }
    void tick() {
        ++ticks_;
        view.advance();
        rules.cb_BlackjackTimer();
        view.deliver();
    }
    // What the view has to report waits until the call into the rules has returned, so each touch
    // is followed by deliver().
    void press(int tag) {
        rules.cb_gamebtn_touched(tag);
        view.deliver();
    }
    void answer(int button) {
        rules.popupbtn_touched(button);
        view.deliver();
    }
    // The answers every automatic user gives: the class popup and the level-up go on at once.
    bool answer_frame() {
        // True means this turn is used up, and the caller makes no other move before the tick.
        if (ex_cPopupType == kPopupTypeClassSelect) {
            answer(kPopupOk);
            return true;
        }
        if (t().gameState == BJ_STATE_LEVELUP) {
            rules.lvlbtn_touched();
            view.deliver();
            return true;
        }
        return false;
    }
    // Nothing left to stake: the user leaves the table by the leave question.
    void leave() {
        rules.popup_opened();
        ex_cPopupType = kPopupTypeLeaveTable;
        answer(kPopupYes);
    }
    void stake(int chip) {
        // user_bet_touched() takes no chip, so the selection must be made first.
        view.selected = chip;
        rules.user_bet_touched();
        view.deliver();
    }
    std::int64_t money(int seat) const { return seat == kUserSeat ? ex_lMyMoney : rules.table().others[seat].money; }

    // rules is built with a reference to view, so view must be declared first; it is then also
    // destroyed last.
    SimView view;
    BlackjackRules rules{view};

private:
    std::time_t clockStart_;
    std::int64_t ticks_ = 0;
};

// Whether a game has just ended: the table was in a game and is now back at betting, reshuffling or the
// level-up.
bool game_over(std::int8_t before, const BlackjackTable& t) {
    // Relies on the numeric order of the states from dealing to settlement. Settlement before the
    // tick and betting after it is a finished game; betting on both sides is not.
    const bool inGame = before >= BJ_STATE_DEALING && before <= BJ_STATE_SETTLEMENT;
    const bool after =
        t.gameState == BJ_STATE_BETTING || t.gameState == BJ_STATE_RESHUFFLE || t.gameState == BJ_STATE_LEVELUP;
    return inGame && after;
}

struct EdgeStats {
    std::int64_t hands = 0;
    double sumR = 0, sumR2 = 0;
    std::int64_t net = 0, staked = 0;

    void add(std::int64_t gain, std::int64_t stake) {
        // Hands weigh the same whatever their size: 150 won on 100 adds 1.5, 200 lost on a doubled
        // 100 adds -2. The stake must not be zero; run_games skips seats without one.
        const double r = static_cast<double>(gain) / static_cast<double>(stake);
        ++hands;
        sumR += r;
        sumR2 += r * r;
        net += gain;
        staked += stake;
    }
    // Positive when the house gains: results of +1, -1 and -1 give 1/3. Needs at least one hand.
    double edge() const { return -sumR / static_cast<double>(hands); }
    double margin() const {
        const double n = static_cast<double>(hands);
        const double mean = sumR / n;
        // Half the width of the 95% interval, 1.96 standard errors: one win and one loss of a full
        // stake have variance 1 and give about 1.39. Rounding can push the variance of equal
        // results just below zero, and max keeps the root from returning NaN.
        return 1.96 * std::sqrt(std::max(0.0, sumR2 / n - mean * mean) / n);
    }
};

// The user's move by the basic strategy, the one the coach shows, when the table offers Stand.
void play_basic(TableRun& s) {
    s.press(play_button(advised_play(s.t())));
}

int run_games(std::int64_t games, unsigned seed, bool json) {
    EdgeStats user, others;
    std::int64_t played = 0;
    SimProgress progress("blackjack games", games);
    // A user who runs out of chips leaves the table; the next visit brings chips again.
    for (int visit = 0; played < games; ++visit) {
        // The seed enters play only here, and each visit starts one second later: seed 1 gives
        // 1600100003, then 1600100004. LL makes the product 64 bits wide, so a large seed does not
        // wrap it.
        TableRun s(static_cast<std::time_t>(1600000000 + 100003LL * seed + visit));
        BlackjackTable& t = s.t();
        std::int64_t before[kSeatCount] = {}, initial[kSeatCount] = {};
        std::int64_t ticksThisGame = 0;
        while (played < games && !s.view.left) {
            if (!s.answer_frame()) {
                if (ex_cPopupType == kPopupTypeInsurance) {
                    s.answer(kPopupNo);
                } else if (t.gameState == BJ_STATE_BETTING && t.tick >= 1 && !t.dealRequested) {
                    // One move per tick: with no stake down, leave if the balance cannot cover
                    // chip 0, otherwise stake it. A stake already down goes straight to Deal.
                    if (t.bet[kUserSeat][0] == 0 && ex_lMyMoney < current_chip(0))
                        s.leave(); // the next visit brings chips again
                    else if (t.bet[kUserSeat][0] == 0 && t.look.circleEnabled)
                        s.stake(0);
                    else if (live(t, BTN_DEAL))
                        s.press(BTN_DEAL);
                } else if (t.gameState == BJ_STATE_PLAY && t.curSeat == kUserSeat && live(t, BTN_STAND)) {
                    play_basic(s);
                }
            }
            // Read after the user's move, so the comparisons below see only what the tick changed.
            const std::int8_t state = t.gameState;
            s.tick();
            // The game's books open when the cards go out: until then the stakes may still change.
            if (state != BJ_STATE_DEALING && t.gameState == BJ_STATE_DEALING) {
                for (int seat = 0; seat < kSeatCount; ++seat) {
                    initial[seat] = t.bet[seat][0];
                    // The stake has already left the balance and is added back: 900 held and 100
                    // staked open at 1,000, so ending with 1,150 is a gain of 150.
                    before[seat] = s.money(seat) + t.bet[seat][0];
                    s.view.newPlayer[seat] = false;
                }
            }
            // Stops a run that would never end. The count restarts with each counted game; 20,000
            // ticks are 2,000 seconds of table time.
            if (++ticksThisGame > 20000) {
                progress.done();
                std::fprintf(stderr, "blackjack: the table stuck in state %d at game %lld (seed %u)\n", t.gameState,
                             static_cast<long long>(played), seed);
                return 1;
            }
            // Leaving closes a game whose books are still open. Leaving between games counts
            // nothing, because the user's initial stake was set back to 0 below.
            if (game_over(state, t) || (s.view.left && initial[kUserSeat] > 0)) {
                ticksThisGame = 0;
                ++played;
                for (int seat = 0; seat < kSeatCount; ++seat) {
                    // If the player was replaced since the deal, the money there belongs to
                    // someone else and the difference would mean nothing.
                    if (initial[seat] <= 0 || s.view.newPlayer[seat])
                        continue;
                    const std::int64_t gain = s.money(seat) - before[seat];
                    (seat == kUserSeat ? user : others).add(gain, initial[seat]);
                    initial[seat] = 0;
                }
                progress.update(played);
            }
        }
    }
    progress.done();

    SimReport report("Blackjack: house edge over " + count_text(games) + " games (seed " + std::to_string(seed) + ")");
    report.setColumns({"player", "hands", "house edge", "95% interval", "return"});
    auto row = [&report](const char* who, const EdgeStats& e) {
        report.addRow(who,
                      {count_text(e.hands), percent_text(e.edge(), 3), "+/- " + percent_text(e.margin(), 3),
                       percent_text(1.0 - e.edge(), 3)},
                      {static_cast<double>(e.hands), e.edge(), e.margin(), 1.0 - e.edge()});
    };
    row("user, basic strategy", user);
    row("computer players, own rule", others);
    report.addNote("Six decks, cut at 208 cards; the dealer peeks and stands on every 17; blackjack pays 3 to 2.");
    report.addNote("House edge: the mean loss per hand as a share of the hand's first stake (doubles, splits and");
    report.addNote("insurance add to the loss or win, not to the stake). Run with --strategy for the user's table.");
    report.print(json);
    return 0;
}

// The books of the whole table: what every player holds, plus the stakes and insurance on the table, plus
// what the house took, plus credits in the air.
std::int64_t held(const TableRun& s) {
    const BlackjackTable& t = s.rules.table();
    // Constant while nobody changes seats: a stake of 100 moves from balance to bet, a loss moves
    // it on to houseNet, and a payout waits in creditsInFlight until it lands.
    std::int64_t sum = ex_lMyMoney + s.view.houseNet + s.view.creditsInFlight;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (seat != kUserSeat)
            sum += t.others[seat].money;
        sum += t.insurance[seat];
        for (int hand = 0; hand < kHandsPerSeat; ++hand)
            sum += t.bet[seat][hand];
    }
    return sum;
}

// A random legal move of the user, whatever the state.
void play_random(TableRun& s, std::mt19937& choices) {
    BlackjackTable& t = s.t();
    const unsigned choice = choices() % 10;
    if (ex_cPopupType == kPopupTypeInsurance) {
        s.answer(choice % 2 ? kPopupYes : kPopupNo);
    } else if (t.gameState == BJ_STATE_BETTING && t.tick >= 1 && !t.dealRequested) {
        if (t.bet[kUserSeat][0] == 0) {
            if (ex_lMyMoney < current_chip(0)) {
                s.leave();
                return;
            }
            int chip = static_cast<int>(choices() % 5);
            // Steps down to a chip the balance covers: drawing 3 when 3 and 2 are too dear stakes
            // chip 1. Chip 0 is affordable, as the user has otherwise left above.
            while (chip > 0 && current_chip(chip) > ex_lMyMoney)
                --chip;
            if (t.look.circleEnabled && current_chip(chip) <= ex_lMyMoney)
                s.stake(chip);
        } else if (choice == 0 && live(t, BTN_REBET)) {
            s.press(BTN_REBET);
        } else if (choice == 1 && live(t, BTN_X2)) {
            s.press(BTN_X2);
        } else if (live(t, BTN_DEAL)) {
            s.press(BTN_DEAL);
        }
    } else if (t.gameState == BJ_STATE_PLAY && t.curSeat == kUserSeat && live(t, BTN_STAND)) {
        // With Split live, 0 to 3 split, 4 and 5 hit and the rest stand, so Double gets no turn.
        // Without it, 0 and 1 double if that is live, otherwise 0 to 5 hit.
        if (live(t, BTN_SPLIT) && choice < 4)
            s.press(BTN_SPLIT);
        else if (live(t, BTN_DOUBLE) && choice < 2)
            s.press(BTN_DOUBLE);
        else
            s.press(choice < 6 ? BTN_HIT : BTN_STAND);
    }
}

// The user's balance and its stake not yet dealt, which the career record has not counted yet.
std::int64_t user_books(const TableRun& s) {
    const BlackjackTable& t = s.rules.table();
    return ex_lMyMoney + (t.gameState == BJ_STATE_BETTING ? t.bet[kUserSeat][0] : 0);
}

int run_soak(std::int64_t games, unsigned seed) {
    std::mt19937 choices(seed);
    SimProgress progress("blackjack soak", games);
    std::int64_t played = 0;
    int visit = 0;
    while (played < games) {
        auto s = std::make_unique<TableRun>(static_cast<std::time_t>(1600000000 + 100003LL * seed + visit++));
        std::int64_t brought = held(*s);
        // The career record may already hold earlier visits, so each visit keeps its own zero
        // point.
        const std::int64_t careerStart = career_net(CareerTable::Blackjack) - user_books(*s);
        std::int64_t seatMoney[kSeatCount] = {};
        for (int seat : kComputerSeats)
            seatMoney[seat] = s->t().others[seat].money;
        std::int64_t ticksThisGame = 0;
        while (played < games && !s->view.left) {
            const std::int8_t state = s->t().gameState;
            if (!s->answer_frame())
                play_random(*s, choices);
            s->tick();
            // A player who leaves takes its money away; the one who sits down brings its own.
            for (int seat : kComputerSeats) {
                if (s->view.newPlayer[seat]) {
                    // The leaver's money is known only from the tick before: 500 out and 20,000 in
                    // raise the expected total by 19,500. This must come before the check of
                    // held().
                    brought += s->t().others[seat].money - seatMoney[seat];
                    s->view.newPlayer[seat] = false;
                }
                seatMoney[seat] = s->t().others[seat].money;
            }
            if (held(*s) != brought) {
                progress.done();
                std::fprintf(stderr, "blackjack soak: %lld chips unaccounted for in game %lld (seed %u)\n",
                             static_cast<long long>(held(*s) - brought), static_cast<long long>(played), seed);
                return 1;
            }
            // Catches chips that moved correctly but were recorded wrongly, which the check above
            // cannot see.
            if (career_net(CareerTable::Blackjack) - careerStart != user_books(*s)) {
                progress.done();
                std::fprintf(stderr, "blackjack soak: the career record is %lld chips off in game %lld (seed %u)\n",
                             static_cast<long long>(career_net(CareerTable::Blackjack) - careerStart - user_books(*s)),
                             static_cast<long long>(played), seed);
                return 1;
            }
            if (++ticksThisGame > 20000) {
                progress.done();
                std::fprintf(stderr, "blackjack soak: stuck in state %d in game %lld (seed %u)\n", s->t().gameState,
                             static_cast<long long>(played), seed);
                return 1;
            }
            if (game_over(state, s->t())) {
                ++played;
                ticksThisGame = 0;
                progress.update(played);
            }
        }
    }
    progress.done();
    std::printf("blackjack soak: %lld games, every chip accounted for after every tick (seed %u)\n",
                static_cast<long long>(games), seed);
    return 0;
}

const SimTable::Setup kSetup = [](CLI::App& cmd) {
    struct Options : SimSoakOptions {
        std::int64_t games = 0;
        bool strategy = false;
    };
    // The options are bound by reference and filled at parsing, after this function has returned.
    // The callback's copy of the pointer keeps them alive until then.
    auto o = std::make_shared<Options>();
    cmd.add_option("--games", o->games, "games to play with the user on basic strategy")->check(CLI::PositiveNumber);
    cmd.add_flag("--strategy", o->strategy, "print the user's basic strategy table");
    add_soak_options(cmd, *o, "games of random play, checking every chip after every tick",
                     "start of the table's clock and of the random choices");
    cmd.callback([o] {
        run_modes({{o->strategy,
                    [] {
                        std::cout << basic_strategy_text();
                        return 0;
                    }},
                   {o->games > 0, [&] { return run_games(o->games, o->seed, o->json); }},
                   {o->soak > 0, [&] { return run_soak(o->soak, o->seed); }}});
    });
};

// Constructing this object registers the table. kSetup must stay above it, since objects at
// namespace scope in one file are initialized in the order of their definitions.
const SimTable kBlackjack{"blackjack", "house edge of the basic strategy and the computer players; money soak", kSetup};

} // namespace
