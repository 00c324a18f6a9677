#pragma once

namespace eng {

// A rectangle of whole pixels in a window, origin at the top left.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelArea&) const = default;
};

// The largest area of the design's shape that fits an output of this size, centred: bars left and right on a
// wide window, above and below on a tall one. An output of the design's own shape is filled whole.
PixelArea letterbox(int outputWidth, int outputHeight, int designWidth, int designHeight);

} // namespace eng
