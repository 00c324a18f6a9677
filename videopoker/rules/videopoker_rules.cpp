#include "videopoker/rules/videopoker_rules.h"

#include "host/host_calls.h"
#include "state/career.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"
#include "table/table_popups.h"

VideoPokerRules::VideoPokerRules(VideoPokerView& view) : view_(view) {
    for (auto& hand : m_.look.card)
        for (std::int8_t& place : hand)
            place = kCardPlaceEmpty;
    for (std::int8_t& place : m_.look.card[0])
        place = kCardPlaceBack;
}

std::int64_t VideoPokerRules::bet_unit() const {
    return current_chip(view_.selectedChip());
}

std::int64_t VideoPokerRules::bet_sum() const {
    std::int64_t sum = 0;
    for (std::int64_t bet : m_.bet)
        sum += bet;
    return sum;
}

int VideoPokerRules::active_hands() const {
    int hands = 1;
    for (bool on : m_.extra)
        hands += on ? 1 : 0;
    return hands;
}

void VideoPokerRules::set_control(ControlLook& look, bool& saved, Control mode, bool enabled) {
    look.mode = mode;
    // While a popup is open every control stays disabled; the change applies when it closes.
    if (m_.popupOpen) {
        saved = enabled;
        look.enabled = false;
    } else {
        look.enabled = enabled;
    }
}

void VideoPokerRules::set_game(int tag, Control mode, bool enabled) {
    set_control(m_.look.controls.game[tag], m_.saved.game[tag].enabled, mode, enabled);
}

void VideoPokerRules::set_hold_buttons(Control mode, bool enabled) {
    for (int i = 0; i < kVpCards; ++i)
        set_control(m_.look.controls.hold[i], m_.saved.hold[i].enabled, mode, enabled);
}

void VideoPokerRules::set_touches(bool enabled) {
    if (m_.popupOpen) {
        m_.saved.touches = enabled;
        m_.look.controls.touches = false;
    } else {
        m_.look.controls.touches = enabled;
    }
}

void VideoPokerRules::set_all(Control mode, bool enabled) {
    for (int tag = 0; tag < kVpButtonCount; ++tag)
        set_game(tag, mode, enabled);
    set_hold_buttons(mode, enabled);
    for (int r = 0; r < kVpExtraHands; ++r)
        set_control(m_.look.controls.buy[r], m_.saved.buy[r].enabled, mode, enabled);
    set_touches(enabled);
}

void VideoPokerRules::refresh_money_look() {
    m_.look.totalBet = bet_sum();
    view_.refreshBalance();
}

void VideoPokerRules::hide_ranks() {
    for (int h = 0; h < kVpHands; ++h) {
        m_.look.rankCode[h] = 0;
        m_.look.rankShown[h] = false;
    }
}

void VideoPokerRules::open_popup(int type, bool closable) {
    view_.openPopup(type, closable);
}

void VideoPokerRules::popup_opened() {
    if (m_.popupOpen)
        return; // a popup over a popup keeps the states saved by the first
    m_.classPopupShown = ex_cPopupType == kVpPopupClassSelect;
    MachineControls& c = m_.look.controls;
    m_.saved = c;
    for (ControlLook& b : c.game)
        b.enabled = false;
    for (ControlLook& b : c.hold)
        b.enabled = false;
    for (ControlLook& b : c.buy)
        b.enabled = false;
    c.touches = false;
    m_.popupOpen = true;
}

void VideoPokerRules::popup_closed() {
    if (!m_.popupOpen)
        return;
    m_.popupOpen = false;
    if (m_.classPopupShown) {
        // The class popup went without OK or Close (another popup took its place): the row chosen in it is
        // not taken, as with Close.
        m_.classPopupShown = false;
        keep_chip_row(view_);
    }
    if (m_.gameState < VP_STATE_BETTING)
        return;
    MachineControls& c = m_.look.controls;
    for (int tag = 0; tag < kVpButtonCount; ++tag)
        c.game[tag].enabled = m_.saved.game[tag].enabled;
    for (int i = 0; i < kVpCards; ++i)
        c.hold[i].enabled = m_.saved.hold[i].enabled;
    for (int r = 0; r < kVpExtraHands; ++r)
        c.buy[r].enabled = m_.saved.buy[r].enabled;
    c.touches = m_.saved.touches;
}

void VideoPokerRules::gamebtn_all_disable() {
    set_all(Control::Grey, false);
    for (int r = 0; r < kVpExtraHands; ++r)
        if (m_.extra[r])
            set_control(m_.look.controls.buy[r], m_.saved.buy[r].enabled, Control::Hidden, false);
    set_game(VP_BTN_CHANGE, Control::Hidden, false);
    set_game(VP_BTN_OK, Control::Hidden, false);
    set_hold_buttons(Control::Grey, false);
    m_.look.dealPulse = false;
}

void VideoPokerRules::gameview_disable() {
    // With a popup open the states it saved are the ones to keep.
    if (!m_.popupOpen)
        m_.saved = m_.look.controls;
    MachineControls& c = m_.look.controls;
    for (ControlLook& b : c.game)
        b.enabled = false;
    for (ControlLook& b : c.hold)
        b.enabled = false;
    for (ControlLook& b : c.buy)
        b.enabled = false;
    c.touches = false;
    m_.look.dealPulse = false;
    // The stakes carried to the next game are dropped; they left the balance at the last Deal.
    clear_bets();
    m_.look.menuEnabled = false;
    view_.setTopMenuEnabled(false);
}

void VideoPokerRules::clear_bets() {
    for (std::int64_t& bet : m_.bet)
        bet = 0;
    m_.betLevel = 0;
    for (int r = 0; r < kVpExtraHands; ++r) {
        m_.extra[r] = false;
        m_.look.bought[r] = false;
        for (std::int8_t& place : m_.look.card[r + 1])
            place = kCardPlaceEmpty;
    }
    m_.look.totalBet = 0;
}

void VideoPokerRules::enter_table() {
    m_.gameState = VP_STATE_CLASS_SELECT;
    m_.tick = 0;
    ex_bNextGame = 0;
    gameview_disable();
    view_.refreshBalance();
    m_.classPopupWaiting = true;
    open_popup(kVpPopupClassSelect, false);
}

void VideoPokerRules::pre_replaceScene() {
    if (m_.leaving)
        return; // the machine is left once
    if (m_.gameState == VP_STATE_BETTING && !m_.dealing) {
        // Stakes not yet dealt go back to the balance; after the deal they belong to the game.
        stake_back(bet_sum());
        for (std::int64_t& bet : m_.bet)
            bet = 0;
        m_.look.totalBet = 0;
        moneyInfoWrite();
    } else if (m_.gameState == VP_STATE_DRAWING || (m_.gameState == VP_STATE_RESULT && !m_.paid)) {
        // The draw has decided every hand: those still turning are settled with the cards they drew, and no
        // win is left behind.
        for (int hand = 0; hand < kVpHands; ++hand)
            game_result(hand);
        payout();
    }
    career_game_over(CareerTable::VideoPoker); // after the deal, leaving ends the game
    m_.leaving = true;
    m_.look.dealPulse = false;
    m_.look.marqueeRunning = false;
}

void VideoPokerRules::leave_table() {
    if (m_.leaving)
        return;
    pre_replaceScene();
    view_.leaveTable();
}
