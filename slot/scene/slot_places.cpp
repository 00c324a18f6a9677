/*
 * Turns the visible area's centre and edges into positions for highlights, markers and win lines.
 * For markers and win lines an x is chosen first, then lineY gives the line's height there, so
 * both follow the rows in kLineRows.
 */
#include "slot/scene/slot_places.h"

#include "slot/rules/slot_reels.h"

namespace {

constexpr eng::Vec2 kHighlights[kSymbolCount] = {{-105, 214.5f},  {110, 213},     {-102.5f, 169},
                                                 {97.5f, 163.5f}, {-112, 118.5f}, {100.5f, 117}};
constexpr float kRowStep = 74;

} // namespace

eng::Vec2 SlotPlaces::highlight(int index) const {
    return c_ + kHighlights[index];
}

float SlotPlaces::rowY(int row) const {
    const float middle = c_.y - 69;
    if (row == ROW_TOP)
        return middle + kRowStep;
    if (row == ROW_BOTTOM)
        return middle - kRowStep;
    // Any row other than top or bottom counts as the middle.
    return middle;
}

float SlotPlaces::markerX(int place) const {
    switch (place) {
        case 0:
            return left_ + 44.5f;
        case 1:
            return c_.x - 65;
        case 2:
            return c_.x + 66;
        default:
            return right_ - 43.5f;
    }
}

eng::Vec2 SlotPlaces::marker(int lineIndex, int place) const {
    const float x = markerX(place);
    return {x, lineY(lineIndex, x)};
}

eng::Vec2 SlotPlaces::winLine(int lineIndex) const {
    const float x = (markerX(0) + markerX(3)) / 2;
    return {x, lineY(lineIndex, x)};
}

float SlotPlaces::lineY(int lineIndex, float x) const {
    // A line runs through the centres of its three symbols: flat along a row, a straight slope on a diagonal.
    const float first = rowY(kLineRows[lineIndex][0]);
    const float last = rowY(kLineRows[lineIndex][kReelCount - 1]);
    const float x0 = window(0).x;
    const float x2 = window(kReelCount - 1).x;
    // The fraction is 0 at the first reel's centre and 1 at the last; beyond them the slope runs
    // on. For a line from top to bottom, x = centre - 65 gives 66 / 262, so the marker sits about
    // 37 above the middle row.
    return first + (last - first) * (x - x0) / (x2 - x0);
}
