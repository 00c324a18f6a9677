#pragma once

#include "engine/types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;
class SpriteFrame;

// Something that changes a node over time. Run with Node::runAction; the node's action manager owns it.
class Action {
public:
    virtual ~Action() = default;
    virtual std::unique_ptr<Action> clone() const = 0;
    // Binds the action to its target and resets it to its beginning.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds of time.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Detaches the action from its target; composite actions stop their running parts. A composite
    // whose target is gone after a part's step (a callback stopped it) does not go on.
    virtual void stop();

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a duration: update(t) is called with t going from 0 to 1.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float getDuration() const { return duration_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    virtual void update(float t) = 0;
    float getElapsed() const { return elapsed_; }

    // Tolerance that absorbs float error when accumulated time is compared with a duration.
    static constexpr float Epsilon = 1e-4f;

protected:
    // Progress 0..1 of the elapsed time; exactly 1 once the duration is reached.
    float progress() const;

    float duration_;
    float elapsed_ = 0;
    bool firstTick_ = true;
};

using ActionPtr = std::unique_ptr<Action>;
using FiniteActionPtr = std::unique_ptr<FiniteTimeAction>;

// Interval actions.
FiniteActionPtr moveTo(float duration, Vec2 position);
FiniteActionPtr moveBy(float duration, Vec2 delta);
FiniteActionPtr scaleTo(float duration, float scale);
FiniteActionPtr scaleTo(float duration, float sx, float sy);
FiniteActionPtr scaleBy(float duration, float scale);
FiniteActionPtr scaleBy(float duration, float sx, float sy);
FiniteActionPtr rotateTo(float duration, float degrees);
FiniteActionPtr rotateBy(float duration, float degrees);
FiniteActionPtr fadeIn(float duration);
FiniteActionPtr fadeOut(float duration);
FiniteActionPtr fadeTo(float duration, std::uint8_t opacity);
FiniteActionPtr tintTo(float duration, Color3B color);
FiniteActionPtr delayTime(float duration);
// Shows the frames one after another, delayPerUnit seconds each; restoreOriginal puts back the frame the
// sprite had when the animation started.
FiniteActionPtr animate(std::vector<SpriteFrame*> frames, float delayPerUnit, bool restoreOriginal = false);

// Instant actions (duration 0).
FiniteActionPtr callFunc(std::function<void()> fn);
// The callback gets the node that runs the action.
FiniteActionPtr callFuncN(std::function<void(Node*)> fn);
FiniteActionPtr show();
FiniteActionPtr hide();
FiniteActionPtr removeSelf();

// Composition.
FiniteActionPtr sequence(std::vector<FiniteActionPtr> actions);
FiniteActionPtr spawn(std::vector<FiniteActionPtr> actions);
FiniteActionPtr repeat(FiniteActionPtr action, unsigned times);
ActionPtr repeatForever(FiniteActionPtr action);

// Variadic helpers: sequence(moveTo(...), callFunc(...)).
template <typename... A> FiniteActionPtr sequence(FiniteActionPtr first, A&&... rest) {
    std::vector<FiniteActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(v));
}
template <typename... A> FiniteActionPtr spawn(FiniteActionPtr first, A&&... rest) {
    std::vector<FiniteActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return spawn(std::move(v));
}

} // namespace eng
