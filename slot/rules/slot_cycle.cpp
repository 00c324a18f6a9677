#include "slot/rules/slot_rules.h"

#include "host/host_calls.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"
#include "table/table_tick.h"

#include <cstdlib>

void SlotRules::cb_SlotmachineTimer() {
    const TickOpening opening = open_tick(m_.leaving, view_, kSlotPopupClassSelect);
    if (opening == TickOpening::Skipped)
        return;
    if (opening == TickOpening::Charged && m_.gameState == SLOT_STATE_BETTING && !m_.controlsLocked)
        gamebtn_enable();
    ++m_.lightCounter;
    m_.look.light = m_.lightCounter % 4 <= 1 ? 0 : 1;
    ++m_.tick;
    switch (m_.gameState) {
        case SLOT_STATE_BETTING:
            state_betting();
            break;
        case SLOT_STATE_STARTING:
            state_starting();
            break;
        case SLOT_STATE_RESULT:
            state_result();
            break;
        default:
            break; // 1 waits for the class popup, 3 for the level-up panel, 13 for the reels
    }
}

void SlotRules::state_betting() {
    if (m_.tick == 1)
        sound_next_game(view_);
    if (m_.tick == kAutoSpinTick && m_.autoOn && m_.lines > 0) {
        spin(true);
        return;
    }
    if (m_.look.buttons[SLOT_BTN_SPIN] == SlotButtonMode::Live && m_.idle < kSpinPulseTicks) {
        if (++m_.idle == kSpinPulseTicks)
            m_.look.spinPulse = true;
    }
}

void SlotRules::spin(bool automatic) {
    gamebtn_all_disable();
    // The spin takes the stakes. A spin the player pressed saves the balance; an automatic one does not, and
    // its result saves instead (game_result), so the file never keeps a spun stake as the player's.
    stakes_dealt();
    if (!automatic)
        moneyInfoWrite();
    career_stake(CareerTable::Slot, total_bet());
    m_.automaticSpin = automatic;
    std::srand(static_cast<unsigned>(game_time()));
    m_.stops = draw_stops();
    for (bool& stopped : m_.reelStopped)
        stopped = false;
    m_.gameState = SLOT_STATE_STARTING;
    m_.tick = 0;
    play("snd/slot_spin.ogg");
}

void SlotRules::state_starting() {
    // The reels start on the ticks whose count before this tick was 0, 2 and 4.
    const int before = m_.tick - 1;
    if (before == 0 || before == 2 || before == 4) {
        const int reel = before / 2;
        view_.startReel(reel, m_.stops[reel]);
        if (reel == kReelCount - 1)
            m_.gameState = SLOT_STATE_RUNNING;
    }
}

void SlotRules::cb_SlotRollong_done(int reel) {
    if (reel < 0 || reel >= kReelCount || m_.leaving)
        return;
    if (m_.gameState != SLOT_STATE_STARTING && m_.gameState != SLOT_STATE_RUNNING)
        return;
    m_.reelStopped[reel] = true;
    for (bool stopped : m_.reelStopped)
        if (!stopped)
            return;
    m_.gameState = SLOT_STATE_RESULT;
    m_.tick = 0;
    game_result();
}

void SlotRules::game_result() {
    m_.lineResult = line_results(m_.stops, m_.lines);
    m_.payoutTotal = line_payout(m_.lineResult, m_.lineBet);
    m_.payoutOwed = m_.payoutTotal > 0;
    for (std::int8_t symbol : m_.lineResult)
        if (symbol >= SYMBOL_ORANGE && symbol <= SYMBOL_CROWN)
            career_count(CareerTable::Slot, symbol - SYMBOL_ORANGE);
    doSlotmachineResult(m_.payoutOwed ? 1 : 0);
    // The automatic spin's stakes are spent once its reels stop; saying so now, not at the first result tick,
    // keeps the file at the balance also when a popup holds the ticks (a win is saved when it is credited).
    if (m_.automaticSpin)
        moneyInfoWrite();
}

void SlotRules::credit_payout() {
    if (!m_.payoutOwed)
        return;
    m_.payoutOwed = false;
    ex_lTmpMyMoney = ex_lMyMoney;
    change_money(m_.payoutTotal);
    moneyInfoWrite();
    career_pay(CareerTable::Slot, m_.payoutTotal);
    view_.showWin(m_.payoutTotal, m_.payoutTotal / 10);
}

void SlotRules::state_result() {
    const bool won = m_.payoutTotal > 0;
    if (m_.tick == 1) {
        m_.look.totalBet = 0;
        if (won) {
            credit_payout();
            play("snd/slot_win.ogg");
        } else {
            m_.tick = kNoWinJumpTick;
            play("snd/slot_none.ogg");
        }
    }
    if (won && m_.tick >= 1 && m_.tick < kResultEndTick)
        result_blink();
    if (m_.tick == kResultEndTick)
        end_checks();
}

void SlotRules::result_blink() {
    SlotLook& look = m_.look;
    const bool linesPhase = m_.tick % 10 < 5;
    for (bool& shown : look.highlight)
        shown = true;
    for (int line = 0; line < kLineCount; ++line) {
        const int symbol = m_.lineResult[line];
        look.winLine[line] = linesPhase && symbol != 0;
        if (linesPhase && symbol != 0)
            look.highlight[highlight_index(symbol)] = false;
    }
}

void SlotRules::end_checks() {
    career_game_over(CareerTable::Slot);
    if (ex_lMyMoney < ex_nChipInfo[view_.selectedChip()]) {
        leave_table(); // to the out-of-chips screen
        return;
    }
    for (bool& shown : m_.look.highlight)
        shown = true;
    for (bool& shown : m_.look.winLine)
        shown = false;
    if (table_levelup_check()) {
        m_.tick = 0;
        m_.gameState = SLOT_STATE_LEVELUP;
        view_.startLevelUp();
        gameview_disable();
        doGradeChange();
        return;
    }
    if (ex_lMyMoney < current_chip(2)) {
        gameview_disable();
        m_.endCheckPopup = true;
        view_.openPopup(kSlotPopupClassSelect, true);
        return;
    }
    if (m_.betReset) {
        m_.betReset = false;
        m_.autoOn = false;
        clear_stakes();
        view_.showSelectedChipText();
        betLineView();
    }
    game_init();
}

void SlotRules::game_init() {
    m_.gameState = SLOT_STATE_BETTING;
    m_.idle = kIdleOff;
    m_.tick = 0;
    m_.payoutTotal = 0;
    m_.payoutOwed = false;
    m_.automaticSpin = false;
    for (bool& stopped : m_.reelStopped)
        stopped = false;
    m_.lineResult = {};
    for (bool& shown : m_.look.winLine)
        shown = false;
    gameinit_betting_reset();
    view_.refreshBalance();
    m_.look.totalBet = total_bet();
    betLineView();
    if (m_.autoOn && m_.lines > 0) {
        // An automatic game: the betting stays grey and the spin follows on tick 10.
        gamebtn_all_disable();
        show_auto_switch(true);
    } else {
        gamebtn_enable();
    }
}

void SlotRules::gameinit_betting_reset() {
    const std::int64_t total = total_bet();
    if (ex_lMyMoney < total) {
        m_.autoOn = false;
        clear_stakes(); // nothing was taken for them
        return;
    }
    if (total > 0)
        stake_down(total);
}
