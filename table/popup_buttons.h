#pragma once

#include <cstddef>

// While a popup is open every button of a table stays disabled: the enabled state each button had, or is given
// meanwhile, waits in saved until the popup closes.

// Sets one button's enabled state; with a popup open the change waits in saved.
template <class Button> void set_button_enabled(Button& button, bool& saved, bool popupOpen, bool enabled) {
    if (popupOpen) {
        saved = enabled;
        button.enabled = false;
    } else {
        button.enabled = enabled;
    }
}

// Keeps every button's enabled state, to give it back later.
template <class Button, std::size_t N> void save_button_states(const Button (&buttons)[N], bool (&saved)[N]) {
    for (std::size_t tag = 0; tag < N; ++tag)
        saved[tag] = buttons[tag].enabled;
}

// Gives every button back the enabled state saved for it.
template <class Button, std::size_t N> void restore_button_states(Button (&buttons)[N], const bool (&saved)[N]) {
    for (std::size_t tag = 0; tag < N; ++tag)
        buttons[tag].enabled = saved[tag];
}

// A popup opened: every button's state is saved and the button disabled. A popup over a popup keeps the states
// saved by the first.
template <class Button, std::size_t N>
void hold_buttons_for_popup(bool& popupOpen, Button (&buttons)[N], bool (&saved)[N]) {
    if (popupOpen)
        return;
    save_button_states(buttons, saved);
    for (Button& button : buttons)
        button.enabled = false;
    popupOpen = true;
}
