#pragma once

#include "engine/input.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Node;
}

// The touch and key listeners a screen registers, taken off the dispatcher together when the screen is
// left (its pre_replaceScene) or destroyed, whichever comes first. At the end of the program the director
// may be gone before the screen; then there is nothing left to take them off.
class ScreenListeners {
public:
    ScreenListeners() = default;
    ScreenListeners(const ScreenListeners&) = delete;
    ScreenListeners& operator=(const ScreenListeners&) = delete;
    ~ScreenListeners() { removeAll(); }

    // Every key press goes to onKeyPressed while owner is on the running scene.
    void addKey(eng::Node* owner, std::function<void(int keyCode)> onKeyPressed);
    void addTouch(eng::Node* owner, std::shared_ptr<eng::TouchListener> listener, int priority = 0);
    void removeAll();

private:
    std::vector<eng::ListenerId> m_ids;
};
