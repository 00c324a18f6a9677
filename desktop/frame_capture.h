#pragma once

#include "engine/image.h"

#include <cstdint>
#include <vector>

// PNG bytes of a picture; empty when it is empty or cannot be encoded.
std::vector<std::uint8_t> encode_png(const eng::Image& image);

// The part of the last drawn frame that the game's capture call names in device pixels (origin at the
// bottom left, as Adapter::captureScreen converts it), at one pixel per design point, as PNG bytes.
// Empty when nothing has been drawn or the region lies outside the screen.
std::vector<std::uint8_t> capture_frame_png(int x, int y, int width, int height);
