#include "engine/actions.h"

#include "engine/sprite.h"
#include "engine/sprite_frame.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Shows the frames one after another on a Sprite. The frames (and the sprite's first frame, when it is to
// be put back) are retained while the action holds them.
class Animate : public FiniteTimeAction {
public:
    Animate(std::vector<SpriteFrame*> frames, float delayPerUnit, bool restoreOriginal)
        : FiniteTimeAction(delayPerUnit * static_cast<float>(frames.size())), frames_(std::move(frames)),
          delay_(delayPerUnit), restore_(restoreOriginal) {
        std::erase(frames_, nullptr);
        for (SpriteFrame* f : frames_) {
            f->retain();
        }
    }
    ~Animate() override {
        for (SpriteFrame* f : frames_) {
            f->release();
        }
        setOriginal(nullptr);
    }
    Animate(const Animate&) = delete;
    Animate& operator=(const Animate&) = delete;

    ActionPtr clone() const override { return std::make_unique<Animate>(frames_, delay_, restore_); }

    void startWithTarget(Node* target) override {
        FiniteTimeAction::startWithTarget(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        shown_ = -1;
        setOriginal(restore_ && sprite_ != nullptr ? sprite_->getSpriteFrame() : nullptr);
    }

    void update(float t) override {
        if (sprite_ == nullptr || frames_.empty()) {
            return;
        }
        if (t >= 1 && original_ != nullptr) {
            sprite_->setSpriteFrame(original_);
            return;
        }
        // From the elapsed time rather than t, with the same tolerance as timers: the frame that is due
        // at 0.1 s shows in the frame where 0.1 s is reached.
        const auto count = static_cast<long>(frames_.size());
        const float position = t >= 1 ? static_cast<float>(count) : (elapsed_ + Epsilon) / delay_;
        const long index = std::clamp(static_cast<long>(std::floor(position)), 0L, count - 1);
        if (index != shown_) {
            shown_ = index;
            sprite_->setSpriteFrame(frames_[static_cast<std::size_t>(index)]);
        }
    }

    void stop() override {
        if (sprite_ != nullptr && original_ != nullptr && target_ != nullptr) {
            sprite_->setSpriteFrame(original_);
        }
        sprite_ = nullptr;
        FiniteTimeAction::stop();
    }

private:
    void setOriginal(SpriteFrame* frame) {
        if (frame != nullptr) {
            frame->retain();
        }
        if (original_ != nullptr) {
            original_->release();
        }
        original_ = frame;
    }

    std::vector<SpriteFrame*> frames_;
    float delay_;
    bool restore_;
    Sprite* sprite_ = nullptr;
    SpriteFrame* original_ = nullptr;
    long shown_ = -1;
};

} // namespace

FiniteActionPtr animate(std::vector<SpriteFrame*> frames, float delayPerUnit, bool restoreOriginal) {
    return std::make_unique<Animate>(std::move(frames), delayPerUnit, restoreOriginal);
}

} // namespace eng
