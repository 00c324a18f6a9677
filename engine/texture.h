#pragma once

#include "engine/ref.h"
#include "engine/types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// A picture in video memory (or the software renderer's). Owned by the texture cache or by whoever
// retains it; sprites retain the texture they show.
class Texture : public Ref {
public:
    ~Texture() override;
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    // The backend handle (SDL_Texture*); engine internal.
    void* handle() const { return handle_; }
    // True for the checkerboard shown when a picture could not be loaded.
    bool isPlaceholder() const { return placeholder_; }

    // Decodes PNG / WebP / JPEG bytes; nullptr (and one log line) when they are not a picture.
    static Texture* createFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& nameForLog);
    static Texture* createFromRGBA(int width, int height, const std::uint8_t* rgba);

private:
    Texture(void* handle, int w, int h, bool placeholder);
    void* handle_;
    int width_;
    int height_;
    bool placeholder_;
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
};

} // namespace eng
