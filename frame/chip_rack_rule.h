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
