/*
 * Opens an SDL window and stands between it and the embedded game. takeOutputSize() works out the
 * area the frame fills, and that one area governs both directions: present() draws the game's
 * pixels into it, and toSurface() turns mouse positions into places on it. handleEvents()
 * translates what SDL reports into embed:: calls and must run on each turn of the loop, or the
 * area and the surface size fall behind the window. The owner passes finished frames to present()
 * after that.
 */
#include "desktop/desktop_window.h"

#include "embed/game_embedding.h"
#include "engine/file_system.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <iostream>

namespace {

constexpr int kDesignWidth = 480;
constexpr int kDesignHeight = 800;

// The largest window of the design's shape that fits the usable part of the screen.
float fitScale() {
    // Takes the tighter of the two ratios and leaves 8% spare. A usable area of 1920x1040 gives
    // min(4.0, 1.3) * 0.92 = 1.196, which open() turns into a 574x957 window. With no display
    // information the scale is 1, and a tiny screen still gets at least a quarter of the design.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return 1.0f;
    }
    const float s = std::min(float(usable.w) / kDesignWidth, float(usable.h) / kDesignHeight) * 0.92f;
    return std::max(0.25f, s);
}

void setIcon(SDL_Window* window, const std::string& iconFile) {
    if (iconFile.empty()) {
        return;
    }
    const std::string path = eng::FileSystem::get().fullPathForResource(iconFile);
    // An icon that will not load is only reported, and the window opens without it.
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (icon == nullptr) {
        std::cerr << "[window] no window icon " << iconFile << ": " << IMG_GetError() << "\n";
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

} // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const Settings& settings) {
    // The desktop shows the window under the program's name and finds its menu entry by the id.
    SDL_SetHint(SDL_HINT_APP_NAME, settings.title.c_str());
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", settings.appId.c_str());
    SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", settings.appId.c_str());
    // The hints above have to be in place by now, because SDL's video backends read them as they
    // start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "[window] cannot open a window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    const float scale = settings.scale > 0 ? settings.scale : fitScale();
    // Adding 0.5 rounds to the nearest pixel instead of cutting down, and the lower bound keeps a
    // very small scale from asking for a window of no size.
    const int w = std::max(1, int(kDesignWidth * scale + 0.5f));
    const int h = std::max(1, int(kDesignHeight * scale + 0.5f));
    // The handles go straight into the object, so that a return halfway lets the destructor
    // release whatever was already made.
    std::unique_ptr<DesktopWindow> shell(new DesktopWindow);
    shell->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (shell->window_ == nullptr) {
        std::cerr << "[window] cannot open a window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    setIcon(shell->window_, settings.iconFile);
    shell->presenter_ = SDL_CreateRenderer(shell->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried; it is asked for without vsync, so
    // the caller has to pace the frames itself.
    if (shell->presenter_ == nullptr) {
        shell->presenter_ = SDL_CreateRenderer(shell->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (shell->presenter_ == nullptr) {
        std::cerr << "[window] cannot draw in the window: " << SDL_GetError() << "\n";
        return nullptr;
    }
    // The shown area must be known before the caller sees the window, since the game's surface
    // gets its size from it.
    shell->takeOutputSize();
    return shell;
}

// Releases in the reverse order of making: the texture belongs to the renderer and the renderer to
// the window. The null checks cover a window that open() gave up on partway.
DesktopWindow::~DesktopWindow() {
    if (frame_ != nullptr) {
        SDL_DestroyTexture(frame_);
    }
    if (presenter_ != nullptr) {
        SDL_DestroyRenderer(presenter_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    // The video subsystem stays up: shutting it down unloads the display libraries, whose own
    // allocations then look like leaks to the sanitizers, and a later window would load them again.
}

// Runs once in open() and again on each size change. An output of 1000x800 pixels leaves 480x800
// for the frame, with the rest of the width as bars.
void DesktopWindow::takeOutputSize() {
    SDL_GetRendererOutputSize(presenter_, &outWidth_, &outHeight_);
    shown_ = eng::letterbox(outWidth_, outHeight_, kDesignWidth, kDesignHeight);
    // A window squeezed to almost nothing must still give a surface of at least one pixel, as
    // textures and frame buffers are made from these sizes.
    shown_.width = std::max(1, shown_.width);
    shown_.height = std::max(1, shown_.height);
}

void DesktopWindow::toSurface(int x, int y, float& sx, float& sy) const {
    // Mouse positions are in window units; the frame is in output pixels (they differ on HiDPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Scales to output pixels first, then moves the origin to the shown area's corner. In a
    // 480x800 window with 960x1600 output and no bars, (100, 50) becomes (200, 100). A position on
    // the left or upper bar comes out negative; nothing is clamped here.
    sx = float(x) * float(outWidth_) / float(std::max(1, ww)) - float(shown_.x);
    sy = float(y) * float(outHeight_) / float(std::max(1, wh)) - float(shown_.y);
}

bool DesktopWindow::handleEvents() {
    bool open = true;
    float x = 0, y = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so events queued behind it still reach the game
                // before false is returned.
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // fingerDown_ pairs the calls: the game gets no Move or Up without a Down before
                // it, and no second Down while the first is held.
                if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                    fingerDown_ = true;
                    toSurface(e.button.x, e.button.y, x, y);
                    embed::touch(embed::TouchPhase::Down, 0, x, y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (fingerDown_) {
                    toSurface(e.motion.x, e.motion.y, x, y);
                    embed::touch(embed::TouchPhase::Move, 0, x, y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                    fingerDown_ = false;
                    toSurface(e.button.x, e.button.y, x, y);
                    embed::touch(embed::TouchPhase::Up, 0, x, y);
                }
                break;
            case SDL_KEYDOWN: {
                const SDL_Keycode k = e.key.keysym.sym;
                // The repeat check makes a held key count as one press.
                if ((k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK) && e.key.repeat == 0) {
                    embed::backKey();
                } else if (k >= SDLK_a && k <= SDLK_z && e.key.repeat == 0 && letterKeys_) {
                    // SDL's letter key codes run on without gaps as ASCII does, so the distance
                    // from SDLK_a gives the letter: SDLK_c is 2 on, hence 'c'.
                    letterKeys_(static_cast<char>('a' + (k - SDLK_a)));
                }
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The area is measured before the game is told, because resize passes on its
                    // new size.
                    takeOutputSize();
                    embed::resize(shown_.width, shown_.height);
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    embed::pause();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    embed::resume();
                } else if (e.window.event == SDL_WINDOWEVENT_LEAVE && fingerDown_) {
                    // The button may come up outside the window: the touch is cancelled.
                    fingerDown_ = false;
                    // With fingerDown_ cleared, a later release or a move back into the window
                    // sends nothing until the button is pressed anew.
                    embed::touch(embed::TouchPhase::Cancel, 0, -1, -1);
                }
                break;
            default:
                break;
        }
    }
    return open;
}

void DesktopWindow::present(const std::uint8_t* rgba, int width, int height) {
    // The texture is kept from frame to frame and made again only when the frame's size changes.
    // If that fails, frame_ stays null and the next call tries again.
    if (frame_ == nullptr || width != frameWidth_ || height != frameHeight_) {
        if (frame_ != nullptr) {
            SDL_DestroyTexture(frame_);
        }
        frame_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (frame_ == nullptr) {
            return;
        }
        // The frame replaces what is under it whatever its alpha holds; blending would let the
        // black background through.
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        frameWidth_ = width;
        frameHeight_ = height;
    }
    // The pitch of width * 4 means the rows must be packed with no padding, four bytes a pixel.
    SDL_UpdateTexture(frame_, nullptr, rgba, width * 4);
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    // Cleared for each frame, since the renderer's back buffer cannot be relied on to keep its
    // contents after a present.
    SDL_RenderClear(presenter_);
    const SDL_Rect shown{shown_.x, shown_.y, shown_.width, shown_.height};
    SDL_RenderCopy(presenter_, frame_, nullptr, &shown); // the bars around it stay black
    SDL_RenderPresent(presenter_);
}
