#pragma once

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
};

} // namespace eng
