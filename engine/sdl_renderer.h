#pragma once

#include "engine/image.h"
#include "engine/renderer.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

// The Renderer on SDL_Renderer. Every quad goes through SDL_RenderGeometry (so rotation, scale, tint,
// opacity and additive blending behave the same everywhere); design points are stretched to the output in
// both axes. The offscreen flavour draws with SDL's software renderer into a surface of its own and needs
// no video driver; the window flavour draws into a target texture that is copied to the window on
// endFrame, so that the last frame can always be read back.
class SdlRenderer : public Renderer {
public:
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, Size designSize = {480, 800});
    // nullptr (and a message on stderr) when the window has no usable renderer.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, Size designSize = {480, 800});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The window's drawable size changed.
    void setOutputSize(int width, int height);
    int getOutputWidth() const { return outWidth_; }
    int getOutputHeight() const { return outHeight_; }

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

    // Called when a texture dies: every live renderer drops its uploaded copy.
    static void forgetTexture(const Texture* texture);

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownSurface, SDL_Window* window, int width, int height,
                Size designSize);
    SDL_Texture* upload(Texture* texture);
    void toPixels(const Vec2 corners[4], float out[8]) const;
    void applyClip();
    void recreateFrameTarget();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;         // offscreen only
    SDL_Window* window_;           // window only
    SDL_Texture* frame_ = nullptr; // window only: the frame being drawn
    int outWidth_;
    int outHeight_;
    Size design_;
    struct PixelRect {
        int x, y, w, h;
    };
    std::vector<PixelRect> clips_;
    std::unordered_map<const Texture*, SDL_Texture*> uploads_;
    unsigned quads_ = 0;
};

} // namespace eng
