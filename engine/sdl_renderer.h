#pragma once

#include "engine/image.h"
#include "engine/renderer.h"
#include "engine/software_canvas.h"

#include <memory>
#include <vector>

namespace eng {

// The engine's Renderer. Every quad is drawn by our own rasteriser into a frame of its own (so rotation,
// scale, tint, opacity and additive blending give the same pixels everywhere, no video driver needed);
// design points are stretched to that frame in both axes, whatever its size. Whoever hosts the game shows
// the frame's pixels.
class SdlRenderer : public Renderer {
public:
    // A frame of width x height pixels showing the whole design area.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, Size designSize = {480, 800});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The frame becomes width x height pixels (drawn from the next frame on). False, with nothing
    // changed, for an empty size.
    bool resizeOffscreen(int width, int height);
    // The frames are drawn into the caller's pixels (frame size, 4-byte aligned) from now on, which stay in
    // use until the next call; nullptr: into the renderer's own.
    void drawInto(std::uint8_t* rgba);
    // The last drawn frame at the frame's own size, rows from the top, R, G, B, A.
    const std::uint8_t* framePixels();
    int frameWidth() const { return canvas_.width(); }
    int frameHeight() const { return canvas_.height(); }

    void beginFrame(Color4B clear) override;
    void endFrame() override;
    void drawQuad(Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color4B color,
                  bool additive = false) override;
    void fillQuad(const Vec2 corners[4], Color4B color) override;
    void pushClip(Rect designRect) override;
    void popClip() override;
    Image readPixels(Rect designRect) override;

    // Quads drawn since the last beginFrame (for benchmarks and tests).
    unsigned quadsThisFrame() const { return quads_; }

private:
    SdlRenderer(int canvasWidth, int canvasHeight, Size designSize);
    void toPixels(const Vec2 corners[4], Vec2 out[4]) const;
    void applyClip();
    void releaseFramePictures();

    SoftwareCanvas canvas_;
    Size design_;
    struct PixelRect {
        int x, y, w, h;
    };
    std::vector<PixelRect> clips_;
    unsigned quads_ = 0;
    std::vector<Texture*> framePictures_; // retained until the canvas has drawn the frame's quads
};

} // namespace eng
