/*
 * Keeps a list of entries, one per node with running actions, and steps their actions once per
 * update. byTarget_ finds a node's entry quickly, while entries_ fixes the stepping order; both
 * share the same Entry objects. Since callbacks may add or remove actions during a pass, update
 * walks copies of the lists, and removal sets flags that the pass checks before it touches a slot.
 */
#include "engine/action_manager.h"

#include "engine/node.h"

#include <algorithm>

namespace eng {

// The manager takes ownership; the returned pointer is only a handle and must not be used once the
// action has ended or been removed. A null action or target gives null.
Action* ActionManager::addAction(std::unique_ptr<Action> action, Node* target) {
    if (!action || target == nullptr) {
        return nullptr;
    }
    auto& entry = byTarget_[target];
    if (!entry) {
        entry = std::make_shared<Entry>();
        entry->target = target;
        entries_.push_back(entry);
    }
    auto slot = std::make_shared<Slot>();
    slot->action = std::move(action);
    // update compares this with the current frame to decide whether the first step gets dt or 0.
    slot->startFrame = frame_;
    entry->slots.push_back(slot);
    Action* raw = slot->action.get();
    raw->startWithTarget(target);
    return raw;
}

// slot must not refer to an element of entry.slots, because the erase shifts those elements;
// callers therefore pass a copy. The flag is set before stop() so that a second removal does
// nothing.
void ActionManager::removeSlot(Entry& entry, const std::shared_ptr<Slot>& slot) {
    if (slot->removed) {
        return;
    }
    slot->removed = true;
    std::erase(entry.slots, slot);
    slot->action->stop();
}

void ActionManager::removeEntryIfEmpty(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end() || !it->second->slots.empty()) {
        return;
    }
    it->second->removed = true;
    // Forgotten at once, so an action added later gets a fresh entry at the end of the order, even
    // within the same pass.
    byTarget_.erase(it);
    needsCompact_ = true;
    if (!inUpdate_) {
        compact();
    }
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    Node* target = action->getTarget();
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) {
        return;
    }
    auto entry = it->second;
    for (const auto& slot : entry->slots) {
        if (slot->action.get() == action) {
            removeSlot(*entry, std::shared_ptr<Slot>(slot));
            break;
        }
    }
    removeEntryIfEmpty(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) {
        return;
    }
    auto entry = it->second;
    // Copied because removeSlot shrinks the original list during the loop.
    const auto slots = entry->slots;
    for (const auto& slot : slots) {
        removeSlot(*entry, slot);
    }
    removeEntryIfEmpty(target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) {
        return;
    }
    auto entry = it->second;
    // Only the first match in starting order is removed, even if several actions share the tag.
    for (const auto& slot : entry->slots) {
        if (slot->action->getTag() == tag) {
            removeSlot(*entry, std::shared_ptr<Slot>(slot));
            break;
        }
    }
    removeEntryIfEmpty(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) {
        return nullptr;
    }
    for (const auto& slot : it->second->slots) {
        if (slot->action->getTag() == tag) {
            return slot->action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? 0 : it->second->slots.size();
}

void ActionManager::update(float dt) {
    inUpdate_ = true;
    // Actions and entries added by callbacks are not in the copies, so they take their first step
    // in a later update.
    const auto entries = entries_;
    for (const auto& entry : entries) {
        // The removed flag is tested first, since the node of a removed entry may no longer exist.
        if (entry->removed || !entry->target->isRunning() || entry->target->paused_) {
            continue;
        }
        Node* target = entry->target;
        // Keeps the node alive while its actions' callbacks run, whatever they do to it.
        target->retain();
        const auto slots = entry->slots;
        for (const auto& slot : slots) {
            if (slot->removed || entry->removed) {
                continue;
            }
            // Holds the action until its own step returns, even if a callback removes it.
            const std::shared_ptr<Action> action = slot->action;
            action->step(slot->startFrame == frame_ ? 0.0f : dt);
            if (!slot->removed && action->isDone()) {
                removeSlot(*entry, slot);
            }
        }
        removeEntryIfEmpty(target);
        // Must come last, as it may drop the final reference to the node.
        target->release();
    }
    inUpdate_ = false;
    compact();
}

void ActionManager::compact() {
    if (!needsCompact_) {
        return;
    }
    std::erase_if(entries_, [](const auto& e) { return e->removed; });
    needsCompact_ = false;
}

void ActionManager::clear() {
    for (auto& entry : entries_) {
        // The flags make an update that is still walking its copies skip everything cleared here.
        entry->removed = true;
        for (auto& slot : entry->slots) {
            slot->removed = true;
        }
    }
    entries_.clear();
    byTarget_.clear();
    needsCompact_ = false;
}

} // namespace eng
