#pragma once

#include <string>

// The chip pictures of the shared chip sheet and the short captions of the chip values the rack offers.
struct ChipPicture {
    long long value;
    const char* frame;   // "1K.webp"
    const char* caption; // "1K"
    float captionOffset; // x of the caption right of the left edge + 82, so short and long captions line up
};

// nullptr for a value that is no chip of the chip table.
const ChipPicture* chipPictureFor(long long value);
