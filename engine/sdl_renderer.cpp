/*
 * Scales quads from design points with y upwards to canvas pixels with y downwards and passes them
 * to a SoftwareCanvas, which collects them and draws at its next flush. Until then the canvas
 * holds bare pointers into the textures' surfaces, so each drawn texture is retained in
 * framePictures_. Those references may go only once the canvas has flushed or its collected quads
 * will not be drawn any more. Clips form a stack of pixel rectangles, of which the canvas knows
 * just the innermost.
 */
#include "engine/sdl_renderer.h"

#include "engine/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace eng {

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, Size designSize) {
    // The design size is a divisor in every mapping to pixels, so zero must not get past here.
    if (width <= 0 || height <= 0 || designSize.width <= 0 || designSize.height <= 0) {
        std::cerr << "[render] offscreen frame of " << width << " x " << height << " refused\n";
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(width, height, designSize));
}

SdlRenderer::SdlRenderer(int canvasWidth, int canvasHeight, Size designSize)
    : canvas_(canvasWidth, canvasHeight), design_(designSize) {}

SdlRenderer::~SdlRenderer() {
    releaseFramePictures();
}

bool SdlRenderer::resizeOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Quads not yet flushed vanish with the old canvas. The new one starts on its own pixels, so a
    // target set through drawInto has to be set again.
    releaseFramePictures();
    canvas_ = SoftwareCanvas(width, height);
    clips_.clear();
    return true;
}

void SdlRenderer::drawInto(std::uint8_t* rgba) {
    canvas_.drawInto(rgba);
}

const std::uint8_t* SdlRenderer::framePixels() {
    // pixels() flushes and still reads the textures, so the references are dropped after it.
    const std::uint8_t* pixels = canvas_.pixels();
    releaseFramePictures();
    return pixels;
}

// With a 480 x 800 design on a 960 x 1600 canvas, (10, 790) becomes (20, 20): 10 * 2 and (800 -
// 790) * 2.
void SdlRenderer::toPixels(const Vec2 corners[4], Vec2 out[4]) const {
    float sx = float(canvas_.width()) / design_.width;
    float sy = float(canvas_.height()) / design_.height;
    for (int i = 0; i < 4; ++i) {
        out[i] = {corners[i].x * sx, (design_.height - corners[i].y) * sy};
    }
}

void SdlRenderer::releaseFramePictures() {
    for (Texture* texture : framePictures_) {
        texture->release();
    }
    framePictures_.clear();
}

void SdlRenderer::beginFrame(Color4B clear) {
    releaseFramePictures(); // a frame that never ended: its drawings are dropped with the clear
    quads_ = 0;
    clips_.clear();
    canvas_.resetClip();
    canvas_.clear(clear);
}

void SdlRenderer::endFrame() {
    canvas_.flush();
    releaseFramePictures();
}

void SdlRenderer::drawQuad(Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color4B color, bool additive) {
    if (texture == nullptr || texture->handle() == nullptr || color.a == 0) {
        return;
    }
    auto* surface = static_cast<SDL_Surface*>(texture->handle());
    PixelSource source{static_cast<const std::uint8_t*>(surface->pixels),
                       surface->w,
                       surface->h,
                       surface->pitch,
                       texture->isOpaque(),
                       texture->isUniform(),
                       texture->texelAreas()};
    Vec2 px[4];
    toPixels(corners, px);
    canvas_.drawQuad(source, px, uv, color, additive ? Blend::Additive : Blend::Normal);
    // The canvas reads the pixels when the frame ends.
    texture->retain();
    // A texture drawn twice is listed and retained twice, which matches one release per entry.
    framePictures_.push_back(texture);
    ++quads_;
}

void SdlRenderer::fillQuad(const Vec2 corners[4], Color4B color) {
    Vec2 px[4];
    toPixels(corners, px);
    canvas_.fillQuad(px, color);
    ++quads_;
}

void SdlRenderer::pushClip(Rect designRect) {
    float sx = float(canvas_.width()) / design_.width;
    float sy = float(canvas_.height()) / design_.height;
    // Edges, not sizes, are rounded to the nearest pixel, so rectangles sharing an edge neither
    // overlap nor leave a gap. The flip makes maxY the top row.
    int x0 = int(std::floor(designRect.minX() * sx + 0.5f));
    int x1 = int(std::floor(designRect.maxX() * sx + 0.5f));
    int y0 = int(std::floor((design_.height - designRect.maxY()) * sy + 0.5f));
    int y1 = int(std::floor((design_.height - designRect.minY()) * sy + 0.5f));
    // The innermost entry is already cut to those around it, so meeting it alone is enough.
    if (!clips_.empty()) {
        const PixelRect& outer = clips_.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    // A clip that misses the outer one is kept with zero size: nothing is drawn in it, and its
    // popClip still finds its own entry.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    applyClip();
}

// The canvas copies its clip into each quad as it is collected, so a change here affects later
// quads only.
void SdlRenderer::applyClip() {
    if (clips_.empty()) {
        canvas_.resetClip();
        return;
    }
    const PixelRect& c = clips_.back();
    canvas_.setClip(c.x, c.y, c.w, c.h);
}

Image SdlRenderer::readPixels(Rect designRect) {
    Image image;
    image.width = std::max(0, int(std::lround(designRect.size.width)));
    image.height = std::max(0, int(std::lround(designRect.size.height)));
    image.rgba.assign(std::size_t(image.width) * image.height * 4, 0);
    float sx = float(canvas_.width()) / design_.width;
    float sy = float(canvas_.height()) / design_.height;
    const std::uint8_t* frame = canvas_.pixels();
    releaseFramePictures();
    // One sample per design point, taken at the point's centre; outside the frame stays transparent.
    for (int j = 0; j < image.height; ++j) {
        // At half scale, rows 0 and 1 from the top give 0.25 and 0.75, so both read pixel row 0.
        int py = int(std::floor((design_.height - designRect.maxY() + float(j) + 0.5f) * sy));
        if (py < 0 || py >= canvas_.height()) {
            continue;
        }
        for (int i = 0; i < image.width; ++i) {
            int px = int(std::floor((designRect.minX() + float(i) + 0.5f) * sx));
            if (px < 0 || px >= canvas_.width()) {
                continue;
            }
            const std::uint8_t* src = frame + (std::size_t(py) * canvas_.width() + px) * 4;
            std::copy(src, src + 4, &image.rgba[(std::size_t(j) * image.width + i) * 4]);
        }
    }
    return image;
}

} // namespace eng
