#pragma once

#include "engine/image.h"
#include "engine/types.h"

namespace eng {

class Texture;

// Draws in design points; the backend maps them to the window (exact fit).
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Color4B clear) = 0;
    virtual void endFrame() = 0;
    // A textured quad: corners in design space (bottom-left, bottom-right, top-right, top-left) and the
    // matching texture coordinates in pixels of the texture.
    virtual void drawQuad(Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color4B color,
                          bool additive = false) = 0;
    virtual void fillQuad(const Vec2 corners[4], Color4B color) = 0;
    // Clipping to an axis-aligned rectangle in design space; nests by intersection.
    virtual void pushClip(Rect designRect) = 0;
    virtual void popClip() = 0;
    // The pixels of the last drawn frame inside designRect, one pixel per design point (480 x 800 for the
    // whole screen), whatever the size of the output.
    virtual Image readPixels(Rect designRect) = 0;
};

} // namespace eng
