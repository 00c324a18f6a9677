#pragma once

#include <array>
#include <string>
#include <vector>

// How an amount of chips lying on the table is drawn: the largest chips at the bottom, one chip picture per
// chip, each child 5 points above the previous one in the base chip's own coordinates.

struct ChipStackDenomination {
    long long value;
    const char* name; // sprite frame "Small<name>.webp" of the chip sheet
};

inline constexpr std::array<ChipStackDenomination, 17> kChipStackDenominations{{
    {1000000000, "1B"},
    {500000000, "500M"},
    {100000000, "100M"},
    {50000000, "50M"},
    {10000000, "10M"},
    {5000000, "5M"},
    {1000000, "1M"},
    {500000, "500K"},
    {100000, "100K"},
    {50000, "50K"},
    {10000, "10K"},
    {5000, "5K"},
    {1000, "1K"},
    {500, "500"},
    {100, "100"},
    {50, "50"},
    {10, "10"},
}};

// A stack of a huge amount would need billions of pictures; beyond this many chips the rest is not drawn
// (the pile is already far taller than the screen by then).
inline constexpr int kMaxStackChips = 200;

// Size of one chip picture and the scale of the whole stack.
inline constexpr float kStackChipWidth = 29;
inline constexpr float kStackChipHeight = 32;
inline constexpr float kStackScale = 0.6f;

struct StackChip {
    int denomination;     // index into kChipStackDenominations
    int height;           // 0 for the base chip, then 1, 2, ... for the children
    bool newDenomination; // first chip of its denomination: made from its frame; else a copy of the previous chip
};

std::vector<StackChip> planChipStack(long long amount);

// "Small1K.webp" and the like.
std::string stackChipFrameName(int denomination);

// Where the child at height h lies inside the base chip.
inline constexpr float stackChildX() {
    return 14.5f;
}
inline constexpr float stackChildY(int height) {
    return 16.0f + 5.0f * static_cast<float>(height);
}
