/*
 * Checks how a table's buttons are switched off under a popup and get their own states back.
 * Holding saves the states and disables the buttons, changes made meanwhile go to the saved copy,
 * and restoring writes that copy back. The helpers work on the caller's arrays and flag.
 */
#include "table/popup_buttons.h"

#include <gtest/gtest.h>

namespace {

struct Button {
    bool enabled = false;
};

struct Table {
    // Mixed states, so that a restore turning everything on or off would fail.
    Button buttons[3] = {{true}, {false}, {true}};
    bool saved[3] = {};
    bool popupOpen = false;

    bool enabled(int tag) const { return buttons[tag].enabled; }
};

TEST(PopupButtonsTest, APopupDisablesEveryButtonAndTheStatesComeBackAfterIt) {
    Table t;
    hold_buttons_for_popup(t.popupOpen, t.buttons, t.saved);
    EXPECT_TRUE(t.popupOpen);
    for (int tag = 0; tag < 3; ++tag)
        EXPECT_FALSE(t.enabled(tag)) << tag;

    restore_button_states(t.buttons, t.saved);
    EXPECT_TRUE(t.enabled(0));
    EXPECT_FALSE(t.enabled(1));
    EXPECT_TRUE(t.enabled(2));
}

TEST(PopupButtonsTest, APopupOverAPopupKeepsTheStatesTheFirstSaved) {
    Table t;
    hold_buttons_for_popup(t.popupOpen, t.buttons, t.saved);
    // The open flag is already set, so the saved states stay on, off, on.
    hold_buttons_for_popup(t.popupOpen, t.buttons, t.saved); // would save all disabled
    restore_button_states(t.buttons, t.saved);
    EXPECT_TRUE(t.enabled(0));
    EXPECT_TRUE(t.enabled(2));
}

TEST(PopupButtonsTest, AChangeWhileAPopupIsOpenWaitsForItToClose) {
    Table t;
    hold_buttons_for_popup(t.popupOpen, t.buttons, t.saved);
    // The two changes turn the saved states from on, off, on into on, on, off.
    set_button_enabled(t.buttons[1], t.saved[1], t.popupOpen, true);
    set_button_enabled(t.buttons[2], t.saved[2], t.popupOpen, false);
    EXPECT_FALSE(t.enabled(1));
    restore_button_states(t.buttons, t.saved);
    EXPECT_TRUE(t.enabled(1));
    EXPECT_FALSE(t.enabled(2));

    // Restoring is not given the flag, so the caller clears it.
    t.popupOpen = false;
    set_button_enabled(t.buttons[0], t.saved[0], t.popupOpen, false);
    EXPECT_FALSE(t.enabled(0)); // at once without a popup
}

TEST(PopupButtonsTest, SavedStatesAreASnapshot) {
    Table t;
    save_button_states(t.buttons, t.saved);
    // Flipping the live buttons must not reach the saved copy.
    t.buttons[0].enabled = false;
    t.buttons[1].enabled = true;
    restore_button_states(t.buttons, t.saved);
    EXPECT_TRUE(t.enabled(0));
    EXPECT_FALSE(t.enabled(1));
}

} // namespace
