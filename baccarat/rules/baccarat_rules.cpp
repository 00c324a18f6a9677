/*
 * Supplies the helpers that the dealing and settlement code share. Chip flights are counted out by
 * fly_chips and back in by chip_flight_done. Button changes go through set_button, which hands on
 * the saved states and the popup flag, so they work together with the holding and restoring done
 * when a popup opens and closes.
 */
#include "baccarat/rules/baccarat_rules.h"

#include "state/player_state.h"
#include "table/popup_buttons.h"

#include <cstring>

BaccaratRules::BaccaratRules(BaccaratView& view) : view_(view) {
    // game_init clears only tie and amount in a record, so the seat number set here stays valid
    // from coup to coup.
    for (int s = 0; s < kBacSeatCount; ++s)
        t_.record[s].seat = static_cast<std::int8_t>(s);
}

std::int8_t BaccaratRules::coup_card(int k) const {
    // The index wraps: a coup that starts on the last shoe position takes its second card from
    // position 0.
    return t_.shoe[(t_.dealStart + k) % kBacShoeSize];
}

std::int64_t BaccaratRules::seat_bets(int seat) const {
    return t_.bet[seat][ZONE_PLAYER] + t_.bet[seat][ZONE_BANKER] + t_.bet[seat][ZONE_TIE];
}

std::int64_t BaccaratRules::user_bets() const {
    return seat_bets(kBacUserSeat);
}

void BaccaratRules::fly_chips(const BaccaratChipFlight& flight) {
    ++t_.chipFlightsOut;
    view_.flyChips(flight);
}

void BaccaratRules::chip_flight_done() {
    if (t_.chipFlightsOut > 0)
        --t_.chipFlightsOut;
}

void BaccaratRules::set_button(int tag, BacButtonMode mode, bool enabled) {
    BacButtonLook& button = t_.look.buttons[tag];
    button.mode = mode;
    set_button_enabled(button, t_.savedEnabled[tag], t_.popupOpen, enabled);
}

void BaccaratRules::reset_betChip_btn(bool enable) {
    t_.rackEnabled = enable;
    view_.enableChipRack(enable);
}

void BaccaratRules::refresh_bet_label(int seat) {
    t_.look.betLabel[seat] = seat_bets(seat);
}

void BaccaratRules::clear_table_look() {
    BaccaratLook& look = t_.look;
    std::memset(look.stacks, 0, sizeof look.stacks);
    std::memset(look.betLabel, 0, sizeof look.betLabel);
    look.cardsShown = 0;
    look.totalsShown = false;
    look.winnerShown = WIN_NONE;
    for (bool& marker : look.zoneMarker)
        marker = false;
}

void BaccaratRules::clear_bubbles() {
    for (std::int8_t& bubble : t_.look.bubble)
        bubble = 0;
}

void BaccaratRules::popup_opened() {
    hold_buttons_for_popup(t_.popupOpen, t_.look.buttons, t_.savedEnabled);
}

void BaccaratRules::popup_closed() {
    // A closing reported with no popup open must not put old saved states back on the buttons.
    if (!t_.popupOpen)
        return;
    t_.popupOpen = false;
    if (t_.gameState > 10)
        restore_button_states(t_.look.buttons, t_.savedEnabled);
}

void BaccaratRules::gameview_disable() {
    // With a popup open the states it saved are the ones to keep.
    if (!t_.popupOpen)
        save_button_states(t_.look.buttons, t_.savedEnabled);
    // This comes before the buttons are switched off, because the report of the closing can
    // restore their saved states and the loop below has to have the last word.
    if (ex_cPopupType != 0)
        view_.closePopup();
    BaccaratLook& look = t_.look;
    for (bool& shown : look.panelShown)
        shown = false;
    clear_table_look();
    clear_bubbles();
    look.fingerShown = false;
    look.dealPulse = false;
    for (BacButtonLook& button : look.buttons)
        button = BacButtonLook{BacButtonMode::Inactive, false};
    look.menuEnabled = false;
    view_.setTopMenuEnabled(false);
}
