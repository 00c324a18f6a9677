/*
 * Brings the roulette screen into line with the rules' state and turns touches into calls on the
 * rules. A touch is sorted when it begins into a history strip tap, an information button press or
 * a chip drag; moves and the release then follow that choice. The touch handlers change the rules
 * first and call syncLook afterwards, which copies the resulting look onto the buttons, history,
 * guide, popup and total. The dragged chip's picture is the exception: the handlers place it
 * themselves, and syncLook hides or removes it.
 */
#include "roulette/scene/roulette_layer.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/chip_rack_rule.h"
#include "frame/chip_stack_plan.h"
#include "frame/comma_number.h"
#include "frame/popup_rules.h"
#include "frame/table_look.h"
#include "roulette/scene/roulette_table.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <string>

namespace {

// Above the table, rack and buttons, but below the finger guide and the information popup.
constexpr int kDragChipZ = 30;
constexpr float kDragLift = 80; // the dragged chip floats this far above the finger

// The "Small%s.webp" chip picture of a chip value; empty for a value no chip has.
std::string chipPicture(long long value) {
    // Values are matched exactly, so callers must be ready for an empty name and leave the sprite
    // alone.
    for (const ChipStackDenomination& d : kChipStackDenominations)
        if (d.value == value)
            return std::string("Small") + d.name + ".webp";
    return {};
}

} // namespace

void RouletteLayer::syncLook() {
    if (isLeaving())
        return;
    syncButtons();
    syncHistory();
    syncGuide();
    const RouletteLook& look = m_rules.game().look;
    m_infoButton->setVisible(look.infoButtonShown);
    // Acts on a change alone. The dimmer also serves the frame's popups, so it is left as it is
    // while one of them is open.
    if (m_infoPopup->isVisible() != look.infoPopupShown) {
        m_infoPopup->setVisible(look.infoPopupShown);
        if (ex_cPopupType == kPopupNone)
            m_dimmer->setVisible(look.infoPopupShown);
    }
    showTotalPlate(m_totalLabel, commaNumber(look.totalShown), kTotalLabelX);
    if (m_dragChip && look.dragChip < 0)
        m_dragChip->setVisible(false);
    // A finished drag merely hides the picture so the same chip can reuse it; it is dropped once
    // the rules no longer remember a last chip.
    if (m_dragChip && m_rules.game().lastChipIndex == kRoNoChip)
        removeDraggedChip();
}

void RouletteLayer::syncButtons() {
    const RouletteLook& look = m_rules.game().look;
    for (int tag = 0; tag < kRouletteButtonCount; ++tag) {
        const RoButtonLook& button = look.buttons[tag];
        m_buttons[tag]->setVisible(button.mode == RoButtonMode::Active);
        m_buttons[tag]->setEnabled(button.enabled);
        if (m_greyButtons[tag])
            m_greyButtons[tag]->setVisible(button.mode == RoButtonMode::Inactive);
    }
    // The beat needs an Active button as well as the rules' flag, since in other modes the Spin
    // picture is hidden.
    syncButtonBeat(m_buttons[RO_BTN_SPIN], look.spinPulse && look.buttons[RO_BTN_SPIN].mode == RoButtonMode::Active,
                   m_spinPulsing);
}

void RouletteLayer::syncHistory() {
    const RouletteGame& g = m_rules.game();
    const bool open = g.look.historyOpen;
    for (int k = 0; k < kHistorySize; ++k) {
        eng::Label* label = m_historyLabels[static_cast<std::size_t>(k)];
        // Slots beyond the count may still hold a label from an earlier, longer history, so they
        // are hidden.
        if (k >= g.historyCount) {
            label->setVisible(false);
            continue;
        }
        const HistoryEntry& entry = g.history[k];
        setLabel(label, entry.text);
        // Rows of black, green and red results; a scrolling strip writes them a point higher.
        const int row = entry.colour == PocketColour::Black ? 0 : entry.colour == PocketColour::Green ? 1 : 2;
        // A red result, row 2, stands at 14 + 60 = 74 in a scrolled strip and at 73 otherwise;
        // black is at 14 in both.
        const float y = g.historyScrolled ? 14.0f + 30.0f * row : (row == 0 ? 14.0f : row == 1 ? 43.0f : 73.0f);
        label->setPositionY(y);
        const bool newest = k == g.historyCount - 1;
        // The newest result blinks while the strip is open.
        label->setVisible(!newest || !open || g.tick % 10 < 5);
    }
}

void RouletteLayer::syncGuide() {
    const RouletteLook& look = m_rules.game().look;
    if (!look.guidePresent) {
        // Clearing the members along with the sprites makes later passes skip them instead of
        // touching removed nodes.
        for (eng::Sprite** piece : {&m_guideFinger, &m_guideChip}) {
            if (*piece)
                (*piece)->removeFromParent(); // gone for good after the first pick-up
            *piece = nullptr;
        }
        return;
    }
    // m_guideLooping keeps repeated syncs from starting a second endless loop on the same finger.
    if (look.guideRunning && !m_guideLooping && m_guideFinger)
        startGuideLoop();
}

void RouletteLayer::startGuideLoop() {
    using namespace eng;
    m_guideLooping = true;
    const std::string picture = chipPicture(current_chip(2));
    if (!picture.empty())
        m_guideChip->setSpriteFrame(picture);
    const Vec2 middle = m_chipRack.chipPosition(2);
    const Vec2 boardSpot{left() + 201, bottom() + 308};
    const Vec2 fingerOnBoard{left() + 201, bottom() + 179};
    // One pass lasts 1.1 s. The chip's own 0.1 s wait and 0.4 s move match the finger's, so both
    // set off at 0.4 s and arrive at 0.8 s. The finger shrinks to 1.0 as if pressing and grows
    // back to 1.2, the scale the next pass starts from. The chip stays on the board until that
    // pass hides it.
    m_guideFinger->runAction(repeatForever(
        sequence(delayTime(0.1f), callFunc([this, middle] {
                     m_guideFinger->setPosition(middle + Vec2{0, -40});
                     m_guideFinger->setVisible(true);
                     m_guideChip->setPosition(middle + Vec2{0, 130});
                     m_guideChip->setVisible(false);
                 }),
                 scaleTo(0.2f, 1.0f), callFunc([this, boardSpot] {
                     m_guideChip->setVisible(true);
                     m_guideChip->runAction(sequence(delayTime(0.1f), moveTo(0.4f, boardSpot)));
                 }),
                 delayTime(0.1f), moveTo(0.4f, fingerOnBoard), scaleTo(0.2f, 1.2f), hide(), delayTime(0.1f))));
}

void RouletteLayer::showDraggedChip(int chip, eng::Vec2 finger) {
    // The same chip picked again reuses its picture; another chip gets a new one.
    if (!m_dragChip || m_dragChipIndex != chip) {
        removeDraggedChip();
        const std::string picture = chipPicture(current_chip(chip));
        if (picture.empty())
            return;
        m_dragChip = eng::Sprite::createWithSpriteFrameName(picture);
        m_dragChip->setName(picture);
        m_dragChip->setScale(0.5f);
        addChild(m_dragChip, kDragChipZ);
        m_dragChipIndex = chip;
    }
    // The lift is for the eye: drag_to and drop_at receive the finger's own position.
    m_dragChip->setPosition(finger + eng::Vec2{0, kDragLift});
    m_dragChip->setVisible(true);
}

void RouletteLayer::removeDraggedChip() {
    if (m_dragChip)
        m_dragChip->removeFromParent();
    m_dragChip = nullptr;
    m_dragChipIndex = -1;
}

// Returns whether the layer takes the touch. The tests run in a fixed order: strip, information
// button, then rack. An open strip reaches up to 297 and so covers the button's area of 210 to
// 250; testing the strip first gives it that touch.
bool RouletteLayer::onTouchBegan(const eng::Touch& touch) {
    const RouletteGame& g = m_rules.game();
    if (isLeaving() || ex_cPopupType != kPopupNone || g.gameState < RO_STATE_BETTING)
        return false;
    const eng::Vec2 p = touch.location;
    // Cleared at each accepted start so that a mark left from an earlier touch cannot turn this
    // release into a strip tap.
    m_stripTouch = false;
    const float stripTop = bottom() + (g.look.historyOpen ? 297.0f : 210.0f);
    if (g.gameState != RO_STATE_HISTORY && p.x - left() > 0 && p.x - left() < m_visibleSize.width &&
        p.y > bottom() + 188 && p.y < stripTop) {
        m_stripTouch = true;
        return true;
    }
    if (m_infoButton->isVisible() && p.x > left() + 10 && p.x < left() + 70 && p.y > bottom() + 210 &&
        p.y < bottom() + 250) {
        m_rules.info_touched();
        syncLook();
        return true;
    }
    if (g.gameState == RO_STATE_BETTING && g.bettingOpen) {
        const int chip = rackChipAt(cx(), bottom(), p.x, p.y);
        // A negative chip means the finger is on no rack position. The rules may also refuse the
        // chip, and then no picture appears.
        if (chip >= 0 && m_rules.pick_up(chip)) {
            showDraggedChip(chip, p);
            syncLook();
            return true;
        }
        syncLook();
    }
    return false;
}

void RouletteLayer::onTouchMoved(const eng::Touch& touch) {
    // Strip and information touches have no chip in hand, so their moves end here.
    if (isLeaving() || m_rules.game().look.dragChip < 0 || !m_dragChip)
        return;
    m_dragChip->setPosition(touch.location + eng::Vec2{0, kDragLift});
    m_rules.drag_to(touch.location.x, touch.location.y);
}

void RouletteLayer::onTouchEnded(const eng::Touch& touch) {
    if (isLeaving())
        return;
    const eng::Vec2 p = touch.location;
    m_rules.touch_ended();
    if (m_stripTouch) {
        m_stripTouch = false;
        const RouletteGame& g = m_rules.game();
        // The strip answers to a tap, so the release must also lie inside it. Its height is read
        // again, as it depends on whether the strip is open now.
        const bool inTab = p.x - left() > 0 && p.x - left() < m_visibleSize.width && p.y > bottom() + 188;
        if (inTab && p.y < bottom() + (g.look.historyOpen ? 297.0f : 210.0f))
            m_rules.history_touched();
    } else if (m_rules.game().look.dragChip >= 0) {
        // Hidden before the drop, so the picture under the finger is gone when the rules place the
        // chip or send it back.
        if (m_dragChip)
            m_dragChip->setVisible(false);
        m_rules.drop_at(p.x, p.y);
    }
    syncLook();
}

void RouletteLayer::onTouchCancelled(const eng::Touch& touch) {
    (void)touch;
    m_stripTouch = false;
    m_rules.touch_ended();
    if (!isLeaving() && m_rules.game().look.dragChip >= 0) {
        if (m_dragChip)
            m_dragChip->setVisible(false);
        m_rules.drop_at(-1, -1); // nowhere: the chip goes back to the rack
    }
    syncLook();
}
