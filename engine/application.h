#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// Options of a run of the engine.
struct RunOptions {
    bool headless = false;
    float windowScale = 0; // 0 = fit the screen
    std::string title = "Lumaro";
    std::string appId = "lumaro"; // the window's class on X11 and application id on Wayland
    std::string iconFile;         // a resource: the window's icon; none when empty
    // Headless: the offscreen frame's size in pixels, the design area stretched over it.
    int surfaceWidth = 480;
    int surfaceHeight = 800;
    // Headless: sound goes to the sound card (as in a window) instead of the dummy device.
    bool audible = false;
};

// The platform side: window or offscreen surface, audio device, events. Owns the frame loop.
class Application {
public:
    // Called by the loop: launch once, then around background / foreground, and on surface size changes.
    struct Delegate {
        std::function<void()> didFinishLaunching;
        std::function<void()> didEnterBackground;
        std::function<void()> willEnterForeground;
        std::function<void(int w, int h)> surfaceSizeChanged;
    };

    explicit Application(RunOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool open(); // window / offscreen renderer, audio; false with a message on failure
    void setDelegate(Delegate d) { delegate_ = std::move(d); }
    void launch(); // calls didFinishLaunching
    // One frame: events (desktop), then Director::mainLoopStep(1/60) and present. Returns false once the
    // director's end was asked or the window was closed.
    bool step();
    // Runs frames until the end (desktop: real time pacing).
    int run();
    // Headless helpers used by the harness.
    void enterBackground();
    void enterForeground();
    bool savePng(const std::string& path);
    // Headless: the frame takes a new size in pixels and the delegate hears of it. False for an empty size
    // or in a window.
    bool resizeSurface(int width, int height);
    // Headless: the last drawn frame at the surface's size (rows from the top, R, G, B, A); nullptr before
    // open or in a window.
    const std::uint8_t* framePixels();
    int surfaceWidth() const;
    int surfaceHeight() const;
    // The SDL_Window* of a desktop run; nullptr headless.
    void* sdlWindow() const;

private:
    void setWindowIcon();

    struct Impl;
    Impl* impl_;
    RunOptions options_;
    Delegate delegate_;
};

} // namespace eng
