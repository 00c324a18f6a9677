#include "slot/scene/slotmachine_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/comma_number.h"
#include "state/player_state.h"

#include <string>

namespace {

constexpr int kSpinPulseTag = 77;
constexpr float kTotalFieldWidth = 108; // the value field of the "TOTAL" plate

void show(eng::Node* node, bool shown) {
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
    m_buttonMenu->setEnabled(ex_cPopupType == 0 && !isLvlUpShowing());
    eng::MenuItemImage* spin = m_buttons[SLOT_BTN_SPIN];
    const bool pulse = m.look.spinPulse && m.look.buttons[SLOT_BTN_SPIN] == SlotButtonMode::Live;
    if (pulse != m_spinPulsing) {
        m_spinPulsing = pulse;
        spin->stopActionByTag(kSpinPulseTag);
        spin->setScale(1);
        if (pulse) {
            eng::ActionPtr beat =
                eng::repeatForever(eng::sequence(eng::scaleBy(0.2f, 1.05f), eng::scaleBy(0.2f, 1 / 1.05f)));
            beat->setTag(kSpinPulseTag);
            spin->runAction(std::move(beat));
        }
    }
}

void SlotmachineLayer::syncMarkers() {
    const SlotLook& look = m_rules.machine().look;
    for (int line = 0; line < kLineCount; ++line) {
        for (int place = 0; place < 4; ++place) {
            show(m_litMarkers[line][place], look.markerLit[line]);
            show(m_doubledMarkers[line][place], look.markerDoubled[line]);
        }
        show(m_winLines[line], look.winLine[line]);
    }
    for (int n = 0; n < kSymbolCount; ++n)
        show(m_highlights[n], look.highlight[n]);
    show(m_lights[0], look.light == 0);
    show(m_lights[1], look.light != 0);
}

void SlotmachineLayer::syncLabels() {
    const std::string total = commaNumber(m_rules.machine().look.totalBet);
    if (m_totalLabel->getString() != total) {
        m_totalLabel->setScale(1);
        m_totalLabel->setString(total);
        const float width = m_totalLabel->getContentSize().width;
        m_totalLabel->setScale(width > kTotalFieldWidth ? kTotalFieldWidth / width : 1.f);
    }
}
