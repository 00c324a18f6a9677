/*
 * Holds the small operations through which the other rules change what the table shows and send
 * cards and chips flying. The look in t_.look is written here and the view is called for what it
 * must do itself. Two counters keep track of flights: state_play waits while a card is out, and a
 * game does not end while chips are. Opening a popup or clearing the table saves the button
 * states, so that they can be put back later.
 */
#include "blackjack/rules/blackjack_rules.h"

#include "blackjack/rules/hand_count.h"
#include "state/player_state.h"
#include "table/popup_buttons.h"

#include <cstring>

BlackjackRules::BlackjackRules(BlackjackView& view) : view_(view) {
    for (int s = 0; s < kSeatCount; ++s)
        t_.record[s].seat = static_cast<std::int8_t>(s);
}

void BlackjackRules::fly_card(const CardFlight& flight) {
    // Counted before the view is called, so a landing reported from within that call is still
    // matched. Each flight has to report back through card_flight_done, or state_play would wait
    // for good.
    ++t_.cardFlightsOut;
    t_.look.shoeCardShown = false; // the flying card leaves from the mouth; the next shows when it has passed
    view_.flyCard(flight);
}

void BlackjackRules::fly_chips(const ChipFlight& flight) {
    ++t_.chipFlightsOut;
    view_.flyChips(flight);
}

void BlackjackRules::card_flight_done() {
    if (t_.cardFlightsOut > 0)
        --t_.cardFlightsOut;
}

void BlackjackRules::chip_flight_done() {
    // An extra report must not take the counter below 0, because state_settlement ends the game
    // only when it is exactly 0.
    if (t_.chipFlightsOut > 0)
        --t_.chipFlightsOut;
}

void BlackjackRules::set_button(int tag, ButtonMode mode, bool enabled) {
    ButtonLook& button = t_.look.buttons[tag];
    button.mode = mode;
    // The mode changes at once, even under an open popup, but the enabled state goes through a
    // helper that is given the saved state and the popup flag as well.
    set_button_enabled(button, t_.savedEnabled[tag], t_.popupOpen, enabled);
}

// Includes both ends and relies on the tags between them being consecutive.
void BlackjackRules::set_buttons(int first, int last, ButtonMode mode, bool enabled) {
    for (int tag = first; tag <= last; ++tag)
        set_button(tag, mode, enabled);
}

// There is one marker of each kind, so showing it for another hand moves it there.
void BlackjackRules::show_marker(Marker marker, int seat, int hand) {
    MarkerLook& look = t_.look.markers[static_cast<int>(marker)];
    look.shown = true;
    look.seat = static_cast<std::int8_t>(seat);
    look.hand = static_cast<std::int8_t>(hand);
}

void BlackjackRules::hide_marker(Marker marker) {
    t_.look.markers[static_cast<int>(marker)].shown = false;
}

bool BlackjackRules::marker_shown(Marker marker) const {
    return t_.look.markers[static_cast<int>(marker)].shown;
}

void BlackjackRules::set_hand_label(int seat, int hand, const char* text) {
    char* label = seat == kDealerSeat ? t_.look.dealerLabel : t_.look.handLabel[seat][hand];
    std::strncpy(label, text, kLabelSize - 1);
    // strncpy writes no terminator when the text fills the space it is given, so the last byte is
    // set by hand.
    label[kLabelSize - 1] = '\0';
}

std::int32_t BlackjackRules::stake_sum(int seat) const {
    return t_.bet[seat][0] + t_.bet[seat][1] + t_.bet[seat][2];
}

// Adds the insurance to the three hands: 100, 100 and 0 with 50 insured show 250.
void BlackjackRules::refresh_stake_label(int seat) {
    t_.look.stakeLabel[seat] = stake_sum(seat) + t_.insurance[seat];
}

void BlackjackRules::reset_betChip_btn(bool enable) {
    t_.rackEnabled = enable;
    view_.enableChipRack(enable);
}

std::int8_t BlackjackRules::count_hand(int seat, int hand, int count, bool resolve, char* text) const {
    return get_card_num(t_, seat, hand, count, resolve, text);
}

// Used both for a new game and for emptying the view, so buttons, panels and the shoe card are
// left to the callers.
void BlackjackRules::clear_table_look() {
    BlackjackLook& look = t_.look;
    std::memset(look.handLabel, 0, sizeof look.handLabel);
    std::memset(look.dealerLabel, 0, sizeof look.dealerLabel);
    std::memset(look.anchorShown, 0, sizeof look.anchorShown);
    std::memset(look.stacks, 0, sizeof look.stacks);
    for (int s = 0; s < kSeatCount; ++s) {
        look.stakeLabel[s] = 0;
        look.result[s] = SeatResult::None;
    }
    for (MarkerLook& marker : look.markers)
        marker.shown = false;
    look.holeCardBack = false;
    look.holeRevealed = false;
}

void BlackjackRules::clear_bubbles() {
    for (std::int8_t& bubble : t_.look.bubble)
        bubble = 0;
}

void BlackjackRules::clear_hurry_words() {
    for (OtherPlayer& player : t_.others)
        player.clearHurryWord();
}

void BlackjackRules::open_popup(int type, bool closable) {
    view_.openPopup(type, closable);
}

void BlackjackRules::popup_opened() {
    hold_buttons_for_popup(t_.popupOpen, t_.look.buttons, t_.savedEnabled);
}

void BlackjackRules::popup_closed() {
    if (!t_.popupOpen)
        return;
    t_.popupOpen = false;
    // Class select and level-up have lower numbers, so closing a popup there restores nothing, and
    // the saved states wait for state_search.
    if (t_.gameState > 10)
        restore_button_states(t_.look.buttons, t_.savedEnabled);
}

void BlackjackRules::gameview_disable() {
    // With a popup open the states it saved are the ones to keep.
    if (!t_.popupOpen)
        save_button_states(t_.look.buttons, t_.savedEnabled);
    if (ex_cPopupType != 0)
        view_.closePopup();
    BlackjackLook& look = t_.look;
    for (bool& shown : look.panelShown)
        shown = false;
    look.turnPointerSeat = -1;
    look.circleGuide = false;
    look.betPointer = false;
    look.fingerShown = false;
    look.dealPulse = false;
    // Wiped only after the states were saved and the popup closed: an earlier wipe would save
    // hidden buttons, and popup_closed can write the saved states back.
    for (ButtonLook& button : look.buttons)
        button = ButtonLook{};
    clear_table_look();
    clear_bubbles();
    view_.removeAllCards();
    look.menuEnabled = false;
    view_.setTopMenuEnabled(false);
}
