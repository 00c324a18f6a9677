/*
 * Copies the rules' look onto the nodes built for the machine, one way only: nothing here changes
 * the rules. It runs after ticks, touches and reel stops, so each step can be repeated freely and
 * derives its result from the current look alone.
 */
#include "slot/scene/slotmachine_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/comma_number.h"
#include "frame/table_look.h"
#include "state/player_state.h"

#include <string>

namespace {

void show(eng::Node* node, bool shown) {
    // A null node is skipped, and a node already in the wanted state is left alone.
    if (node && node->isVisible() != shown)
        node->setVisible(shown);
}

} // namespace

void SlotmachineLayer::syncLook() {
    if (isLeaving())
        return;
    syncButtons();
    syncMarkers();
    syncLabels();
}

void SlotmachineLayer::syncButtons() {
    const SlotMachine& m = m_rules.machine();
    for (int tag = 0; tag < kSlotButtonCount; ++tag) {
        const SlotButtonMode mode = m.look.buttons[tag];
        show(m_buttons[tag], mode == SlotButtonMode::Live);
        show(m_greyButtons[tag], mode == SlotButtonMode::Grey);
        // Only a grey Bet+ or Double answers a touch (with the reason it cannot act).
        m_greyButtons[tag]->setEnabled(tag == SLOT_BTN_BET_PLUS || tag == SLOT_BTN_DOUBLE);
    }
    // A popup or the level-up display switches the whole menu off, whatever each button's own mode
    // says.
    m_buttonMenu->setEnabled(ex_cPopupType == 0 && !isLvlUpShowing());
    // The beat needs a live Spin button as well as the look's wish, and m_spinPulsing carries its
    // state from one call to the next.
    syncButtonBeat(m_buttons[SLOT_BTN_SPIN], m.look.spinPulse && m.look.buttons[SLOT_BTN_SPIN] == SlotButtonMode::Live,
                   m_spinPulsing);
}

void SlotmachineLayer::syncMarkers() {
    const SlotLook& look = m_rules.machine().look;
    for (int line = 0; line < kLineCount; ++line) {
        // All four markers of a line change together.
        for (int place = 0; place < 4; ++place) {
            show(m_litMarkers[line][place], look.markerLit[line]);
            show(m_doubledMarkers[line][place], look.markerDoubled[line]);
        }
        show(m_winLines[line], look.winLine[line]);
    }
    for (int n = 0; n < kSymbolCount; ++n)
        show(m_highlights[n], look.highlight[n]);
    // Any value other than 0 selects the second light.
    show(m_lights[0], look.light == 0);
    show(m_lights[1], look.light != 0);
}

void SlotmachineLayer::syncLabels() {
    showTotalPlate(m_totalLabel, commaNumber(m_rules.machine().look.totalBet));
}
