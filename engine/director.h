#pragma once

#include "engine/image.h"
#include "engine/types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;

// Told where the drawing of each frame begins and ends, so that a harness can measure what a frame costs;
// the engine itself reads no clock for this.
class FrameProbe {
public:
    virtual ~FrameProbe() = default;
    virtual void drawBegan() = 0;
    virtual void drawEnded() = 0;
};

// Runs the one shown scene and the frame loop. One per process.
//
// Each frame: input events, then timers and per-frame updates, then actions, then drawing, then the work
// queued for the frame thread by other threads, then the scene replacement asked for during the frame.
class Director {
public:
    static Director& get();
    // True once the process-wide director has been destroyed (at exit): late node destructors then skip
    // unregistering from it.
    static bool isDestroyed();

    // Design area and how it is stretched to the window (exact fit: both axes independently).
    void setDesignSize(Size size);
    Size getDesignSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    Size getWinSize() const { return designSize_; }
    void setFrameSize(int width, int height); // window pixels
    Size getFrameSize() const { return frameSize_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // Window pixels -> design points (y flipped to point up).
    Vec2 windowToDesign(Vec2 pixel) const;

    void runWithScene(Scene* scene);
    // The old scene is exited now and destroyed after the frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }

    // Frame loop control, used by the application on background / foreground.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Asks the frame loop to end after the current frame.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // One frame: dt in seconds.
    void mainLoopStep(float dt);
    // Draws the running scene into the renderer without advancing anything.
    void drawScene();
    unsigned long long getFrameCount() const { return frames_; }

    // Thread-safe: fn runs on the frame thread at the end of the current or next frame, in order.
    void runOnFrameThread(std::function<void()> fn);

    Scheduler& getScheduler();
    ActionManager& getActionManager();
    EventDispatcher& getEventDispatcher();
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // nullptr: nothing is told.
    void setFrameProbe(FrameProbe* probe) { probe_ = probe; }

    // Copies the pixels of the last drawn frame inside rect (design points) at design resolution.
    // Without a renderer the image is empty (0 x 0).
    Image captureDesignRect(Rect rect);

    // Tears down the running scene and everything queued (tests and shutdown).
    void reset();

private:
    Director();
    ~Director();
    struct Impl;
    std::unique_ptr<Impl> impl_;

    Size designSize_{480, 800};
    Size frameSize_{480, 800};
    double interval_ = 1.0 / 60.0;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    bool animating_ = true;
    bool endRequested_ = false;
    unsigned long long frames_ = 0;
    Renderer* renderer_ = nullptr;
    FrameProbe* probe_ = nullptr;
};

} // namespace eng
