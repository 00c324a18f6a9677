#pragma once

#include "engine/actions.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

// Owns and steps the running actions of every node. Owned by the Director; nodes reach it through
// runAction / stopAction*.
//
// Actions of a node advance only while the node is running and not paused. An action started during a
// frame (by a timer, an update) takes its first step in that frame with no time passed, so it lasts its
// full duration from the moment it was started; one started between frames gets the whole next frame.
// Actions may stop or start actions, or remove their node, from their callbacks.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* addAction(std::unique_ptr<Action> action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    // Marks the start of a frame (before timers run), see the class comment.
    void beginFrame() { ++frame_; }
    void update(float dt);
    void clear();

private:
    struct Slot {
        std::shared_ptr<Action> action;
        std::uint64_t startFrame = 0;
        bool removed = false;
    };
    struct Entry {
        Node* target = nullptr;
        std::vector<std::shared_ptr<Slot>> slots;
        bool removed = false;
    };

    void removeSlot(Entry& entry, const std::shared_ptr<Slot>& slot);
    void removeEntryIfEmpty(Node* target);
    void compact();

    std::vector<std::shared_ptr<Entry>> entries_; // in the order nodes got their first action
    std::unordered_map<const Node*, std::shared_ptr<Entry>> byTarget_;
    std::uint64_t frame_ = 0;
    bool inUpdate_ = false;
    bool needsCompact_ = false;
};

} // namespace eng
