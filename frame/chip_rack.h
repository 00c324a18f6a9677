#pragma once

#include "engine/input.h"
#include "engine/types.h"

#include <array>
#include <functional>

namespace eng {
class Label;
class Node;
class Sprite;
class UIButton;
} // namespace eng

// The five chips of the player's grade and chip row that a table offers, and which one is selected.
// The card tables show them as buttons along the bottom, roulette as plain pictures it drags from, the slot
// machine and video poker keep only the selection and its caption.
class ChipRack {
public:
    enum class Kind {
        Buttons, // baccarat, blackjack
        Sprites, // roulette: the table handles the touches itself
        None,    // slot machine, video poker
    };
    using TouchHandler = std::function<void(eng::UIButton* sender, eng::TouchPhase phase)>;

    // The layer the rack's pictures join and the places it needs (centre x, bottom and left edges).
    void attach(eng::Node* layer, float cx, float bottom, float left);
    void setKind(Kind kind) { m_kind = kind; }
    Kind kind() const { return m_kind; }
    void setZOrder(int z) { m_z = z; }
    // The table's own selection ring and caption label (either may be absent).
    void setRing(eng::Sprite* ring) { m_ring = ring; }
    void setCaption(eng::Label* caption) { m_caption = caption; }
    // Who hears the chip buttons' touches; by default cb_chipbtn_touched. Blackjack also routes its betting
    // circle through its own handler and passes chip touches on.
    void setTouchHandler(TouchHandler handler) { m_touchHandler = std::move(handler); }

    int selected() const { return m_selected; }
    void setSelected(int position) { m_selected = position; }
    // The value of the selected chip in the current grade and row.
    long long selectedValue() const;
    // Position i of the rack (nullptr before it is built or without a rack).
    eng::Node* chip(int i) const { return m_chips[static_cast<std::size_t>(i)]; }
    // Where chip i lies: (cx - 180 + 90 i, bottom + 110).
    eng::Vec2 chipPosition(int i) const;

    // Builds the rack for the current grade and row, or only shows it when it is already built for them.
    void setBettingChip();
    // enable: the rack takes touches, unaffordable chips turn grey and the selection slides down past them;
    // otherwise the whole rack is grey and disabled.
    void reset_betChip_btn(bool enable);
    // A chip button's touch: on release inside it and with no popup open, that chip is selected.
    void cb_chipbtn_touched(eng::UIButton* sender, eng::TouchPhase phase);
    // The selected chip's short value beside "Bet".
    void view_selectbetChipTxt();
    // Selects chip `position` as a tap on it does (sound, ring, caption).
    void selectChip(int position);

private:
    void removeChips();
    void moveRing();

    eng::Node* m_layer = nullptr;
    float m_cx = 240;
    float m_bottom = 0;
    float m_left = 0;
    Kind m_kind = Kind::Buttons;
    int m_z = 8;
    int m_selected = 2;
    std::array<eng::Node*, 5> m_chips{};
    std::array<eng::Color3B, 5> m_firstColors{};
    eng::Sprite* m_ring = nullptr;
    eng::Label* m_caption = nullptr;
    TouchHandler m_touchHandler;
};
