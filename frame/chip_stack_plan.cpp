/*
 * Splits an amount greedily into chips from the largest denomination down, and names their small
 * sprite frames.
 */
#include "frame/chip_stack_plan.h"

// 1705 gives 1K, 500 and two 100s at heights 0 to 3; the last 5 is dropped, and amounts below 10
// give an empty plan.
std::vector<StackChip> planChipStack(long long amount) {
    std::vector<StackChip> chips;
    long long remaining = amount;
    for (int d = 0; d < static_cast<int>(kChipStackDenominations.size()); ++d) {
        const long long value = kChipStackDenominations[static_cast<std::size_t>(d)].value;
        if (remaining < value)
            continue;
        const long long count = remaining / value;
        remaining -= count * value;
        for (long long i = 0; i < count; ++i) {
            if (static_cast<int>(chips.size()) >= kMaxStackChips)
                return chips;
            chips.push_back({d, static_cast<int>(chips.size()), i == 0});
        }
    }
    return chips;
}

std::string stackChipFrameName(int denomination) {
    return std::string("Small") + kChipStackDenominations[static_cast<std::size_t>(denomination)].name + ".webp";
}
