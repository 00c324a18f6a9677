/*
 * Decides which buttons, popups and strips the table shows and whether they can be used. The
 * methods read the shared RouletteGame and write the outcome to its look, calling the view for the
 * rack, the top menu and the strip's slide. While a popup is open, button changes go through
 * savedEnabled as well, and popup_closed restores from there.
 */
#include "roulette/rules/roulette_rules.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "table/popup_buttons.h"

// Keeps a reference, so the view must outlive this object.
RouletteRules::RouletteRules(RouletteView& view) : view_(view) {}

// Summed afresh from the board in 64 bits, so 154 stakes of 32 bits cannot overflow it.
std::int64_t RouletteRules::board_total() const {
    std::int64_t sum = 0;
    for (std::int32_t bet : g_.bets)
        sum += bet;
    return sum;
}

// Uses the default centre 240 and origin 0 of get_ChipPosIdx.
std::int16_t RouletteRules::spot_under(float x, float y) const {
    return get_ChipPosIdx(x, y);
}

void RouletteRules::set_button(int tag, RoButtonMode mode, bool enabled) {
    RoButtonLook& button = g_.look.buttons[tag];
    button.mode = mode;
    set_button_enabled(button, g_.savedEnabled[tag], g_.popupOpen, enabled);
}

void RouletteRules::set_bet_buttons(bool usable) {
    const RoButtonMode mode = usable ? RoButtonMode::Active : RoButtonMode::Inactive;
    set_button(RO_BTN_REBET, mode, usable);
    set_button(RO_BTN_SPIN, mode, usable);
    // Making the buttons unusable also ends the spin pulse; making them usable does not start it.
    if (!usable) {
        g_.look.spinPulse = false;
        g_.pulseCounter = kRoPulseOff;
    }
}

void RouletteRules::show_auto_picture() {
    // The two pictures share one usable state; switching shows the other picture with it.
    const bool* enabled = g_.popupOpen ? g_.savedEnabled : nullptr;
    // Under an open popup the saved flags are the ones popup_closed will restore, so the usable
    // state is read from them.
    const bool usable = enabled ? enabled[RO_BTN_AUTO_ON] || enabled[RO_BTN_AUTO_OFF]
                                : g_.look.buttons[RO_BTN_AUTO_ON].enabled || g_.look.buttons[RO_BTN_AUTO_OFF].enabled;
    set_auto_buttons(usable);
}

// One picture is active and the other hidden, yet both get the same flag, so a later switch of
// autoMode can carry it over.
void RouletteRules::set_auto_buttons(bool usable) {
    g_.look.buttons[RO_BTN_AUTO_ON].mode = g_.autoMode ? RoButtonMode::Active : RoButtonMode::Hidden;
    g_.look.buttons[RO_BTN_AUTO_OFF].mode = g_.autoMode ? RoButtonMode::Hidden : RoButtonMode::Active;
    for (int tag : {RO_BTN_AUTO_ON, RO_BTN_AUTO_OFF})
        set_button_enabled(g_.look.buttons[tag], g_.savedEnabled[tag], g_.popupOpen, usable);
}

void RouletteRules::refresh_rack() {
    view_.enableChipRack(g_.gameState == RO_STATE_BETTING && g_.bettingOpen);
}

void RouletteRules::popup_opened() {
    hold_buttons_for_popup(g_.popupOpen, g_.look.buttons, g_.savedEnabled);
}

void RouletteRules::popup_closed() {
    if (!g_.popupOpen)
        return;
    g_.popupOpen = false;
    // In class select (1) and level up (3) the popup flag is cleared but the menu and buttons stay
    // as they are.
    if (g_.gameState >= RO_STATE_BETTING) {
        g_.look.menuEnabled = true;
        view_.setTopMenuEnabled(true);
        restore_button_states(g_.look.buttons, g_.savedEnabled);
    }
}

void RouletteRules::info_touched() {
    if (g_.leaving || !g_.look.infoButtonShown || g_.gameState < RO_STATE_BETTING)
        return;
    g_.look.infoPopupShown = true;
}

void RouletteRules::touch_ended() {
    g_.look.infoPopupShown = false;
}

void RouletteRules::history_touched() {
    if (g_.leaving || g_.gameState == RO_STATE_HISTORY)
        return;
    g_.look.historyOpen = !g_.look.historyOpen;
    // Cleared as soon as the strip starts to open, but set again only when a closing slide has
    // ended, in cb_historyMove_done.
    if (g_.look.historyOpen)
        g_.historyCollapsed = false;
    view_.move_history(g_.look.historyOpen);
}

void RouletteRules::close_history_strip() {
    if (!g_.look.historyOpen)
        return;
    g_.look.historyOpen = false;
    view_.move_history(false);
}

void RouletteRules::cb_historyMove_done() {
    if (g_.gameState != RO_STATE_HISTORY)
        g_.historyCollapsed = !g_.look.historyOpen;
}
