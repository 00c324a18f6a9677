#pragma once

#include "engine/types.h"

#include <functional>
#include <memory>

namespace eng {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;      // design points
    Vec2 startLocation; // where the touch began
    Vec2 previousLocation;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Single-touch listener. The listener that answers true to onBegan receives the rest of that touch; with
// swallow set, listeners after it do not see the touch. Listeners are asked in priority order: fixed
// priorities below 0 first (lowest first), then the node-bound listeners of priority 0 in scene-graph
// order (nodes drawn on top first), then fixed priorities above 0 and listeners bound to no node.
// Equal priorities keep the order in which they were added.
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallow = false;
    bool enabled = true;
};

// Android back key code; on the desktop Escape and Backspace send it.
inline constexpr int KeyBack = 6;

struct KeyListener {
    std::function<void(int keyCode)> onKeyPressed;
    std::function<void(int keyCode)> onKeyReleased;
};

using ListenerId = unsigned;

class EventDispatcher {
public:
    // A listener bound to a node is active while the node is in the running scene and visible along its
    // ancestors, and is removed when the node is destroyed. priority 0 = ordered by the scene graph.
    ListenerId addTouchListener(std::shared_ptr<TouchListener> listener, Node* node, int priority = 0);
    ListenerId addKeyListener(std::shared_ptr<KeyListener> listener, Node* node);
    void removeListener(ListenerId id);
    void removeListenersForNode(Node* node);
    // Listeners bound to `root` or to any node under it hear no touch and no key until resumed; a touch one of
    // them holds ends for it as cancelled. A screen that is being left takes no more input this way.
    void pauseListenersUnder(Node* root);
    void resumeListenersUnder(Node* root);
    bool isPausedRoot(const Node* root) const;
    // Forgets every listener and the touch in progress (Director::reset).
    void clear();

    // Fed by the backend (design points).
    void dispatchTouch(TouchPhase phase, Vec2 location);
    void dispatchKey(int keyCode, bool pressed);

    EventDispatcher();
    ~EventDispatcher();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
