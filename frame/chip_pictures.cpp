/*
 * Looks up a chip's sprite frame, caption and caption offset by its exact value in a fixed table.
 */
#include "frame/chip_pictures.h"

#include <array>

namespace {

constexpr std::array<ChipPicture, 12> kChipPictures{{
    {100, "100.webp", "100", 14},
    {500, "500.webp", "500", 14},
    {1000, "1K.webp", "1K", 30},
    {5000, "5K.webp", "5K", 30},
    {10000, "10K.webp", "10K", 25},
    {50000, "50K.webp", "50K", 25},
    {100000, "100K.webp", "100K", 20},
    {500000, "500K.webp", "500K", 20},
    {1000000, "1M.webp", "1M", 31.5f},
    {5000000, "5M.webp", "5M", 31.5f},
    {10000000, "10M.webp", "10M", 26.5f},
    {100000000, "100M.webp", "100M", 21.5f},
}};

} // namespace

// The pointer leads into a static table, so it stays valid for the whole program and must not be
// freed.
const ChipPicture* chipPictureFor(long long value) {
    for (const ChipPicture& p : kChipPictures)
        if (p.value == value)
            return &p;
    return nullptr;
}
