#include "engine/application.h"

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/input.h"
#include "engine/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

namespace eng {

namespace {

constexpr int DesignWidth = 480;
constexpr int DesignHeight = 800;
constexpr double FrameSeconds = 1.0 / 60.0;

// The largest window of the design's shape that fits the usable part of the screen.
float fitScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return 1.0f;
    }
    float s = std::min(float(usable.w) / DesignWidth, float(usable.h) / DesignHeight) * 0.92f;
    return std::max(0.25f, s);
}

} // namespace

struct Application::Impl {
    std::unique_ptr<SdlRenderer> renderer;
    SDL_Window* window = nullptr;
    bool videoStarted = false;
    bool opened = false;
    bool quit = false;
    bool inBackground = false;
    bool fingerDown = false;
};

Application::Application(RunOptions options) : impl_(new Impl), options_(std::move(options)) {}

Application::~Application() {
    Director& director = Director::get();
    if (impl_->renderer && director.getRenderer() == impl_->renderer.get()) {
        director.setRenderer(nullptr);
    }
    if (impl_->opened) {
        Audio::get().close();
    }
    impl_->renderer.reset();
    if (impl_->window != nullptr) {
        SDL_DestroyWindow(impl_->window);
    }
    // The video subsystem stays up: shutting it down unloads the display libraries, whose own
    // allocations then look like leaks to the sanitizers, and a later window would load them again.
    delete impl_;
}

bool Application::open() {
    if (impl_->opened) {
        return true;
    }
    Director& director = Director::get();
    if (options_.headless) {
        // No video driver at all: SDL's software renderer draws into a surface of the design size.
        impl_->renderer = SdlRenderer::createOffscreen(DesignWidth, DesignHeight, {DesignWidth, DesignHeight});
        if (!impl_->renderer) {
            return false;
        }
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!Audio::get().open(true)) {
            Audio::get().open(false);
        }
    } else {
        // The desktop shows the window under the program's name and finds its menu entry by the id.
        SDL_SetHint(SDL_HINT_APP_NAME, options_.title.c_str());
        SDL_SetHint("SDL_VIDEO_X11_WMCLASS", options_.appId.c_str());
        SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", options_.appId.c_str());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::cerr << "[app] cannot open a window: " << SDL_GetError() << "\n";
            return false;
        }
        impl_->videoStarted = true;
        float scale = options_.windowScale > 0 ? options_.windowScale : fitScale();
        int w = std::max(1, int(DesignWidth * scale + 0.5f));
        int h = std::max(1, int(DesignHeight * scale + 0.5f));
        impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                         SDL_WINDOW_RESIZABLE);
        if (impl_->window == nullptr) {
            std::cerr << "[app] cannot open a window: " << SDL_GetError() << "\n";
            return false;
        }
        setWindowIcon();
        impl_->renderer = SdlRenderer::createForWindow(impl_->window, {DesignWidth, DesignHeight});
        if (!impl_->renderer) {
            return false;
        }
        if (!Audio::get().open(true)) {
            Audio::get().open(false); // no sound card: the game still runs
        }
    }
    director.setDesignSize({float(DesignWidth), float(DesignHeight)});
    const PixelArea shown = impl_->renderer->shownArea();
    director.setFrameSize(shown.width, shown.height);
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
    if (impl_->window != nullptr) {
        // Mouse coordinates are in window units; the frame is in output pixels (they differ on HiDPI), shown in
        // the letterboxed area.
        auto toDesign = [this, &director](int x, int y) {
            int ww = 1, wh = 1;
            SDL_GetWindowSize(impl_->window, &ww, &wh);
            const PixelArea shown = impl_->renderer->shownArea();
            float px = float(x) * float(impl_->renderer->getOutputWidth()) / float(std::max(1, ww)) - float(shown.x);
            float py = float(y) * float(impl_->renderer->getOutputHeight()) / float(std::max(1, wh)) - float(shown.y);
            return director.windowToDesign({px, py});
        };
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    impl_->quit = true;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT && !impl_->fingerDown) {
                        impl_->fingerDown = true;
                        director.getEventDispatcher().dispatchTouch(TouchPhase::Began,
                                                                    toDesign(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (impl_->fingerDown) {
                        director.getEventDispatcher().dispatchTouch(TouchPhase::Moved,
                                                                    toDesign(e.motion.x, e.motion.y));
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && impl_->fingerDown) {
                        impl_->fingerDown = false;
                        director.getEventDispatcher().dispatchTouch(TouchPhase::Ended,
                                                                    toDesign(e.button.x, e.button.y));
                    }
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP: {
                    SDL_Keycode k = e.key.keysym.sym;
                    if ((k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) && e.key.repeat == 0) {
                        director.getEventDispatcher().dispatchKey(KeyBack, e.type == SDL_KEYDOWN);
                    } else if (k >= SDLK_a && k <= SDLK_z && e.type == SDL_KEYDOWN && e.key.repeat == 0 &&
                               letterKeys_) {
                        letterKeys_(static_cast<char>('a' + (k - SDLK_a)));
                    }
                    break;
                }
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                        int w = 0, h = 0;
                        SDL_GetRendererOutputSize(SDL_GetRenderer(impl_->window), &w, &h);
                        impl_->renderer->setOutputSize(w, h);
                        const PixelArea shown = impl_->renderer->shownArea();
                        if (delegate_.surfaceSizeChanged) {
                            delegate_.surfaceSizeChanged(shown.width, shown.height);
                        }
                        director.setFrameSize(shown.width, shown.height);
                    } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                        enterBackground();
                    } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                        enterForeground();
                    } else if (e.window.event == SDL_WINDOWEVENT_LEAVE && impl_->fingerDown) {
                        // The button may come up outside the window: the touch is cancelled.
                        impl_->fingerDown = false;
                        director.getEventDispatcher().dispatchTouch(TouchPhase::Cancelled,
                                                                    director.windowToDesign({-1, -1}));
                    }
                    break;
                default:
                    break;
            }
        }
    }
    Clock::get().advance(FrameSeconds); // a virtual clock moves one frame; the real clock ignores it
    if (director.isAnimating()) {
        director.mainLoopStep(float(FrameSeconds));
    }
    return !impl_->quit && !director.isEndRequested();
}

int Application::run() {
    if (!impl_->opened) {
        return 1;
    }
    if (impl_->window == nullptr) {
        while (step()) {
        }
        return 0;
    }
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 frameTicks = Uint64(double(frequency) * FrameSeconds);
    Uint64 next = SDL_GetPerformanceCounter();
    while (step()) {
        next += frameTicks;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            SDL_Delay(Uint32((next - now) * 1000 / frequency));
        } else if (now - next > frequency / 4) {
            next = now; // far behind (a debugger, a slow machine): start counting again from now
        }
    }
    return 0;
}

void Application::setWindowIcon() {
    if (options_.iconFile.empty()) {
        return;
    }
    const std::string path = FileSystem::get().fullPathForResource(options_.iconFile);
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon == nullptr) {
        std::cerr << "[app] no window icon " << options_.iconFile << ": " << IMG_GetError() << "\n";
        return;
    }
    SDL_SetWindowIcon(impl_->window, icon);
    SDL_FreeSurface(icon);
}

void* Application::sdlWindow() const {
    return impl_->window;
}

bool Application::savePng(const std::string& path) {
    if (!impl_->renderer) {
        return false;
    }
    Image image = impl_->renderer->readPixels(Rect(0, 0, DesignWidth, DesignHeight));
    if (image.width <= 0 || image.height <= 0) {
        return false;
    }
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
            return count;
        };
        sink->close = [](SDL_RWops* ctx) -> int {
            SDL_FreeRW(ctx);
            return 0;
        };
        ok = IMG_SavePNG_RW(s, sink, 1) == 0;
    }
    SDL_FreeSurface(s);
    if (ok) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ok = f != nullptr && std::fwrite(png.data(), 1, png.size(), f) == png.size();
        ok = f != nullptr && std::fflush(f) == 0 && ok;
        ok = f != nullptr && std::fclose(f) == 0 && ok;
    }
    if (!ok) {
        std::cerr << "[app] cannot write " << path << "\n";
    }
    return ok;
}

} // namespace eng
