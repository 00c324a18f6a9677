#include "engine/sdl_renderer.h"

#include "engine/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace eng {

namespace {

std::vector<SdlRenderer*>& liveRenderers() {
    static std::vector<SdlRenderer*> live;
    return live;
}

const int QuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Color toSdl(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, Size designSize) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        std::cerr << "[render] cannot create an offscreen surface: " << SDL_GetError() << "\n";
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        std::cerr << "[render] cannot create the software renderer: " << SDL_GetError() << "\n";
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, nullptr, width, height, designSize));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, Size designSize) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        std::cerr << "[render] cannot create a renderer for the window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    auto r = std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, window, w, h, designSize));
    r->recreateFrameTarget();
    return r;
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* ownSurface, SDL_Window* window, int width, int height,
                         Size designSize)
    : renderer_(renderer), surface_(ownSurface), window_(window), outWidth_(width), outHeight_(height),
      design_(designSize) {
    liveRenderers().push_back(this);
}

SdlRenderer::~SdlRenderer() {
    auto& live = liveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    for (auto& [texture, uploaded] : uploads_) {
        SDL_DestroyTexture(uploaded);
    }
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
    }
    SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void SdlRenderer::forgetTexture(const Texture* texture) {
    for (SdlRenderer* r : liveRenderers()) {
        if (auto it = r->uploads_.find(texture); it != r->uploads_.end()) {
            SDL_DestroyTexture(it->second);
            r->uploads_.erase(it);
        }
    }
}

void SdlRenderer::recreateFrameTarget() {
    if (window_ == nullptr) {
        return;
    }
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (SDL_RenderTargetSupported(renderer_) && outWidth_ > 0 && outHeight_ > 0) {
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, outWidth_, outHeight_);
    }
}

void SdlRenderer::setOutputSize(int width, int height) {
    if (width <= 0 || height <= 0 || (width == outWidth_ && height == outHeight_)) {
        return;
    }
    outWidth_ = width;
    outHeight_ = height;
    recreateFrameTarget();
}

void SdlRenderer::toPixels(const Vec2 corners[4], float out[8]) const {
    float sx = float(outWidth_) / design_.width;
    float sy = float(outHeight_) / design_.height;
    for (int i = 0; i < 4; ++i) {
        out[i * 2] = corners[i].x * sx;
        out[i * 2 + 1] = (design_.height - corners[i].y) * sy;
    }
}

void SdlRenderer::beginFrame(Color4B clear) {
    quads_ = 0;
    clips_.clear();
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, frame_);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    if (window_ == nullptr) {
        SDL_RenderFlush(renderer_);
        return;
    }
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

SDL_Texture* SdlRenderer::upload(Texture* texture) {
    if (auto it = uploads_.find(texture); it != uploads_.end()) {
        return it->second;
    }
    auto* surface = static_cast<SDL_Surface*>(texture->handle());
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (t == nullptr) {
        std::cerr << "[render] cannot upload a texture: " << SDL_GetError() << "\n";
        return nullptr;
    }
    if (window_ != nullptr) {
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    uploads_[texture] = t;
    return t;
}

void SdlRenderer::drawQuad(Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color4B color, bool additive) {
    if (texture == nullptr || color.a == 0 || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
        return;
    }
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) {
        return;
    }
    SDL_Texture* t = upload(texture);
    if (t == nullptr) {
        return;
    }
    float px[8];
    toPixels(corners, px);
    float tw = float(texture->getPixelsWide());
    float th = float(texture->getPixelsHigh());
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {px[i * 2], px[i * 2 + 1]};
        v[i].color = toSdl(color);
        // Clamped so that a frame rectangle reaching past its atlas never samples outside the picture.
        v[i].tex_coord = {std::clamp(uv[i].x / tw, 0.0f, 1.0f), std::clamp(uv[i].y / th, 0.0f, 1.0f)};
    }
    SDL_SetTextureBlendMode(t, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, t, v, 4, QuadIndices, 6);
    ++quads_;
}

void SdlRenderer::fillQuad(const Vec2 corners[4], Color4B color) {
    if (color.a == 0) {
        return;
    }
    if (!clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0)) {
        return;
    }
    float px[8];
    toPixels(corners, px);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {px[i * 2], px[i * 2 + 1]};
        v[i].color = toSdl(color);
        v[i].tex_coord = {0, 0};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v, 4, QuadIndices, 6);
    ++quads_;
}

void SdlRenderer::pushClip(Rect designRect) {
    float sx = float(outWidth_) / design_.width;
    float sy = float(outHeight_) / design_.height;
    int x0 = int(std::floor(designRect.minX() * sx + 0.5f));
    int x1 = int(std::floor(designRect.maxX() * sx + 0.5f));
    int y0 = int(std::floor((design_.height - designRect.maxY()) * sy + 0.5f));
    int y1 = int(std::floor((design_.height - designRect.minY()) * sy + 0.5f));
    if (!clips_.empty()) {
        const PixelRect& outer = clips_.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& c = clips_.back();
    if (c.w <= 0 || c.h <= 0) {
        return; // nothing is drawn while the clip is empty (see drawQuad)
    }
    SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

Image SdlRenderer::readPixels(Rect designRect) {
    Image image;
    image.width = std::max(0, int(std::lround(designRect.size.width)));
    image.height = std::max(0, int(std::lround(designRect.size.height)));
    image.rgba.assign(std::size_t(image.width) * image.height * 4, 0);
    if (image.width == 0 || image.height == 0) {
        return image;
    }
    float sx = float(outWidth_) / design_.width;
    float sy = float(outHeight_) / design_.height;
    // The output pixels under the rectangle, clamped to the output.
    int x0 = std::clamp(int(std::floor(designRect.minX() * sx)), 0, outWidth_);
    int x1 = std::clamp(int(std::ceil(designRect.maxX() * sx)), 0, outWidth_);
    int y0 = std::clamp(int(std::floor((design_.height - designRect.maxY()) * sy)), 0, outHeight_);
    int y1 = std::clamp(int(std::ceil((design_.height - designRect.minY()) * sy)), 0, outHeight_);
    if (x1 <= x0 || y1 <= y0) {
        return image;
    }
    int rw = x1 - x0, rh = y1 - y0;
    std::vector<std::uint8_t> region(std::size_t(rw) * rh * 4);
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, frame_);
    }
    SDL_Rect area{x0, y0, rw, rh};
    int rc = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, region.data(), rw * 4);
    if (frame_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (rc != 0) {
        std::cerr << "[render] cannot read the frame back: " << SDL_GetError() << "\n";
        return image;
    }
    // One sample per design point, taken at the point's centre.
    for (int j = 0; j < image.height; ++j) {
        int py = int(std::floor((design_.height - designRect.maxY() + float(j) + 0.5f) * sy));
        if (py < y0 || py >= y1) {
            continue;
        }
        for (int i = 0; i < image.width; ++i) {
            int px = int(std::floor((designRect.minX() + float(i) + 0.5f) * sx));
            if (px < x0 || px >= x1) {
                continue;
            }
            const std::uint8_t* src = &region[(std::size_t(py - y0) * rw + (px - x0)) * 4];
            std::uint8_t* dst = &image.rgba[(std::size_t(j) * image.width + i) * 4];
            std::copy(src, src + 4, dst);
        }
    }
    return image;
}

} // namespace eng
