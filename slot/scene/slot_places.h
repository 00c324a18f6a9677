#pragma once

#include "engine/types.h"
#include "slot/rules/slot_constants.h"

// Where everything lies on the slot machine, in design points, from the visible area's centre and edges.
class SlotPlaces {
public:
    SlotPlaces(eng::Vec2 centre, float left, float right, float bottom)
        : c_(centre), left_(left), right_(right), bottom_(bottom) {}

    eng::Vec2 machine() const { return {c_.x, c_.y - 62.5f}; }
    eng::Vec2 payTable() const { return {c_.x, c_.y + 167}; }
    // Pay-table highlight picture n (index n - 1).
    eng::Vec2 highlight(int index) const;
    // The centre of reel window 0..2.
    eng::Vec2 window(int reel) const { return {c_.x + 131.f * static_cast<float>(reel - 1), c_.y - 70}; }
    // The height of a row's centre: the middle row, and 74 above and below it.
    float rowY(int row) const;
    // Marker place 0..3 of line 1..5 (index line - 1): the machine's left edge, the two gaps between the
    // reels and its right edge, each on the line through its three symbols (a diagonal's lie between the rows).
    eng::Vec2 marker(int lineIndex, int place) const;
    // The centre of a line's win-line picture.
    eng::Vec2 winLine(int lineIndex) const;

    eng::Vec2 betPlus() const { return {c_.x - 158, bottom_ + 116}; }
    eng::Vec2 betMinus() const { return {c_.x - 158, bottom_ + 60}; }
    eng::Vec2 doubleButton() const { return {c_.x + 40, bottom_ + 88}; }
    eng::Vec2 spin() const { return {c_.x + 160, bottom_ + 88}; }
    eng::Vec2 autoSwitch() const { return {c_.x - 65, bottom_ + 88}; }
    eng::Vec2 betLabel() const { return {left_ + 82, bottom_ + 163}; }
    eng::Vec2 totalLabel() const { return {c_.x + 60, bottom_ + 163}; }

private:
    float markerX(int place) const;
    float lineY(int lineIndex, float x) const;

    eng::Vec2 c_;
    float left_;
    float right_;
    float bottom_;
};
