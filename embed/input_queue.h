#pragma once

#include "embed/game_embedding.h"

#include <mutex>
#include <utility>
#include <vector>

namespace embed {

// One thing the host gave the game between two frames.
struct Input {
    enum class Kind { Touch, Back, Resize };
    Kind kind = Kind::Back;
    TouchPhase phase = TouchPhase::Down;
    int pointerId = 0;
    float x = 0, y = 0; // surface pixels, origin top left
    int width = 0, height = 0;

    static Input touch(TouchPhase phase, int pointerId, float x, float y) {
        return {Kind::Touch, phase, pointerId, x, y, 0, 0};
    }
    static Input back() { return {}; }
    static Input resize(int width, int height) { return {Kind::Resize, TouchPhase::Down, 0, 0, 0, width, height}; }
};

// The input of any thread, kept in order for the frame thread. Closed (before a game and after it) it
// takes nothing.
class InputQueue {
public:
    void open(int width, int height);
    void close(); // drops what is waiting
    // False when closed.
    bool push(const Input& input);
    // Everything waiting, oldest first.
    std::vector<Input> take();
    // The surface size once the waiting resizes are applied; 0 x 0 when closed.
    std::pair<int, int> size() const;

private:
    mutable std::mutex lock_;
    bool open_ = false;
    std::vector<Input> waiting_;
    std::pair<int, int> size_{0, 0};
};

} // namespace embed
