/*
 * Turns picture files, SDL surfaces and raw pixels into RGBA32 textures, and keeps the textures
 * loaded by name in one map shared by the process. A cached picture usually starts with just its
 * name and the size from its header. The first question about its pixels goes through decode(),
 * which reads the file again and hands the surface to takePixels(). A failure on that path falls
 * back to a checkerboard, while the direct create functions return nullptr. The map holds one
 * retain per entry, given back on removal.
 */
#include "engine/texture.h"

#include "engine/file_system.h"
#include "engine/picture_header.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <utility>

namespace eng {

namespace {

// Larger pictures are refused: nothing the game draws comes near, and a forged header must not make us
// allocate gigabytes.
constexpr int MaxTextureSide = 8192;

void initImageLoaders() {
    // The initialiser of the static runs on the first call and is skipped afterwards, so each
    // decode can call this.
    static bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
        return true;
    }();
    (void)done;
}

// Takes over source in every case: it is returned as it is, or freed after conversion or refusal,
// so the caller goes on with the result alone. RGBA32 puts the bytes of a pixel in memory as R, G,
// B, A, which the offsets 0 to 3 used below depend on.
SDL_Surface* toRGBA32(SDL_Surface* source) {
    if (source == nullptr) {
        return nullptr;
    }
    // Checked before converting, so an oversized picture does not cost a second buffer. A side of
    // 8192 passes, 8193 does not.
    if (source->w <= 0 || source->h <= 0 || source->w > MaxTextureSide || source->h > MaxTextureSide) {
        SDL_FreeSurface(source);
        return nullptr;
    }
    if (source->format->format == SDL_PIXELFORMAT_RGBA32) {
        return source;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(source);
    return converted;
}

// Decodes without logging; the callers decide how a failure is told.
SDL_Surface* decodePicture(const std::vector<std::uint8_t>& bytes, std::string& why) {
    if (bytes.empty()) {
        why = "empty file";
        return nullptr;
    }
    initImageLoaders();
    // The stream reads straight from bytes without a copy; decoding ends before this function
    // returns, so they live long enough. The 1 makes IMG_Load_RW close the stream, also when
    // loading fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* surface = rw != nullptr ? IMG_Load_RW(rw, 1) : nullptr;
    if (surface == nullptr) {
        why = std::string("not a picture: ") + IMG_GetError();
        return nullptr;
    }
    surface = toRGBA32(surface);
    if (surface == nullptr) {
        why = "unsupported picture size or format";
    }
    return surface;
}

SDL_Surface* checkerboard(int width, int height, int square) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, since SDL may pad a row beyond width * 4 bytes.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            // With squares of 8, pixel (8, 0) gives 1 + 0, odd, so black; (8, 8) gives 1 + 1,
            // even, so magenta.
            bool magenta = ((x / square) + (y / square)) % 2 == 0;
            row[x * 4 + 0] = magenta ? 255 : 0;
            row[x * 4 + 1] = 0;
            row[x * 4 + 2] = magenta ? 255 : 0;
            row[x * 4 + 3] = 255;
        }
    }
    return s;
}

} // namespace

// Takes ownership of the surface, which must already be RGBA32 and measure w x h. With nullptr the
// texture has a size but no pixels.
Texture::Texture(void* handle, int w, int h, bool placeholder)
    : handle_(nullptr), width_(w), height_(h), placeholder_(placeholder) {
    takePixels(handle);
}

Texture::Texture(std::string name, int w, int h)
    : handle_(nullptr), width_(w), height_(h), placeholder_(false), pending_(true), name_(std::move(name)) {}

// Const, writing mutable members, because const getters reach it through decode(). One scan
// answers both questions: alpha 255 everywhere, and every pixel equal to the top left one. A null
// surface leaves both answers as they were, false.
void Texture::takePixels(void* handle) const {
    handle_ = handle;
    auto* s = static_cast<SDL_Surface*>(handle_);
    if (s == nullptr) {
        return;
    }
    opaque_ = true;
    uniform_ = s->w > 0 && s->h > 0;
    const auto* first = static_cast<const std::uint8_t*>(s->pixels);
    // Stops after the row by which both answers have become false.
    for (int y = 0; y < s->h && (opaque_ || uniform_); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            opaque_ = opaque_ && row[x * 4 + 3] == 255;
            uniform_ = uniform_ && std::memcmp(row + x * 4, first, 4) == 0;
        }
    }
}

void Texture::decode() const {
    if (!pending_) {
        return;
    }
    // Cleared before the attempt, so a broken file is tried once per texture and its checkerboard
    // then stays.
    pending_ = false;
    // The file is read again rather than kept: a picture never drawn costs only its name.
    std::string why = "no such picture";
    std::optional<std::vector<std::uint8_t>> bytes = FileSystem::get().readResource(name_);
    SDL_Surface* s = bytes ? decodePicture(*bytes, why) : nullptr;
    // width_ and height_ have already been given out, and pixelAt() checks its bounds against
    // them: a smaller surface would be read past its end.
    if (s != nullptr && (s->w != width_ || s->h != height_)) {
        SDL_FreeSurface(s);
        s = nullptr;
        why = "its header and its pixels differ in size";
    }
    if (s == nullptr) {
        // Sprites were already placed at the size the header gave: the checkerboard takes that size.
        AssetLog::get().reportMissing(name_, why);
        s = checkerboard(width_, height_, 8);
        // For a picture known by its header this is set here, not at load, and isPlaceholder()
        // does not itself decode.
        placeholder_ = true;
    }
    takePixels(s);
}

// The surface still belongs to the texture; the caller must not free it.
void* Texture::handle() const {
    decode();
    return handle_;
}

bool Texture::isOpaque() const {
    decode();
    return opaque_;
}

bool Texture::isUniform() const {
    decode();
    return uniform_;
}

// A picture that was never decoded still has a null handle, which SDL_FreeSurface accepts.
Texture::~Texture() {
    SDL_FreeSurface(static_cast<SDL_Surface*>(handle_));
}

Color4B Texture::pixelAt(int x, int y) const {
    auto* s = static_cast<SDL_Surface*>(handle());
    if (s == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// The given surface is used up even when nullptr comes back, because toRGBA32() frees what it
// refuses.
Texture* Texture::createFromSurface(void* sdlSurface) {
    SDL_Surface* s = toRGBA32(static_cast<SDL_Surface*>(sdlSurface));
    if (s == nullptr) {
        return nullptr;
    }
    return new Texture(s, s->w, s->h, false);
}

Texture* Texture::createFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& nameForLog) {
    std::string why;
    SDL_Surface* s = decodePicture(bytes, why);
    if (s == nullptr) {
        std::cerr << "[asset] cannot decode " << nameForLog << ": " << why << "\n";
        return nullptr;
    }
    return new Texture(s, s->w, s->h, false);
}

Texture* Texture::createFromRGBA(int width, int height, const std::uint8_t* rgba) {
    if (rgba == nullptr || width <= 0 || height <= 0 || width > MaxTextureSide || height > MaxTextureSide) {
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        // The input is packed at width * 4 bytes a row while the surface may pad its rows, so one
        // copy of the whole block would not do.
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, rgba + std::size_t(y) * width * 4,
                    std::size_t(width) * 4);
    }
    return new Texture(s, width, height, false);
}

// --- TextureCache ---------------------------------------------------------------------------------------------

namespace {

// Each pointer in byName carries one retain made by addImage().
struct CacheState {
    std::map<std::string, Texture*> byName;
    Texture* placeholder = nullptr;
};

CacheState& cache() {
    // Never destroyed: what it holds stays valid for code that runs during exit.
    static CacheState* s = new CacheState;
    return *s;
}

} // namespace

TextureCache& TextureCache::get() {
    static TextureCache instance;
    return instance;
}

// Kept outside byName, so the removal functions below do not touch it.
Texture* TextureCache::getPlaceholder() {
    if (cache().placeholder == nullptr) {
        SDL_Surface* s = checkerboard(32, 32, 8);
        cache().placeholder = new Texture(s, s != nullptr ? s->w : 0, s != nullptr ? s->h : 0, true);
        cache().placeholder->retain(); // kept for the life of the process
    }
    return cache().placeholder;
}

// A placeholder is not stored under the name, so a later call looks for the file again.
Texture* TextureCache::addImage(const std::string& name) {
    if (auto it = cache().byName.find(name); it != cache().byName.end()) {
        return it->second;
    }
    auto bytes = FileSystem::get().readResource(name);
    if (!bytes) {
        AssetLog::get().reportMissing(name, "no such picture");
        return getPlaceholder();
    }
    // With a usable header the bytes are dropped here and read again by decode(). Otherwise the
    // picture is decoded at once, to get its size or the reason for refusing it.
    if (std::optional<PictureSize> size = picture_header_size(*bytes);
        size && size->width <= MaxTextureSide && size->height <= MaxTextureSide) {
        auto* texture = new Texture(name, size->width, size->height);
        texture->retain();
        cache().byName[name] = texture;
        return texture;
    }
    std::string why;
    SDL_Surface* s = decodePicture(*bytes, why);
    if (s == nullptr) {
        AssetLog::get().reportMissing(name, why);
        return getPlaceholder();
    }
    auto* texture = new Texture(s, s->w, s->h, false);
    texture->retain();
    cache().byName[name] = texture;
    return texture;
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = cache().byName.begin(); it != cache().byName.end(); ++it) {
        if (it->second == texture) {
            // The entry goes before the release, which may destroy the texture. A sprite that
            // retained it can go on showing it.
            cache().byName.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeUnused() {
    for (auto it = cache().byName.begin(); it != cache().byName.end();) {
        // A count of 1 is taken to mean that just the cache's own retain is left.
        if (it->second->referenceCount() == 1) {
            it->second->release();
            it = cache().byName.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t TextureCache::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : cache().byName) {
        if (texture->isDecoded()) {
            bytes += std::size_t(texture->getPixelsWide()) * std::size_t(texture->getPixelsHigh()) * 4;
        }
    }
    return bytes;
}

void TextureCache::removeAll() {
    // The map is emptied before the first release, so nothing can be found in it while textures
    // are being destroyed. The clear() is needed because a moved-from map has no guaranteed
    // content.
    auto all = std::move(cache().byName);
    cache().byName.clear();
    for (auto& [name, texture] : all) {
        texture->release();
    }
}

} // namespace eng
