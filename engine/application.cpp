/*
 * Ties an offscreen renderer, the audio device and the director into a frame loop that its caller
 * drives. Until open() has succeeded, both forms of step() and resizeSurface() do nothing and
 * return false. A frame starts in step(target), which points the renderer at the caller's pixels,
 * and goes on through the plain step(), which advances the clock and runs the director; the result
 * turns false once the end is requested. The background and foreground calls only flip a flag and
 * tell the delegate; they do not stop the director themselves.
 */
#include "engine/application.h"

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <memory>
#include <vector>

namespace eng {

namespace {

constexpr int DesignWidth = 480;
constexpr int DesignHeight = 800;
constexpr double FrameSeconds = 1.0 / 60.0;

} // namespace

struct Application::Impl {
    std::unique_ptr<SdlRenderer> renderer;
    // Set last in open(), so true also means that renderer is not null; step() and resizeSurface()
    // rely on this.
    bool opened = false;
    bool inBackground = false;
};

Application::Application(RunOptions options) : impl_(new Impl), options_(std::move(options)) {}

Application::~Application() {
    Director& director = Director::get();
    // The renderer dies with impl_ below, so the director must let go of it first. A renderer that
    // someone else has set since is left in place.
    if (impl_->renderer && director.getRenderer() == impl_->renderer.get()) {
        director.setRenderer(nullptr);
    }
    if (impl_->opened) {
        Audio::get().close();
    }
    delete impl_;
}

bool Application::open() {
    if (impl_->opened) {
        return true;
    }
    // No video driver at all: our rasteriser draws into a frame of the surface's size.
    impl_->renderer =
        SdlRenderer::createOffscreen(options_.surfaceWidth, options_.surfaceHeight, {DesignWidth, DesignHeight});
    if (!impl_->renderer) {
        return false;
    }
    if (!options_.audible) {
        // Has to come before the audio is opened, as SDL picks its driver when the audio subsystem
        // starts.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (!Audio::get().open(true)) {
        Audio::get().open(false); // no sound card: the game still runs
    }
    Director& director = Director::get();
    director.setDesignSize({float(DesignWidth), float(DesignHeight)});
    director.setFrameSize(options_.surfaceWidth, options_.surfaceHeight);
    director.setRenderer(impl_->renderer.get());
    impl_->opened = true;
    return true;
}

void Application::launch() {
    if (delegate_.didFinishLaunching) {
        delegate_.didFinishLaunching();
    }
}

void Application::enterBackground() {
    if (impl_->inBackground) {
        return;
    }
    impl_->inBackground = true;
    if (delegate_.didEnterBackground) {
        delegate_.didEnterBackground();
    }
}

void Application::enterForeground() {
    if (!impl_->inBackground) {
        return;
    }
    impl_->inBackground = false;
    if (delegate_.willEnterForeground) {
        delegate_.willEnterForeground();
    }
}

bool Application::step() {
    if (!impl_->opened) {
        return false;
    }
    Director& director = Director::get();
    Clock::get().advance(FrameSeconds); // a virtual clock moves one frame; the real clock ignores it
    if (director.isAnimating()) {
        director.mainLoopStep(float(FrameSeconds));
    }
    return !director.isEndRequested();
}

bool Application::step(std::uint8_t* target) {
    if (!impl_->opened) {
        return false;
    }
    impl_->renderer->drawInto(target);
    Director& director = Director::get();
    if (director.isEndRequested()) {
        director.drawScene();
        return false;
    }
    // Read before step(), since the frame itself may change whether the director animates. If it
    // was animating, the main loop step has drawn this frame; otherwise the scene still has to be
    // drawn below.
    const bool drawn = director.isAnimating();
    const bool running = step();
    if (!drawn) {
        director.drawScene();
    }
    return running;
}

bool Application::resizeSurface(int width, int height) {
    if (!impl_->opened || !impl_->renderer->resizeOffscreen(width, height)) {
        return false;
    }
    // The delegate is told once the renderer has its new size but before the director gets it.
    if (delegate_.surfaceSizeChanged) {
        delegate_.surfaceSizeChanged(width, height);
    }
    Director::get().setFrameSize(width, height);
    return true;
}

const std::uint8_t* Application::framePixels() {
    if (!impl_->renderer) {
        return nullptr;
    }
    return impl_->renderer->framePixels();
}

int Application::surfaceWidth() const {
    return impl_->renderer ? impl_->renderer->frameWidth() : 0;
}

int Application::surfaceHeight() const {
    return impl_->renderer ? impl_->renderer->frameHeight() : 0;
}

bool Application::savePng(const std::string& path) {
    if (!impl_->renderer) {
        return false;
    }
    Image image = impl_->renderer->readPixels(Rect(0, 0, DesignWidth, DesignHeight));
    if (image.width <= 0 || image.height <= 0) {
        return false;
    }
    // The surface borrows the pixels of image, which must outlive it. A row is 4 bytes a pixel:
    // 480 pixels give a pitch of 1920.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        return false;
    }
    // Encoded in memory first: SDL's file stream does not report a write that the device refused.
    std::vector<unsigned char> png;
    SDL_RWops* sink = SDL_AllocRW();
    bool ok = sink != nullptr;
    if (ok) {
        sink->hidden.unknown.data1 = &png;
        sink->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
            auto* out = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
            const auto* bytes = static_cast<const unsigned char*>(data);
            out->insert(out->end(), bytes, bytes + size * count);
            // SDL expects the number of objects written, not of bytes.
            return count;
        };
        sink->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        // The final 1 makes SDL_image close the sink, which frees it through the close callback
        // above.
        ok = IMG_SavePNG_RW(s, sink, 1) == 0;
    }
    SDL_FreeSurface(s);
    if (ok) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ok = f != nullptr && std::fwrite(png.data(), 1, png.size(), f) == png.size();
        // ok stands last so that the flush and the close still run after a failed write: the file
        // is closed in each case, and one failure is enough to keep ok false.
        ok = f != nullptr && std::fflush(f) == 0 && ok;
        ok = f != nullptr && std::fclose(f) == 0 && ok;
    }
    if (!ok) {
        std::cerr << "[app] cannot write " << path << "\n";
    }
    return ok;
}

} // namespace eng
