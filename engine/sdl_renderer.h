#pragma once

#include "engine/image.h"
#include "engine/letterbox.h"
#include "engine/renderer.h"
#include "engine/software_canvas.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

// The Renderer of the SDL backends. Every quad is drawn by our own rasteriser into a frame of its own
// (so rotation, scale, tint, opacity and additive blending give the same pixels everywhere); design
// points are stretched to that frame in both axes. Offscreen, the frame is the result (no video driver
// needed). In a window the frame has the design size and SDL_Renderer scales it, keeping its shape, to the
// largest area of the window that holds it (letterboxed with black bars) when the frame ends.
class SdlRenderer : public Renderer {
public:
    // A frame of width x height pixels showing the whole design area.
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, Size designSize = {480, 800});
    // nullptr (and a message on stderr) when the window has no usable renderer.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, Size designSize = {480, 800});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The size of what is shown: the window's drawable size, or the offscreen frame.
    void setOutputSize(int width, int height);
    int getOutputWidth() const { return outWidth_; }
    int getOutputHeight() const { return outHeight_; }
    // Where the frame is shown in the output: all of it offscreen, the letterboxed area in a window.
    PixelArea shownArea() const;
    // Offscreen: the frame becomes width x height pixels (drawn from the next frame on). False, with
    // nothing changed, for an empty size or a window's renderer.
    bool resizeOffscreen(int width, int height);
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
    int outWidth_;
    int outHeight_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* presenter_ = nullptr;   // window only
    SDL_Texture* frameTexture_ = nullptr; // window only: the frame, uploaded each endFrame
    struct PixelRect {
        int x, y, w, h;
    };
    std::vector<PixelRect> clips_;
    unsigned quads_ = 0;
    std::vector<Texture*> framePictures_; // retained until the canvas has drawn the frame's quads
};

} // namespace eng
