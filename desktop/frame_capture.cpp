#include "desktop/frame_capture.h"

#include "engine/director.h"

#include <SDL.h>
#include <SDL_image.h>

std::vector<std::uint8_t> encode_png(const eng::Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return {};
    }
    // Pixels are read-only for the encoder; SDL's surface type simply has no const form.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return {};
    }
    // A PNG is never much larger than the raw pixels: one filter byte a row and the deflate overhead of
    // stored blocks, plus the chunks around them.
    std::vector<std::uint8_t> buffer(image.rgba.size() + static_cast<std::size_t>(image.height) +
                                     image.rgba.size() / 100 + 4096);
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    std::vector<std::uint8_t> png;
    if (out != nullptr) {
        if (IMG_SavePNG_RW(surface, out, 0) == 0) {
            const Sint64 written = SDL_RWtell(out);
            if (written > 0) {
                png.assign(buffer.begin(), buffer.begin() + written);
            }
        }
        SDL_RWclose(out);
    }
    SDL_FreeSurface(surface);
    return png;
}

std::vector<std::uint8_t> capture_frame_png(int x, int y, int width, int height) {
    eng::Director& director = eng::Director::get();
    const eng::Size frame = director.getFrameSize();
    const eng::Size design = director.getVisibleSize();
    if (frame.width <= 0 || frame.height <= 0 || width <= 0 || height <= 0) {
        return {};
    }
    const eng::Vec2 origin = director.getVisibleOrigin();
    const float sx = design.width / frame.width;
    const float sy = design.height / frame.height;
    const eng::Rect rect((x - origin.x) * sx, (y - origin.y) * sy, width * sx, height * sy);
    return encode_png(director.captureDesignRect(rect));
}
