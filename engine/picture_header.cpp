/*
 * Reads a picture's width and height from the first bytes of a PNG or WebP file, without touching
 * pixel data. The container's marks are checked first, then the chunk at offset 12 decides where
 * the size lies and how it is packed.
 */
#include "engine/picture_header.h"

#include <cstring>

namespace eng {

namespace {

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t littleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | p[i];
    }
    return value;
}

bool startsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* text) {
    const std::size_t n = std::strlen(text);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, text, n) == 0;
}

std::optional<PictureSize> sized(std::uint32_t width, std::uint32_t height) {
    // Both sides must be nonzero and fit an int, so the casts below cannot go negative.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        return std::nullopt;
    }
    return PictureSize{int(width), int(height)};
}

} // namespace

std::optional<PictureSize> picture_header_size(const std::vector<std::uint8_t>& bytes) {
    const std::uint8_t* p = bytes.data();
    // The length test comes before the reads at 16 to 23.
    if (startsWith(bytes, 0, "\x89PNG\r\n\x1a\n") && startsWith(bytes, 12, "IHDR") && bytes.size() >= 24) {
        return sized(bigEndian32(p + 16), bigEndian32(p + 20));
    }
    if (!startsWith(bytes, 0, "RIFF") || !startsWith(bytes, 8, "WEBP")) {
        return std::nullopt;
    }
    // The top two bits of each 16-bit field are not size, hence the mask.
    if (startsWith(bytes, 12, "VP8 ") && bytes.size() >= 30 && p[23] == 0x9d && p[24] == 0x01 && p[25] == 0x2a) {
        return sized(littleEndian(p + 26, 2) & 0x3fff, littleEndian(p + 28, 2) & 0x3fff);
    }
    if (startsWith(bytes, 12, "VP8L") && bytes.size() >= 25 && p[20] == 0x2f) {
        // Two 14-bit fields, each holding size minus one: 802915 is 99 + (49 << 14), giving 100 x
        // 50.
        const std::uint32_t bits = littleEndian(p + 21, 4);
        return sized((bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1);
    }
    if (startsWith(bytes, 12, "VP8X") && bytes.size() >= 30) {
        return sized(littleEndian(p + 24, 3) + 1, littleEndian(p + 27, 3) + 1);
    }
    return std::nullopt;
}

} // namespace eng
