/*
 * Whole-number arithmetic on the design's ratio decides which side limits the area; the other side
 * is derived from it, and halving the remainder centres the result.
 */
#include "engine/letterbox.h"

#include <algorithm>

namespace eng {

PixelArea letterbox(int outputWidth, int outputHeight, int designWidth, int designHeight) {
    if (outputWidth <= 0 || outputHeight <= 0 || designWidth <= 0 || designHeight <= 0) {
        return {0, 0, std::max(0, outputWidth), std::max(0, outputHeight)};
    }
    // Compared in 64-bit integers: the width the height allows, against the width there is.
    const long long widthForHeight = static_cast<long long>(outputHeight) * designWidth / designHeight;
    PixelArea area;
    if (widthForHeight <= outputWidth) {
        area.width = static_cast<int>(std::max(1LL, widthForHeight));
        area.height = outputHeight;
    } else {
        area.width = outputWidth;
        // For a 1920x1200 output and a 1280x720 design, 2133 exceeds 1920, so the height becomes
        // 1080 and y becomes 60.
        area.height = static_cast<int>(std::max(1LL, static_cast<long long>(outputWidth) * designHeight / designWidth));
    }
    area.x = (outputWidth - area.width) / 2;
    area.y = (outputHeight - area.height) / 2;
    return area;
}

} // namespace eng
