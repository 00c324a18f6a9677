/*
 * Every method takes the same lock, so the open flag, the waiting list and the announced size
 * change together, whichever threads push and take.
 */
#include "embed/input_queue.h"

namespace embed {

void InputQueue::open(int width, int height) {
    std::lock_guard guard(lock_);
    open_ = true;
    waiting_.clear();
    size_ = {width, height};
}

void InputQueue::close() {
    std::lock_guard guard(lock_);
    open_ = false;
    waiting_.clear();
    size_ = {0, 0};
}

bool InputQueue::push(const Input& input) {
    std::lock_guard guard(lock_);
    if (!open_) {
        return false;
    }
    waiting_.push_back(input);
    if (input.kind == Input::Kind::Resize) {
        // Set at push, not at take: after open(480, 800) and a pushed 720 x 1280, size() already
        // gives 720 x 1280 while the resize still waits.
        size_ = {input.width, input.height};
    }
    return true;
}

std::vector<Input> InputQueue::take() {
    std::lock_guard guard(lock_);
    std::vector<Input> taken;
    taken.swap(waiting_);
    return taken;
}

std::pair<int, int> InputQueue::size() const {
    std::lock_guard guard(lock_);
    return size_;
}

} // namespace embed
