#pragma once

// Shared pieces of the platform tests: a throw-away resource folder, pictures written into it, and a
// headless renderer to draw a tree into.

#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sdl_renderer.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace test_support {

// A fresh folder under the system temp directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-eng-XXXXXX").string();
        char* made = ::mkdtemp(pattern.data());
        path_ = made != nullptr ? made : "";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    void writeText(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << text;
    }

private:
    std::string path_;
};

using PixelFn = std::function<eng::Color4B(int x, int y)>;

inline SDL_Surface* makeSurface(int w, int h, const PixelFn& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            eng::Color4B c = pixel(x, y);
            row[x * 4 + 0] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    return s;
}

// Writes a PNG whose pixel (x, y) (y from the top) is pixel(x, y).
inline void writePng(const std::string& path, int w, int h, const PixelFn& pixel) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = makeSurface(w, h, pixel);
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

inline PixelFn solid(eng::Color4B c) {
    return [c](int, int) { return c; };
}

inline constexpr eng::Color4B Red{255, 0, 0, 255};
inline constexpr eng::Color4B Green{0, 255, 0, 255};
inline constexpr eng::Color4B Blue{0, 0, 255, 255};
inline constexpr eng::Color4B White{255, 255, 255, 255};
inline constexpr eng::Color4B Black{0, 0, 0, 255};

// The pixel under design point (x, y) (origin bottom left) of a full-screen image.
inline eng::Color4B pixelAt(const eng::Image& image, int x, int y) {
    int row = image.height - 1 - y;
    if (x < 0 || row < 0 || x >= image.width || row >= image.height) {
        return {0, 0, 0, 0};
    }
    const std::uint8_t* p = &image.rgba[(std::size_t(row) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Points the engine at a temporary resource folder and puts every cache back the way it was found.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = eng::FileSystem::get().getResourceRoot();
        eng::FileSystem::get().setResourceRoot(dir_.path());
        eng::AssetLog::get().clear();
    }
    void TearDown() override {
        eng::Director::get().reset();
        eng::SpriteFrameCache::get().removeAll();
        eng::TextureCache::get().removeAll();
        eng::drainReleasePool();
        eng::FileSystem::get().setResourceRoot(previousRoot_);
        eng::AssetLog::get().clear();
    }

    // Draws root (and its subtree) into a fresh frame of the renderer and reads the whole screen back.
    static eng::Image render(eng::SdlRenderer& renderer, eng::Node* root, eng::Color4B clear = {0, 0, 0, 255}) {
        renderer.beginFrame(clear);
        root->visit(renderer, eng::Affine{}, eng::Color4B{255, 255, 255, 255});
        renderer.endFrame();
        return renderer.readPixels(eng::Rect(0, 0, 480, 800));
    }

    TempDir dir_;

private:
    std::string previousRoot_;
};

} // namespace test_support
