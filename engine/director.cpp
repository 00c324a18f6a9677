/*
 * Steps the frame loop and swaps scenes at the end of a frame. running_ and next_ each own one
 * reference to their scene: replaceScene parks the newcomer in next_, and mainLoopStep promotes it
 * once drawing and queued work are done. The work queue is the one part here guarded by a mutex,
 * so other threads come in through runOnFrameThread.
 */
#include "engine/director.h"

#include "engine/action_manager.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/renderer.h"
#include "engine/scheduler.h"
#include "engine/texture.h"

#include <deque>
#include <mutex>

namespace eng {

namespace {
// Kept outside the Director because it is read after that object is gone; a plain bool needs no
// destruction and stays readable until the process ends.
bool directorDestroyed = false;
} // namespace

struct Director::Impl {
    Scheduler scheduler;
    ActionManager actions;
    EventDispatcher events;
    std::mutex queueMutex;
    std::deque<std::function<void()>> queue;

    // Runs the queued work in order, including work queued by that work.
    void runQueue() {
        for (;;) {
            std::function<void()> work;
            {
                // The lock covers just the pop. Work may therefore call runOnFrameThread itself
                // without deadlocking, and what it adds still runs in this loop.
                std::lock_guard lock(queueMutex);
                if (queue.empty()) {
                    return;
                }
                work = std::move(queue.front());
                queue.pop_front();
            }
            if (work) {
                work();
            }
        }
    }
};

Director& Director::get() {
    static Director director;
    return director;
}

bool Director::isDestroyed() {
    return directorDestroyed;
}

Director::Director() : impl_(std::make_unique<Impl>()) {}

// Nodes still alive at exit are left to the operating system: other process-wide caches their
// destructors would reach may already be gone.
Director::~Director() {
    directorDestroyed = true;
}

void Director::setDesignSize(Size size) {
    designSize_ = size;
}

void Director::setFrameSize(int width, int height) {
    frameSize_ = {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Director::windowToDesign(Vec2 pixel) const {
    // Guards the divisions below. With a 960 x 1600 frame and a 480 x 800 design, pixel (240, 400)
    // becomes (120, 600).
    if (frameSize_.width <= 0 || frameSize_.height <= 0) {
        return {0, 0};
    }
    return {pixel.x * designSize_.width / frameSize_.width,
            (frameSize_.height - pixel.y) * designSize_.height / frameSize_.height};
}

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    if (running_ != nullptr) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    running_ = scene;
    running_->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr || scene == running_) {
        return;
    }
    if (running_ == nullptr) {
        runWithScene(scene);
        return;
    }
    // Retained before the pending scene is released, so asking twice for the same scene never
    // drops its last reference.
    scene->retain();
    if (next_ != nullptr) {
        // A second replacement in the same frame wins; the first new scene is never shown.
        next_->release();
    }
    next_ = scene;
    // A second replacement in one frame finds the old scene already exited, so onExit is not run
    // again.
    if (running_->isRunning()) {
        running_->onExit();
    }
}

void Director::mainLoopStep(float dt) {
    // While stopped, a pending scene and queued work wait too, and the frame is not counted.
    if (!animating_) {
        return;
    }
    impl_->actions.beginFrame();
    impl_->scheduler.update(dt);
    impl_->actions.update(dt);
    if (renderer_ != nullptr) {
        if (probe_ != nullptr) {
            probe_->drawBegan();
        }
        drawScene();
        if (probe_ != nullptr) {
            probe_->drawEnded();
        }
    }
    impl_->runQueue();
    // Read after the queue has run, so a replacement asked for by queued work still happens in
    // this frame. The flag outlives next_, which is cleared below.
    const bool replaced = next_ != nullptr;
    if (replaced) {
        Scene* old = running_;
        // Both pointers are settled before any scene code runs: a replaceScene from within onEnter
        // fills next_ afresh and waits for the next frame.
        running_ = next_;
        next_ = nullptr;
        old->cleanup();
        releaseLater(old);
        running_->onEnter();
    }
    ++frames_;
    drainReleasePool();
    // Has to follow the drain, as the old scene may hold its textures until its last reference
    // goes.
    if (replaced) {
        // The pictures only the old scene showed go with it, as its sprite sheets went when it left.
        TextureCache::get().removeUnused();
    }
}

void Director::drawScene() {
    if (renderer_ == nullptr) {
        return;
    }
    renderer_->beginFrame({0, 0, 0, 255});
    if (running_ != nullptr) {
        running_->visit(*renderer_, Affine{}, Color4B{255, 255, 255, 255});
    }
    renderer_->endFrame();
}

void Director::runOnFrameThread(std::function<void()> fn) {
    std::lock_guard lock(impl_->queueMutex);
    impl_->queue.push_back(std::move(fn));
}

Scheduler& Director::getScheduler() {
    return impl_->scheduler;
}

ActionManager& Director::getActionManager() {
    return impl_->actions;
}

EventDispatcher& Director::getEventDispatcher() {
    return impl_->events;
}

Image Director::captureDesignRect(Rect rect) {
    if (renderer_ == nullptr) {
        return {};
    }
    return renderer_->readPixels(rect);
}

void Director::reset() {
    if (next_ != nullptr) {
        next_->release();
        next_ = nullptr;
    }
    if (running_ != nullptr) {
        if (running_->isRunning()) {
            running_->onExit();
        }
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    // Drained before the clearing below, so that whatever dying nodes still queue or register is
    // dropped as well.
    drainReleasePool();
    {
        std::lock_guard lock(impl_->queueMutex);
        impl_->queue.clear();
    }
    impl_->scheduler.clear();
    impl_->actions.clear();
    impl_->events.clear();
    designSize_ = {480, 800};
    frameSize_ = {480, 800};
    interval_ = 1.0 / 60.0;
    animating_ = true;
    endRequested_ = false;
    frames_ = 0;
    // Renderer and probe are not owned here: they are forgotten, not deleted.
    renderer_ = nullptr;
    probe_ = nullptr;
}

} // namespace eng
