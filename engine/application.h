#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

// Options of a run of the engine.
struct RunOptions {
    // The frame's size in pixels, the design area stretched over it.
    int surfaceWidth = 480;
    int surfaceHeight = 800;
    // Sound goes to the sound card instead of the dummy device.
    bool audible = false;
};

// The platform side: the frame drawn by our rasteriser into pixels of the surface's size (whoever hosts
// the game shows them), the audio device and the frame loop.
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

    bool open(); // the frame, audio; false with a message on failure
    void setDelegate(Delegate d) { delegate_ = std::move(d); }
    void launch(); // calls didFinishLaunching
    // One frame: Director::mainLoopStep(1/60) while the game is in the foreground. Returns false once the
    // director's end was asked.
    bool step();
    // The same, drawn into the caller's pixels (surface size, 4-byte aligned), which the engine may read
    // back (a screen capture) until the next step; nullptr: into the application's own. In the
    // background, or once ended, the scene is drawn as it stands (and nothing moves).
    bool step(std::uint8_t* target);
    void enterBackground();
    void enterForeground();
    bool savePng(const std::string& path);
    // The frame takes a new size in pixels and the delegate hears of it. False for an empty size.
    bool resizeSurface(int width, int height);
    // The last drawn frame at the surface's size (rows from the top, R, G, B, A); nullptr before open.
    const std::uint8_t* framePixels();
    int surfaceWidth() const;
    int surfaceHeight() const;

private:
    struct Impl;
    Impl* impl_;
    RunOptions options_;
    Delegate delegate_;
};

} // namespace eng
