#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

// The size a PNG or WebP picture says it has, read from its header without decoding it: a picture announcing
// enormous dimensions is refused before its pixels are allocated, and one can be placed before it is decoded.
// Nothing for other bytes.
struct PictureSize {
    int width = 0;
    int height = 0;
};
std::optional<PictureSize> picture_header_size(const std::vector<std::uint8_t>& bytes);

} // namespace eng
