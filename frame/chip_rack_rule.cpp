#include "frame/chip_rack_rule.h"

RackLook rackLook(const std::array<long long, kRackChips>& values, long long balance, int selected) {
    RackLook look;
    look.selected = selected;
    int sliding = selected;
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
