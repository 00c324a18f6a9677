/*
 * Runs the table from entry to leaving, one spin after another. The timer counts ticks within a
 * state, and betting, settlement and history act at fixed ticks; the other states wait for a popup
 * answer, the level button or a report from the view. In a spin the board slides out, the pocket
 * is drawn, the board slides back, losing chips go, and winning chips fly before their credit. The
 * stakes, winnings and creditOwed carry the result between these steps, so a losing stake must be
 * zeroed before the credit is summed.
 */
#include "roulette/rules/roulette_rules.h"

#include "host/host_calls.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"
#include "table/table_popups.h"
#include "table/table_tick.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

// Only opens the popup: state 1 has no tick handler, and betting begins when
// answer_class_select_ok accepts the choice.
void RouletteRules::enter_table() {
    g_.gameState = RO_STATE_CLASS_SELECT;
    g_.pulseCounter = kRoPulseOff;
    g_.historyCollapsed = true;
    g_.historyCount = 0;
    g_.historyScrolled = false;
    g_.savedTotal = 0;
    set_bet_buttons(false);
    g_.autoMode = false;
    set_auto_buttons(false);
    g_.look.menuEnabled = false;
    view_.setTopMenuEnabled(false);
    view_.refreshBalance();
    view_.openPopup(kRoPopupClassSelect, false);
}

void RouletteRules::pre_replaceScene() {
    if (g_.leaving)
        return; // the table is left once
    // Stakes not yet spun go back to the balance, exactly what lies on the board; after Spin they are spent, and
    // until the pocket is drawn they stay lost.
    if (g_.gameState == RO_STATE_BETTING) {
        if (g_.total > 0)
            stake_back(g_.total);
        std::fill(std::begin(g_.bets), std::end(g_.bets), 0);
        g_.total = 0;
        g_.look.totalShown = 0;
        moneyInfoWrite();
    } else if (g_.drawn && g_.gameState >= RO_STATE_SPINNING && g_.gameState <= RO_STATE_HISTORY) {
        // Leaving once the pocket is drawn: what the board wins is paid at once, not dropped with the flights.
        const std::int64_t board = board_total();
        // The board was totalled above, before the loop empties it. With 100 on a winning spot of
        // multiplier 2 and 50 on a losing one, board is 150, owed is 300 and leaveSettlement
        // becomes 150. Once credit_winnings has run the bets are 0, so nothing is paid twice.
        std::int64_t owed = 0;
        for (int spot = 0; spot < kSpotCount; ++spot) {
            if (g_.bets[spot] > 0 && spot_wins(spot, g_.result))
                owed += std::int64_t{g_.bets[spot]} * (spot_table()[static_cast<std::size_t>(spot)].multiplier + 1);
            g_.bets[spot] = 0;
            g_.wins[spot] = 0;
        }
        g_.creditOwed = false;
        g_.leaveSettlement = owed - board;
        // Left before the settlement told the host: the spin's outcome is reported once all the same.
        if (!g_.resultReported) {
            doRouletteResult(owed > 0 ? 1 : 0);
            g_.resultReported = true;
        }
        if (owed > 0) {
            change_money(owed);
            moneyInfoWrite();
            career_pay(CareerTable::Roulette, owed);
        }
    }
    career_game_over(CareerTable::Roulette); // after Spin, leaving ends the spin
    // Raised only after the money is settled; the view's reports test it and do nothing more, so a
    // late one cannot credit the same winnings.
    g_.leaving = true;
    g_.look.dragChip = -1;
    g_.look.guideRunning = false;
    g_.look.spinPulse = false;
}

void RouletteRules::leave_table() {
    if (g_.leaving)
        return;
    pre_replaceScene();
    view_.leaveTable();
}

void RouletteRules::cb_RouletteTimer() {
    const TickOpening opening = open_tick(g_.leaving, view_, kRoPopupClassSelect);
    if (opening == TickOpening::Skipped)
        return; // a popup freezes the table's clock; the wheel and the flights go on
    if (opening == TickOpening::Charged)
        refresh_rack();
    // Raised before the state acts, so a state entered with tick 0 sees 1 on its first turn.
    ++g_.tick;
    switch (g_.gameState) {
        case RO_STATE_BETTING:
            state_betting();
            break;
        case RO_STATE_SETTLEMENT:
            state_settlement();
            break;
        case RO_STATE_HISTORY:
            state_history();
            break;
        default:
            break; // 1 waits for the class-select popup, 3 for the level button, 12 for the wheel
    }
}

// Tick 5 lays auto mode's stakes and tick 10 spins them, which at 0.1 s a tick leaves half a
// second between the two. Without auto mode the round waits here for the Spin button.
void RouletteRules::state_betting() {
    const int tick = g_.tick;
    if (tick == 1) {
        sound_next_game(view_);
        if (g_.chipTextPending) {
            // The chip set changed during the last spin: its stakes are not repeated.
            g_.chipTextPending = false;
            view_.showSelectedChipText();
            g_.autoMode = false;
            g_.savedTotal = 0;
            show_auto_picture();
        }
    } else if (tick == 5) {
        auto_place();
    } else if (tick == 10 && g_.autoMode && g_.savedTotal > 0 && g_.total > 0) {
        spin_start();
        return;
    }
    // A bet by hand sets pulseCounter to 0, and 50 ticks later, after 5 seconds without another,
    // the Spin button starts to pulse. kRoPulseOff is 100, above the 50 tested here, so it stops
    // the counting.
    const RoButtonLook& spin = g_.look.buttons[RO_BTN_SPIN];
    if (spin.mode == RoButtonMode::Active && spin.enabled && g_.pulseCounter < 50) {
        if (++g_.pulseCounter == 50) {
            g_.pulseCounter = kRoPulseOff;
            g_.look.spinPulse = true;
        }
    }
}

// Handles both slides of a spin, and boardOut tells which one has ended: after the way out the
// pocket is drawn and the wheel started, after the way back settlement begins.
void RouletteRules::cb_tableMove_done() {
    if (g_.gameState != RO_STATE_SPINNING || g_.leaving)
        return;
    if (g_.boardOut) {
        // The result is drawn before the ball moves; the ball only shows it.
        std::srand(static_cast<unsigned>(game_time()));
        // Gives a pocket index from 0 to 37. Once drawn is set, leaving the table pays whatever
        // the board wins.
        g_.result = static_cast<std::int8_t>(std::rand() % kPocketCount);
        g_.drawn = true;
        g_.deflector = static_cast<std::int8_t>(std::rand() % 8);
        view_.wheel_start(g_.result, g_.deflector);
        return;
    }
    g_.tick = 0;
    g_.gameState = RO_STATE_SETTLEMENT;
    add_history();
}

void RouletteRules::cb_rouletteTable_call(int event) {
    if (g_.leaving)
        return;
    switch (event) {
        // Clearing boardOut makes a repeated report do nothing and marks the next finished slide
        // as the way back.
        case 0:
            if (g_.gameState == RO_STATE_SPINNING && g_.boardOut) {
                g_.boardOut = false;
                view_.slide_board(false);
            }
            break;
        case 1:
            if (!g_.userWon)
                g_.look.totalShown = 0;
            break;
        case 2:
            credit_winnings();
            break;
        default:
            break;
    }
}

bool RouletteRules::isGetBetting(int spot) {
    if (!is_spot(spot) || !spot_wins(spot, g_.result))
        return false;
    // Winnings without the stake: 50 on a spot of multiplier 8 gives 400. The product is formed in
    // 64 bits because the stake is a 32-bit value.
    g_.wins[spot] = std::int64_t{g_.bets[spot]} * spot_table()[static_cast<std::size_t>(spot)].multiplier;
    return true;
}

// Tick 5 clears the losing chips, tick 15 sends out the winnings, and from tick 50 the spin may
// end. A spin without a win jumps from 15 to 48 and so ends two ticks later.
void RouletteRules::state_settlement() {
    const int tick = g_.tick;
    if (tick == 5) {
        settle_spots();
    } else if (tick == 15) {
        if (g_.userWon)
            pay_winners();
        else
            g_.tick = 48;
    } else if (tick >= 50 && !g_.creditOwed) {
        // The next spin never starts while winnings are still on their way.
        if (g_.historyCollapsed) {
            g_.gameState = RO_STATE_HISTORY;
            g_.tick = 0;
        } else {
            resultAfterProc();
        }
    }
}

// A winner keeps its stake and has its winnings noted; a loser's chips go to the dealer and its
// stake becomes 0. credit_winnings relies on that, as it takes any stake still on the board for a
// winning one.
void RouletteRules::settle_spots() {
    bool first = true;
    for (int spot = 0; spot < kSpotCount; ++spot) {
        if (g_.bets[spot] <= 0)
            continue;
        if (isGetBetting(spot)) {
            g_.userWon = true;
            if (spot_table()[static_cast<std::size_t>(spot)].kind == SpotKind::Five)
                career_count(CareerTable::Roulette, kCareerFiveNumberHits);
        } else {
            view_.chip_move_zone_dealer(spot, first);
            first = false;
            g_.bets[spot] = 0;
        }
    }
    g_.losingMoving = !first;
    // Here first is still true when no stake lost. The winners are then paid at once, and setting
    // tick to 15 makes the next tick 16, so the payment step at 15 does not run a second time.
    if (first) {
        pay_winners();
        g_.tick = 15;
    }
    doRouletteResult(g_.userWon ? 1 : 0);
    g_.resultReported = true;
}

// Starts the flights only; the balance waits for the wheel layer's event 2. creditOwed is raised
// with the first flight and holds the spin open until credit_winnings lowers it.
void RouletteRules::pay_winners() {
    bool first = true;
    for (int spot = 0; spot < kSpotCount; ++spot) {
        if (g_.bets[spot] <= 0 || g_.wins[spot] <= 0)
            continue;
        view_.chip_move_dealer_zone(spot, g_.wins[spot], first);
        if (first)
            g_.creditOwed = true;
        first = false;
    }
}

void RouletteRules::credit_winnings() {
    if (!g_.creditOwed)
        return; // credited once per spin
    g_.creditOwed = false;
    // Keeps the balance from before the credit. For a stake of 100 with winnings of 200 the credit
    // is 300, and showWin gets 300 and 30.
    ex_lTmpMyMoney = ex_lMyMoney;
    // Only winning spots still hold a stake: each returns its stake and its winnings.
    std::int64_t credit = 0;
    for (int spot = 0; spot < kSpotCount; ++spot) {
        if (g_.bets[spot] > 0)
            credit += g_.bets[spot] + g_.wins[spot];
        g_.bets[spot] = 0;
        g_.wins[spot] = 0;
    }
    change_money(credit);
    moneyInfoWrite();
    career_pay(CareerTable::Roulette, credit);
    g_.look.totalShown = 0;
    view_.showWin(credit, credit / 10); // the shown balance counts up to the new one
}

void RouletteRules::add_history() {
    HistoryEntry entry;
    pocket_text(g_.result, entry.text);
    entry.colour = pocket_colour(g_.result);
    if (g_.historyCount < kHistorySize) {
        g_.history[g_.historyCount++] = entry;
        return;
    }
    // With 16 results held, the oldest drops off the front and the new one takes the last place.
    std::move(std::begin(g_.history) + 1, std::end(g_.history), std::begin(g_.history));
    g_.history[kHistorySize - 1] = entry;
    g_.historyScrolled = true;
}

// Holds the strip open from tick 5 to tick 25, two seconds, then allows five more ticks before the
// spin ends.
void RouletteRules::state_history() {
    const int tick = g_.tick;
    if (tick == 5) {
        g_.look.historyOpen = true;
        view_.move_history(true);
    } else if (tick == 25) {
        g_.look.historyOpen = false;
        view_.move_history(false);
    } else if (tick >= 30 && !g_.creditOwed) {
        resultAfterProc();
    }
}

// Clears the board without returning money, so the stakes must have been settled or returned
// before the call.
void RouletteRules::game_init() {
    g_.gameState = RO_STATE_BETTING;
    g_.userWon = false;
    g_.losingMoving = false;
    g_.creditOwed = false;
    g_.drawn = false;
    g_.resultReported = false;
    g_.boardOut = false;
    g_.bettingOpen = true;
    g_.lastChipIndex = kRoNoChip;
    g_.tick = 0;
    g_.pulseCounter = kRoPulseOff;
    g_.look.spinPulse = false;
    g_.look.infoButtonShown = true;
    g_.look.dragChip = -1;
    // The repeat needs its whole sum: with 400 left and 500 saved, auto mode goes off before the
    // round starts.
    if (g_.autoMode && ex_lMyMoney < g_.savedTotal) {
        g_.autoMode = false;
        g_.savedTotal = 0;
        show_auto_picture();
    }
    view_.chip_init();
    std::fill(std::begin(g_.bets), std::end(g_.bets), 0);
    std::fill(std::begin(g_.wins), std::end(g_.wins), 0);
    g_.total = 0;
    g_.look.totalShown = 0;
    // Auto mode's stakes come back at tick 5 of betting, together with their money.
    if (!g_.autoMode)
        g_.savedTotal = 0;
    set_bet_buttons(false);
    refresh_rack();
}

// Picks one of three ways on: leaving when the balance is below ex_nChipInfo[0], the level-up
// state, or a new round. If the first chip of the current row costs more than the balance, the new
// round opens with the class popup.
void RouletteRules::resultAfterProc() {
    career_game_over(CareerTable::Roulette);
    if (ex_lMyMoney < ex_nChipInfo[0]) {
        leave_table(); // to the out-of-chips screen
        return;
    }
    if (table_levelup_check()) {
        g_.tick = 0;
        g_.gameState = RO_STATE_LEVELUP;
        view_.startLevelUp();
        if (ex_cPopupType != 0)
            view_.closePopup();
        for (int tag : {RO_BTN_REBET, RO_BTN_SPIN})
            g_.savedEnabled[tag] = g_.look.buttons[tag].enabled;
        set_bet_buttons(false);
        g_.look.menuEnabled = false;
        view_.setTopMenuEnabled(false);
        g_.bettingOpen = false;
        g_.autoMode = false; // a new grade ends the repeat
        g_.savedTotal = 0;
        set_auto_buttons(false);
        close_history_strip();
        doGradeChange();
        return;
    }
    game_init();
    view_.showSelectedChipText();
    if (ex_lMyMoney < current_chip(0))
        view_.openPopup(kRoPopupClassSelect, false);
}

void RouletteRules::start_betting_after_confirm() {
    ex_bNextGame = 0;
    g_.look.menuEnabled = true;
    view_.setTopMenuEnabled(true);
    set_auto_buttons(true);
    game_init();
    view_.showSelectedChipText();
    if (g_.look.guidePresent)
        g_.look.guideRunning = true;
    play("snd/start.ogg");
}

// The leave popup is handled first and returns, because it uses kRoPopupNo too and its answer must
// not fall through to the branches for other popups.
void RouletteRules::popupbtn_touched(int button) {
    if (g_.leaving)
        return;
    if (ex_cPopupType == kRoPopupLeaveTable) {
        if (answer_leave_popup(view_, button, kRoPopupYes, kRoPopupNo))
            leave_table();
        return;
    }
    if (button == kRoPopupClose) {
        if (ex_cPopupType == kRoPopupClassSelect)
            keep_chip_row(view_);
        view_.closePopup();
    } else if (button == kRoPopupOk) {
        answer_class_select_ok();
    } else if (button == kRoPopupNo) {
        view_.closePopup();
    }
}

void RouletteRules::answer_class_select_ok() {
    view_.closePopup();
    const bool chipSetChanged = ex_cTmpChipOffset != ex_cInfo[kInfoChipRow];
    // A lowered grade found during settlement starts no new spin here: the winnings owed are paid first and the
    // end of the spin leads on to the next one with the new choice.
    if (g_.gameState == RO_STATE_CLASS_SELECT || chipSetChanged) {
        view_.buildChipRack();
        infoWrite();
        if (g_.gameState == RO_STATE_BETTING) {
            // Stakes laid with the old chips go back before play goes on with the new set.
            rebetproc();
            view_.showSelectedChipText();
        } else if (g_.gameState != RO_STATE_CLASS_SELECT) {
            // Outside betting the new rack stays locked, and chipTextPending puts off its caption
            // to tick 1 of the next round, where the repeat is also cancelled.
            view_.enableChipRack(false);
            g_.chipTextPending = true;
        }
    }
    if (g_.gameState == RO_STATE_CLASS_SELECT)
        start_betting_after_confirm();
    if (chipSetChanged)
        g_.lastChipIndex = kRoNoChip;
    take_class_choice();
}

// Returns to state 1 after a level-up, so the popup's OK starts betting through
// start_betting_after_confirm, just as on entering the table.
void RouletteRules::lvlbtn_touched() {
    if (g_.gameState != RO_STATE_LEVELUP || g_.leaving)
        return;
    g_.tick = 0;
    g_.gameState = RO_STATE_CLASS_SELECT;
    view_.applyNewGrade();
    view_.moveChipMark();
    g_.historyCount = 0;
    g_.historyScrolled = false;
    g_.autoMode = false;
    g_.savedTotal = 0;
    show_auto_picture();
    view_.openPopup(kRoPopupClassSelect, false);
}
