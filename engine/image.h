#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Pixels of a drawn frame, RGBA8, rows from top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace eng
