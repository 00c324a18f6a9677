/*
 * Decides which rack chips turn grey and where the selection lands, and finds the chip under a
 * touch.
 */
#include "frame/chip_rack_rule.h"

#include <cmath>

RackLook rackLook(const std::array<long long, kRackChips>& values, long long balance, int selected) {
    RackLook look;
    look.selected = selected;
    int sliding = selected;
    // Going downwards lets one pass carry the selection past several chips: with 100, 500, 1000,
    // 5000 and 10000, a balance of 700 and selected 3, it ends at 1.
    for (int i = kRackChips - 1; i >= 0; --i) {
        const bool unaffordable = balance < values[static_cast<std::size_t>(i)];
        look.grey[static_cast<std::size_t>(i)] = unaffordable;
        if (unaffordable && i == sliding)
            --sliding;
    }
    if (sliding >= 0)
        look.selected = sliding;
    return look;
}

int rackChipAt(float cx, float bottom, float x, float y) {
    for (int i = 0; i < kRackChips; ++i) {
        const float chipX = cx - 180 + 90.0f * static_cast<float>(i);
        if (std::fabs(x - chipX) <= 28 && std::fabs(y - (bottom + 112)) <= 30)
            return i;
    }
    return -1;
}
