#pragma once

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
    // Told of every letter key (lower case 'a'..'z') pressed in the window; a held key repeats nothing.
    void setLetterKeyHandler(std::function<void(char letter)> handler) { letterKeys_ = std::move(handler); }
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
    // The SDL_Window* of a desktop run; nullptr headless.
    void* sdlWindow() const;

private:
    void setWindowIcon();

    struct Impl;
    Impl* impl_;
    RunOptions options_;
    Delegate delegate_;
    std::function<void(char)> letterKeys_;
};

} // namespace eng
