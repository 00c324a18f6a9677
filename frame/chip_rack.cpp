/*
 * Builds the rack's chips on the layer given to attach, tints them by what the balance can pay and
 * keeps the selection. setBettingChip must have built the chips before reset_betChip_btn has any
 * effect; the latter takes the greys and a possibly lower selection from rackLook. By default a
 * tap goes through cb_chipbtn_touched to selectChip, which moves the ring and rewrites the
 * caption. m_selected is an index, not an amount: its value is asked from current_chip each time
 * it is needed.
 */
#include "frame/chip_rack.h"

#include "app/sound.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/chip_pictures.h"
#include "frame/chip_rack_rule.h"
#include "state/grades.h"
#include "state/player_state.h"

void ChipRack::attach(eng::Node* layer, float cx, float bottom, float left) {
    m_layer = layer;
    m_cx = cx;
    m_bottom = bottom;
    m_left = left;
}

long long ChipRack::selectedValue() const {
    return current_chip(m_selected);
}

// With m_cx at 240 the five chips lie at x 60, 150, 240, 330 and 420.
eng::Vec2 ChipRack::chipPosition(int i) const {
    return {m_cx - 180 + 90.0f * static_cast<float>(i), m_bottom + 110};
}

void ChipRack::removeChips() {
    for (eng::Node*& chip : m_chips) {
        if (chip)
            chip->removeFromParent();
        // chip refers to the slot in m_chips itself, so no pointer to a removed node is left
        // behind.
        chip = nullptr;
    }
}

void ChipRack::setBettingChip() {
    if (m_kind == Kind::None || !m_layer)
        return;
    // The ex_cTmp values stand for the set built last, so code that changes the grade or row must
    // leave them at the old values until this has run.
    const bool sameSet = current_grade() == ex_cTmpGradeOffset && current_chip_row() == ex_cTmpChipOffset;
    if (sameSet && m_chips[0]) {
        if (!m_chips[0]->isVisible())
            for (eng::Node* chip : m_chips)
                chip->setVisible(true);
        return;
    }

    removeChips();
    for (int i = 0; i < kRackChips; ++i) {
        const ChipPicture* picture = chipPictureFor(current_chip(i));
        const std::string frame = picture ? picture->frame : "";
        eng::Node* chip;
        if (m_kind == Kind::Buttons) {
            eng::UIButton* button = eng::UIButton::create(frame);
            // The ring marks the chosen chip; the chips themselves never grow under the finger.
            button->setPressedActionEnabled(false);
            button->addTouchEventListener([this](eng::UIButton* sender, eng::TouchPhase phase) {
                if (m_touchHandler)
                    m_touchHandler(sender, phase);
                else
                    cb_chipbtn_touched(sender, phase);
            });
            chip = button;
        } else {
            chip = eng::Sprite::createWithSpriteFrameName(frame);
        }
        // Taken while the chip is still untinted; reset_betChip_btn puts this colour back after
        // grey.
        m_firstColors[static_cast<std::size_t>(i)] = chip->getColor();
        chip->setPosition(chipPosition(i));
        // The tag is the rack index that cb_chipbtn_touched reads back.
        chip->setTag(i);
        m_layer->addChild(chip, m_z);
        m_chips[static_cast<std::size_t>(i)] = chip;
    }
}

void ChipRack::reset_betChip_btn(bool enable) {
    // Without built chips, as with Kind::None, the selection does not slide down either.
    if (!m_chips[0])
        return;
    if (!enable) {
        if (m_ring)
            m_ring->setVisible(false);
        for (eng::Node* chip : m_chips) {
            if (auto* button = dynamic_cast<eng::UIButton*>(chip))
                button->setEnabled(false);
            chip->setColor(eng::colors::Gray);
        }
        return;
    }

    if (m_ring)
        m_ring->setVisible(true);
    std::array<long long, kRackChips> values{};
    for (int i = 0; i < kRackChips; ++i)
        values[static_cast<std::size_t>(i)] = current_chip(i);
    const RackLook look = rackLook(values, ex_lMyMoney, m_selected);
    for (int i = kRackChips - 1; i >= 0; --i) {
        eng::Node* chip = m_chips[static_cast<std::size_t>(i)];
        // Grey only warns: an unaffordable chip stays selectable, the betting areas test the balance.
        if (auto* button = dynamic_cast<eng::UIButton*>(chip))
            button->setEnabled(true);
        chip->setColor(look.grey[static_cast<std::size_t>(i)] ? eng::colors::Gray
                                                              : m_firstColors[static_cast<std::size_t>(i)]);
    }
    m_selected = look.selected;
    moveRing();
}

void ChipRack::moveRing() {
    if (m_ring && m_selected >= 0 && m_selected < kRackChips)
        m_ring->setPosition(chipPosition(m_selected));
}

void ChipRack::cb_chipbtn_touched(eng::UIButton* sender, eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Ended || ex_cPopupType != 0)
        return;
    const int tag = sender->getTag();
    if (tag < 0 || tag >= kRackChips)
        return;
    selectChip(tag);
}

// position must be 0 to 4; cb_chipbtn_touched checks its tag first, other callers have to see to
// it themselves.
void ChipRack::selectChip(int position) {
    playEffect("snd/chip_select.ogg");
    m_selected = position;
    moveRing();
    view_selectbetChipTxt();
}

void ChipRack::view_selectbetChipTxt() {
    if (!m_caption)
        return;
    const ChipPicture* picture = chipPictureFor(selectedValue());
    if (!picture)
        return;
    m_caption->setString(picture->caption);
    // For the 1000 chip the offset is 30, which puts the caption at m_left + 112.
    m_caption->setPositionX(m_left + 82 + picture->captionOffset);
}
