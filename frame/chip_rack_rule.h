#pragma once

#include <array>

// The rack of five chips offered at a table: chips the balance cannot pay are tinted grey (a warning
// only, they stay selectable), and a selected chip that cannot be paid slides down to the highest one that
// can. When no chip at or below it can be paid the selection stays where it was.

inline constexpr int kRackChips = 5;

struct RackLook {
    std::array<bool, kRackChips> grey{};
    int selected = 0;
};

RackLook rackLook(const std::array<long long, kRackChips>& values, long long balance, int selected);

// Roulette drags its chips from plain pictures: a touch picks chip i when it begins within 28 points
// across and 30 points up or down of (cx - 180 + 90 i, bottom + 112). -1 when it hits none.
int rackChipAt(float cx, float bottom, float x, float y);
