/*
 * Handles the slot machine's buttons and keeps the stakes on its pay lines. cb_gamebtn_touched
 * filters a press and passes it to the method for that button, which checks the limits, moves
 * money between balance and lines and refreshes the table through bettingClickAfterProc. Bets lie
 * in lineBet from 0 to lines - 1, and while the player bets their sum has already left the
 * balance.
 */
#include "slot/rules/slot_rules.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

bool SlotRules::add_line_allowed() const {
    if (m_.lines >= kLineCount)
        return false;
    if (m_.lines == 0)
        return ex_lMyMoney >= bet_unit();
    // The stakes laid have already left the balance, so the new total is held against balance plus
    // stakes: with two lines of 100 and 50 left, a third needs 300 and only 250 is there.
    const std::int64_t total = total_bet();
    const std::int64_t wanted = total + m_.lineBet[0];
    return wanted <= ex_nMaxBet && wanted <= money_add(ex_lMyMoney, total);
}

bool SlotRules::double_allowed() const {
    if (m_.lines == 0)
        return false;
    if (line_doubled(0))
        return true; // undoing a double is always possible
    const std::int64_t total = total_bet();
    return 2 * total <= ex_nMaxBet && 2 * total <= money_add(ex_lMyMoney, total);
}

void SlotRules::clear_stakes() {
    // No money moves here: the game cycle calls this when the last stakes are spent and the next
    // not yet taken. return_stakes pays them back.
    for (std::int64_t& bet : m_.lineBet)
        bet = 0;
    m_.lines = 0;
}

void SlotRules::return_stakes() {
    for (std::int64_t& bet : m_.lineBet) {
        if (bet > 0)
            stake_back(bet);
        bet = 0;
    }
    m_.lines = 0;
}

void SlotRules::bettingClickAfterProc() {
    view_.refreshBalance();
    betLineView();
    gamebtn_enable();
    m_.look.totalBet = total_bet();
}

void SlotRules::bet_plus() {
    play("snd/plus_button.ogg");
    if (m_.lines >= kLineCount)
        return;
    if (!add_line_allowed()) {
        view_.showMessageBar(kSlotMessageNoMoney);
        return;
    }
    const std::int64_t unit = bet_unit();
    m_.lineBet[m_.lines] = unit;
    ++m_.lines;
    stake_down(unit);
    bettingClickAfterProc();
}

void SlotRules::bet_minus() {
    play("snd/minus_button.ogg");
    if (m_.lines <= 0)
        return;
    // Counting down first makes lines the index of the last staked line, whose bet is paid back
    // before it is zeroed.
    --m_.lines;
    stake_back(m_.lineBet[m_.lines]);
    m_.lineBet[m_.lines] = 0;
    bettingClickAfterProc();
}

void SlotRules::double_bets() {
    play("snd/command.ogg");
    if (m_.lines == 0)
        return;
    if (!double_allowed()) {
        const bool withinMax = 2 * total_bet() <= ex_nMaxBet;
        view_.showMessageBar(withinMax ? kSlotMessageNoMoney : kSlotMessageMaxBet);
        return;
    }
    // Decided once, before the loop changes the lines. A line added after doubling holds one unit,
    // so undoing turns 200, 200, 100 into 100, 100, 100.
    const bool undo = line_doubled(0);
    const std::int64_t unit = bet_unit();
    const std::int64_t before = total_bet();
    stake_back(before);
    for (int line = 0; line < m_.lines; ++line) {
        if (undo) {
            if (m_.lineBet[line] > unit)
                m_.lineBet[line] /= 2;
        } else {
            m_.lineBet[line] *= 2;
        }
    }
    stake_down(total_bet());
    bettingClickAfterProc();
}

void SlotRules::switch_auto(bool on) {
    play("snd/command.ogg");
    const bool wasLocked = m_.controlsLocked;
    m_.autoOn = on;
    show_auto_switch(true);
    // Outside betting only the switch changes; game_init acts on it when the next game opens.
    if (m_.gameState != SLOT_STATE_BETTING)
        return;
    // Switching auto off between automatic spins gives the betting back; while betting it only refreshes.
    if (!on || !wasLocked)
        bettingClickAfterProc();
}

void SlotRules::cb_gamebtn_touched(int tag) {
    // The range test must come before tag is used as an index into look.buttons.
    if (tag < 0 || tag >= kSlotButtonCount || ex_cPopupType != 0 || m_.popupOpen || m_.leaving)
        return;
    const bool betting = m_.gameState == SLOT_STATE_BETTING && !m_.controlsLocked;
    // A grey Bet+ or Double answers while betting with the reason it cannot act; other grey or hidden buttons
    // take no press.
    const bool explains = betting && (tag == SLOT_BTN_BET_PLUS || tag == SLOT_BTN_DOUBLE);
    const SlotButtonMode mode = m_.look.buttons[tag];
    if (mode != SlotButtonMode::Live && !(mode == SlotButtonMode::Grey && explains))
        return;
    switch (tag) {
        case SLOT_BTN_BET_PLUS:
            if (betting)
                bet_plus();
            break;
        case SLOT_BTN_BET_MINUS:
            if (betting)
                bet_minus();
            break;
        case SLOT_BTN_DOUBLE:
            if (betting)
                double_bets();
            break;
        case SLOT_BTN_SPIN:
            if (betting && m_.lines > 0)
                spin(false);
            break;
        case SLOT_BTN_AUTO_OFF:
            switch_auto(false);
            break;
        case SLOT_BTN_AUTO_ON:
            switch_auto(true);
            break;
        default:
            break;
    }
}
