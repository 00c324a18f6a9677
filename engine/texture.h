#pragma once

#include "engine/ref.h"
#include "engine/software_canvas.h"
#include "engine/types.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A picture (RGBA8) in main memory; the renderer draws straight from its pixels.
// Owned by the texture cache or by whoever retains it; sprites retain the texture they show.
// A picture from the cache knows its size from its file's header and is decoded the first time its pixels
// are asked for: what a screen never shows (a popup not opened, a pressed or grey button) is never decoded,
// and a screen being built holds no pixels while the one it replaces still shows.
class Texture : public Ref {
public:
    ~Texture() override;
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    // The decoded pixels (an SDL_Surface* in RGBA32); engine internal.
    void* handle() const;
    // One pixel of the picture, (0, 0) at the top left; transparent black outside it.
    Color4B pixelAt(int x, int y) const;
    // True for the checkerboard shown when a picture could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    // True when every pixel is fully opaque (drawn without blending).
    bool isOpaque() const;
    // True when every pixel has the same colour and alpha (drawn as a plain fill).
    bool isUniform() const;
    // Whether the pixels are in memory (a cached picture not yet drawn has only its size and its name).
    bool isDecoded() const { return !pending_; }
    // The renderer's memory of what parts of the picture are like; engine internal.
    TexelAreas* texelAreas() const { return &texelAreas_; }

    // Decodes PNG / WebP / JPEG bytes; nullptr (and one log line) when they are not a picture.
    static Texture* createFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& nameForLog);
    // rgba: width x height pixels, rows from the top. nullptr for an empty or missing picture.
    static Texture* createFromRGBA(int width, int height, const std::uint8_t* rgba);
    // Takes ownership of an SDL_Surface* (any format; converted to RGBA32). nullptr when it is null or empty.
    static Texture* createFromSurface(void* sdlSurface);

private:
    Texture(void* handle, int w, int h, bool placeholder);
    // The resource name, read and decoded when first needed.
    Texture(std::string name, int w, int h);
    void takePixels(void* handle) const;
    void decode() const;
    mutable void* handle_;
    int width_;
    int height_;
    mutable bool placeholder_;
    mutable bool opaque_ = false;
    mutable bool uniform_ = false;
    mutable bool pending_ = false;
    std::string name_;
    mutable TexelAreas texelAreas_;
    friend class TextureCache;
};

// Loads pictures by resource name once and keeps them until removed.
class TextureCache {
public:
    static TextureCache& get();
    // Never nullptr: a missing or broken picture gives the placeholder texture (and is reported once).
    Texture* addImage(const std::string& name);
    Texture* getPlaceholder();
    void removeTexture(Texture* texture);
    void removeUnused();
    void removeAll();
    // Bytes of the decoded pixels of the pictures held by name (what a screen's pictures cost).
    std::size_t decodedBytes() const;
};

} // namespace eng
