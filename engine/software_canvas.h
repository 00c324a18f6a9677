#pragma once

#include "engine/types.h"

#include <cstdint>
#include <vector>

namespace eng {

// Where a picture's pixels are read from: RGBA8 rows of `pitch` bytes.
struct PixelSource {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    bool opaque = false;  // every alpha is 255
    bool uniform = false; // every pixel is the same
};

enum class Blend { Normal, Additive };

// An RGBA8 frame drawn by our own rasteriser: parallelogram quads with affine texture mapping, nearest
// sampling, colour modulation, alpha or additive blending and a clip rectangle. The same code draws the
// offscreen frames and the window's frames, so both show the same pixels.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows from the top, 4 bytes a pixel in R, G, B, A order.
    const std::uint8_t* pixels();

    // The whole frame becomes this colour (the work is left out for rows that opaque pictures across the
    // whole width replace before anything else is drawn).
    void clear(Color4B color);
    // Pixels outside the clip are left alone; an empty clip hides everything.
    void setClip(int x, int y, int w, int h);
    void resetClip();

    // corners: pixel positions (y down) of the picture's bottom-left, bottom-right, top-right and top-left;
    // uv: the matching texel positions. Only parallelograms are drawn exactly (affine transforms of a
    // rectangle, which is all a 2-D scene graph makes).
    void drawQuad(const PixelSource& source, const Vec2 corners[4], const Vec2 uv[4], Color4B color, Blend blend);
    void fillQuad(const Vec2 corners[4], Color4B color);

private:
    struct Span;
    template <typename PixelFn> void rasterise(const Vec2 corners[4], PixelFn&& fn);
    // Before each drawing: clears the rows still waiting for the frame's clear, except (when opaqueCorners
    // are given) the whole rows that drawing replaces, which are only marked done.
    void settleClear(const Vec2 opaqueCorners[4]);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint32_t> rowTexels_; // the texels of one row of an unrotated, scaled picture
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::uint32_t clearColour_ = 0;
    std::vector<std::uint8_t> rowsToClear_; // 1 for a row the frame's clear has not reached yet
    int rowsToClearCount_ = 0;
};

} // namespace eng
