/*
 * Implements the animations that nodes run: value changes over time, instant effects, and
 * composites that run other actions. The factory functions at the end build them, startWithTarget
 * binds one to a node and records its starting values, and repeated step calls add time and turn
 * it into a call of update with progress from 0 to 1. Composites pass steps on to their parts and
 * hand unused time to whatever follows. A callback can stop its own action during a step, which
 * composites detect by a null target_.
 */
#include "engine/actions.h"

#include "engine/node.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
}

// Clearing the target is also a signal: a composite whose step is still on the stack sees the null
// and returns.
void Action::stop() {
    target_ = nullptr;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

// Treats a zero duration as complete, which avoids dividing by it, and snaps to 1 within Epsilon
// of the end. With duration 2 and 0.5 elapsed it gives 0.25.
float FiniteTimeAction::progress() const {
    if (duration_ <= 0 || elapsed_ >= duration_ - Epsilon) {
        return 1;
    }
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void FiniteTimeAction::step(float dt) {
    firstTick_ = false;
    // Negative time counts as none. elapsed_ may run past the duration, and leftover() depends on
    // that surplus.
    elapsed_ += std::max(0.0f, dt);
    update(progress());
}

// Needs at least one step, so that an action of zero duration still gets its update call before it
// counts as done.
bool FiniteTimeAction::isDone() const {
    return !firstTick_ && elapsed_ >= duration_ - Epsilon;
}

namespace {

// Returns the end value itself at t = 1, so rounding errors cannot leave a node slightly off its
// goal.
float lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * t;
}

// Rounds to the nearest value: halfway from 255 to 0 is 127.5, which becomes 128.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(lerp(from, to, t)));
}

// Time left over once a part has run to its end, carried into what follows.
float leftover(const FiniteTimeAction& part) {
    // A part of 0.5 seconds that was stepped to 0.6 leaves 0.1.
    return std::max(0.0f, part.getElapsed() - part.getDuration());
}

// --- interval actions -----------------------------------------------------------------------------------

class MoveTo : public FiniteTimeAction {
public:
    MoveTo(float d, Vec2 to) : FiniteTimeAction(d), to_(to) {}
    ActionPtr clone() const override { return std::make_unique<MoveTo>(duration_, to_); }
    // The start is read here and not in the constructor, so within a sequence the move begins
    // where the earlier parts left the node.
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        from_ = t->getPosition();
    }
    void update(float t) override { target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

private:
    Vec2 to_;
    Vec2 from_;
};

// The goal is the position at the start plus delta. Each update sets the absolute position, so
// other changes to it during the move are overwritten.
class MoveBy : public FiniteTimeAction {
public:
    MoveBy(float d, Vec2 delta) : FiniteTimeAction(d), delta_(delta) {}
    ActionPtr clone() const override { return std::make_unique<MoveBy>(duration_, delta_); }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        from_ = t->getPosition();
    }
    void update(float t) override {
        const Vec2 to = from_ + delta_;
        target_->setPosition(lerp(from_.x, to.x, t), lerp(from_.y, to.y, t));
    }

private:
    Vec2 delta_;
    Vec2 from_;
};

class ScaleTo : public FiniteTimeAction {
public:
    // relative: the end scale is the start scale times (sx, sy).
    ScaleTo(float d, float sx, float sy, bool relative) : FiniteTimeAction(d), sx_(sx), sy_(sy), relative_(relative) {}
    // Passes on the values as asked, not the computed goal, so a relative copy scales from its own
    // node's scale.
    ActionPtr clone() const override { return std::make_unique<ScaleTo>(duration_, sx_, sy_, relative_); }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        fromX_ = t->getScaleX();
        fromY_ = t->getScaleY();
        // Computed anew at every start: a relative factor of 2 repeated twice takes a scale of 1
        // to 2 and then to 4.
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }
    void update(float t) override { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

private:
    float sx_, sy_;
    bool relative_;
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

class RotateTo : public FiniteTimeAction {
public:
    RotateTo(float d, float degrees) : FiniteTimeAction(d), to_(degrees) {}
    ActionPtr clone() const override { return std::make_unique<RotateTo>(duration_, to_); }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        // Turn the short way round; the end value is exactly the asked angle.
        from_ = t->getRotation();
        // fmod keeps the sign of the difference, so the result lies between -360 and 360 and one
        // correction is enough. From 350 to 10 the difference is -340, which becomes +20.
        float diff = std::fmod(to_ - from_, 360.0f);
        if (diff > 180) {
            diff -= 360;
        } else if (diff < -180) {
            diff += 360;
        }
        diff_ = diff;
    }
    // On the way the angle may leave the usual range, as in 350 to 370; the last update then sets
    // the asked 10.
    void update(float t) override { target_->setRotation(t >= 1 ? to_ : from_ + diff_ * t); }

private:
    float to_;
    float from_ = 0;
    float diff_ = 0;
};

// Does no shortening, unlike RotateTo: 720 degrees makes two full turns.
class RotateBy : public FiniteTimeAction {
public:
    RotateBy(float d, float degrees) : FiniteTimeAction(d), delta_(degrees) {}
    ActionPtr clone() const override { return std::make_unique<RotateBy>(duration_, delta_); }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        from_ = t->getRotation();
    }
    void update(float t) override { target_->setRotation(lerp(from_, from_ + delta_, t)); }

private:
    float delta_;
    float from_ = 0;
};

class FadeTo : public FiniteTimeAction {
public:
    FadeTo(float d, std::uint8_t to) : FiniteTimeAction(d), to_(to) {}
    ActionPtr clone() const override { return std::make_unique<FadeTo>(duration_, to_); }
    // Fades from the opacity the node has at this moment, so an interrupted fade can be followed
    // by another without a jump.
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        from_ = t->getOpacity();
    }
    void update(float t) override { target_->setOpacity(lerpByte(from_, to_, t)); }

private:
    std::uint8_t to_;
    std::uint8_t from_ = 255;
};

class TintTo : public FiniteTimeAction {
public:
    TintTo(float d, Color3B to) : FiniteTimeAction(d), to_(to) {}
    ActionPtr clone() const override { return std::make_unique<TintTo>(duration_, to_); }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        from_ = t->getColor();
    }
    void update(float t) override {
        // Each channel is blended and rounded on its own.
        target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
    }

private:
    Color3B to_;
    Color3B from_;
};

class DelayTime : public FiniteTimeAction {
public:
    explicit DelayTime(float d) : FiniteTimeAction(d) {}
    ActionPtr clone() const override { return std::make_unique<DelayTime>(duration_); }
    // Does nothing on purpose; the inherited step still counts the time, and that alone ends the
    // delay.
    void update(float) override {}
};

// --- instant actions ------------------------------------------------------------------------------------

// Runs once, in the step that reaches it.
class InstantAction : public FiniteTimeAction {
public:
    // With duration 0 the first step completes the action, and all the time it was given is left
    // over for the next part.
    InstantAction() : FiniteTimeAction(0) {}
    // Nothing here guards against a second call. Running once relies on the owner not stepping an
    // action again after isDone().
    void update(float) override { execute(); }

protected:
    virtual void execute() = 0;
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    // Copies the function object along with whatever it captured by value.
    ActionPtr clone() const override { return std::make_unique<CallFunc>(fn_); }

protected:
    void execute() override {
        if (fn_) {
            fn_();
        }
    }

private:
    std::function<void()> fn_;
};

class CallFuncN : public InstantAction {
public:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    ActionPtr clone() const override { return std::make_unique<CallFuncN>(fn_); }

protected:
    void execute() override {
        if (fn_) {
            // Passes the node the action is bound to, so one function can serve clones on
            // different nodes.
            fn_(target_);
        }
    }

private:
    std::function<void(Node*)> fn_;
};

class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    ActionPtr clone() const override { return std::make_unique<SetVisible>(visible_); }

protected:
    void execute() override { target_->setVisible(visible_); }

private:
    bool visible_;
};

class RemoveSelf : public InstantAction {
public:
    ActionPtr clone() const override { return std::make_unique<RemoveSelf>(); }

protected:
    // The node stays alive until the end of the frame (its parent hands it to the release pool).
    void execute() override { target_->removeFromParent(true); }
};

// --- composition ----------------------------------------------------------------------------------------

FiniteActionPtr cloneFinite(const FiniteTimeAction& a) {
    // The cast relies on a rule: clone() of a finite action must return a finite action, as the
    // classes here do. A subclass that breaks it would make this cast undefined.
    return FiniteActionPtr(static_cast<FiniteTimeAction*>(a.clone().release()));
}

class Sequence : public FiniteTimeAction {
public:
    // The base class is initialized before parts_, so the durations are summed while the argument
    // still holds the parts. No part may be null.
    explicit Sequence(std::vector<FiniteActionPtr> parts)
        : FiniteTimeAction(totalDuration(parts)), parts_(std::move(parts)) {}

    // Copies the parts as they were built, without progress or target, so the copy begins from the
    // start.
    ActionPtr clone() const override {
        std::vector<FiniteActionPtr> copies;
        for (const auto& p : parts_) {
            copies.push_back(cloneFinite(*p));
        }
        return std::make_unique<Sequence>(std::move(copies));
    }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        index_ = 0;
        // Parts are not started here but when their turn comes, because each reads its starting
        // values from the node at that time.
        partStarted_ = false;
    }
    // Runs the parts one after another; the time a part does not need goes to the next one, so an
    // instant part runs in the very step in which the parts before it end.
    void step(float dt) override {
        firstTick_ = false;
        dt = std::max(0.0f, dt);
        elapsed_ += dt;
        Node* target = target_;
        while (index_ < parts_.size()) {
            FiniteTimeAction& part = *parts_[index_];
            if (!partStarted_) {
                part.startWithTarget(target);
                partStarted_ = true;
            }
            part.step(dt);
            // A callback inside the part may have stopped this whole sequence. Going on would
            // start further parts on a node that the action has already left.
            if (target_ == nullptr || !part.isDone()) {
                return;
            }
            // Take a 0.3 second delay, a callFunc and a move, stepped by 0.4. The delay leaves
            // 0.1, the callFunc uses none of it, and the move advances by 0.1 in the same step.
            dt = leftover(part);
            ++index_;
            partStarted_ = false;
        }
    }
    // Jumps to the point t (0..1) of the whole sequence.
    void update(float t) override { step(std::max(0.0f, t * duration_ - elapsed_)); }
    // Judged by the parts and not by the clock, so a sequence without parts is done after its
    // first step.
    bool isDone() const override { return !firstTick_ && index_ >= parts_.size(); }
    void stop() override {
        // Only the part in progress needs stopping; later ones have not been started.
        if (index_ < parts_.size() && partStarted_) {
            parts_[index_]->stop();
        }
        FiniteTimeAction::stop();
    }

private:
    static float totalDuration(const std::vector<FiniteActionPtr>& parts) {
        float total = 0;
        for (const auto& p : parts) {
            total += p->getDuration();
        }
        return total;
    }
    std::vector<FiniteActionPtr> parts_;
    std::size_t index_ = 0;
    bool partStarted_ = false;
};

class Spawn : public FiniteTimeAction {
public:
    explicit Spawn(std::vector<FiniteActionPtr> parts) : FiniteTimeAction(longest(parts)), parts_(std::move(parts)) {}

    ActionPtr clone() const override {
        std::vector<FiniteActionPtr> copies;
        for (const auto& p : parts_) {
            copies.push_back(cloneFinite(*p));
        }
        return std::make_unique<Spawn>(std::move(copies));
    }
    // All parts start together and read the same initial state of the node, whereas a Sequence
    // starts them in turn.
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        for (auto& p : parts_) {
            p->startWithTarget(t);
        }
    }
    void step(float dt) override {
        firstTick_ = false;
        elapsed_ += std::max(0.0f, dt);
        for (auto& p : parts_) {
            // Skipping finished parts keeps a shorter or instant part from running again while
            // longer ones continue.
            if (!p->isDone()) {
                p->step(dt);
                if (target_ == nullptr) {
                    return;
                }
            }
        }
    }
    // Moves forward only: with duration 2, elapsed 0.5 and t = 0.5 it steps by 0.5, while an
    // earlier t gives a step of 0.
    void update(float t) override { step(std::max(0.0f, t * duration_ - elapsed_)); }
    bool isDone() const override {
        return !firstTick_ && std::all_of(parts_.begin(), parts_.end(), [](const auto& p) { return p->isDone(); });
    }
    void stop() override {
        for (auto& p : parts_) {
            if (!p->isDone()) {
                p->stop();
            }
        }
        FiniteTimeAction::stop();
    }

private:
    // The longest part sets the duration, which is what an enclosing composite uses to work out
    // the leftover time.
    static float longest(const std::vector<FiniteActionPtr>& parts) {
        float most = 0;
        for (const auto& p : parts) {
            most = std::max(most, p->getDuration());
        }
        return most;
    }
    std::vector<FiniteActionPtr> parts_;
};

class Repeat : public FiniteTimeAction {
public:
    // inner must not be null, as its duration is read here, before the pointer is moved into
    // inner_. The factory repeat() sees to that.
    Repeat(FiniteActionPtr inner, unsigned times)
        : FiniteTimeAction(inner->getDuration() * static_cast<float>(times)), inner_(std::move(inner)), times_(times) {}

    ActionPtr clone() const override { return std::make_unique<Repeat>(cloneFinite(*inner_), times_); }
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        count_ = 0;
        inner_->startWithTarget(t);
    }
    void step(float dt) override {
        firstTick_ = false;
        dt = std::max(0.0f, dt);
        elapsed_ += dt;
        // One step can finish several rounds. With an inner action of 0.2 and dt 0.5, two rounds
        // complete and the third begins with 0.1. With times_ 0 the loop is not entered and the
        // action is done after this step.
        while (count_ < times_) {
            inner_->step(dt);
            if (target_ == nullptr || !inner_->isDone()) {
                return;
            }
            ++count_;
            // Must be read before the restart below, which sets the inner action's elapsed time
            // back to 0.
            dt = leftover(*inner_);
            // After the last round the inner action is not restarted, so it does not read the
            // node's state again.
            if (count_ < times_) {
                inner_->startWithTarget(target_);
            }
        }
    }
    void update(float t) override { step(std::max(0.0f, t * duration_ - elapsed_)); }
    bool isDone() const override { return !firstTick_ && count_ >= times_; }
    void stop() override {
        if (count_ < times_) {
            inner_->stop();
        }
        FiniteTimeAction::stop();
    }

private:
    FiniteActionPtr inner_;
    unsigned times_;
    unsigned count_ = 0;
};

// Derives from Action and not FiniteTimeAction because it has no duration. For the same reason the
// type system keeps it out of sequence, spawn and repeat.
class EndlessRepeat : public Action {
public:
    explicit EndlessRepeat(FiniteActionPtr inner) : inner_(std::move(inner)) {}

    ActionPtr clone() const override { return std::make_unique<EndlessRepeat>(cloneFinite(*inner_)); }
    void startWithTarget(Node* t) override {
        Action::startWithTarget(t);
        inner_->startWithTarget(t);
    }
    void step(float dt) override {
        dt = std::max(0.0f, dt);
        for (;;) {
            inner_->step(dt);
            // With isDone() fixed at false, being stopped is the only way this action ends, so the
            // null check also breaks the loop when a callback does that.
            if (target_ == nullptr || !inner_->isDone()) {
                return;
            }
            // Surplus time goes into the next round, so the rhythm does not drift with the frame
            // length.
            dt = leftover(*inner_);
            inner_->startWithTarget(target_);
            // Something that takes no time runs once per frame, not endlessly.
            if (inner_->getDuration() <= Epsilon) {
                return;
            }
        }
    }
    bool isDone() const override { return false; }
    void stop() override {
        inner_->stop();
        Action::stop();
    }

private:
    static constexpr float Epsilon = FiniteTimeAction::Epsilon;
    FiniteActionPtr inner_;
};

} // namespace

FiniteActionPtr moveTo(float duration, Vec2 position) {
    return std::make_unique<MoveTo>(duration, position);
}
FiniteActionPtr moveBy(float duration, Vec2 delta) {
    return std::make_unique<MoveBy>(duration, delta);
}
FiniteActionPtr scaleTo(float duration, float scale) {
    return std::make_unique<ScaleTo>(duration, scale, scale, false);
}
FiniteActionPtr scaleTo(float duration, float sx, float sy) {
    return std::make_unique<ScaleTo>(duration, sx, sy, false);
}
// Multiplies the node's scale at the start; scaleTo replaces it.
FiniteActionPtr scaleBy(float duration, float scale) {
    return std::make_unique<ScaleTo>(duration, scale, scale, true);
}
FiniteActionPtr scaleBy(float duration, float sx, float sy) {
    return std::make_unique<ScaleTo>(duration, sx, sy, true);
}
FiniteActionPtr rotateTo(float duration, float degrees) {
    return std::make_unique<RotateTo>(duration, degrees);
}
FiniteActionPtr rotateBy(float duration, float degrees) {
    return std::make_unique<RotateBy>(duration, degrees);
}
// Starts from the current opacity, not from 0, so a node that is already opaque shows no change.
FiniteActionPtr fadeIn(float duration) {
    return std::make_unique<FadeTo>(duration, 255);
}
FiniteActionPtr fadeOut(float duration) {
    return std::make_unique<FadeTo>(duration, 0);
}
FiniteActionPtr fadeTo(float duration, std::uint8_t opacity) {
    return std::make_unique<FadeTo>(duration, opacity);
}
FiniteActionPtr tintTo(float duration, Color3B color) {
    return std::make_unique<TintTo>(duration, color);
}
FiniteActionPtr delayTime(float duration) {
    return std::make_unique<DelayTime>(duration);
}

FiniteActionPtr callFunc(std::function<void()> fn) {
    return std::make_unique<CallFunc>(std::move(fn));
}
FiniteActionPtr callFuncN(std::function<void(Node*)> fn) {
    return std::make_unique<CallFuncN>(std::move(fn));
}
FiniteActionPtr show() {
    return std::make_unique<SetVisible>(true);
}
FiniteActionPtr hide() {
    return std::make_unique<SetVisible>(false);
}
FiniteActionPtr removeSelf() {
    return std::make_unique<RemoveSelf>();
}

FiniteActionPtr sequence(std::vector<FiniteActionPtr> actions) {
    // Null entries are dropped because the constructor reads the duration of each part; this lets
    // callers leave an optional step null.
    std::erase(actions, nullptr);
    return std::make_unique<Sequence>(std::move(actions));
}
FiniteActionPtr spawn(std::vector<FiniteActionPtr> actions) {
    std::erase(actions, nullptr);
    return std::make_unique<Spawn>(std::move(actions));
}
FiniteActionPtr repeat(FiniteActionPtr action, unsigned times) {
    if (!action) {
        // Returns an action that ends at once rather than null, so the result can be run or nested
        // like any other.
        return delayTime(0);
    }
    return std::make_unique<Repeat>(std::move(action), times);
}
ActionPtr repeatForever(FiniteActionPtr action) {
    if (!action) {
        // Null is passed through; ActionManager::addAction ignores a null action.
        return nullptr;
    }
    return std::make_unique<EndlessRepeat>(std::move(action));
}

} // namespace eng
