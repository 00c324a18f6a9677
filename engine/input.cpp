/*
 * Keeps the registered listeners and decides which of them hear an event. A touch that begins is
 * offered to the live touch listeners in an order computed at that moment; those that accept it
 * are kept in a list, and its later phases go to them alone. Keys go to the live key listeners in
 * the order of adding. Callbacks may add or remove listeners, so dispatch walks copies and checks
 * a shared removed flag, which removal must set as well as erasing the entry.
 */
#include "engine/input.h"

#include "engine/director.h"
#include "engine/node.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace eng {

namespace {

// Holds either a touch or a key listener; the other pointer stays null. Entries are shared, so a
// copied list keeps one alive after it has left entries.
struct ListenerEntry {
    ListenerId id = 0;
    std::shared_ptr<TouchListener> touch;
    std::shared_ptr<KeyListener> key;
    Node* node = nullptr;
    int priority = 0;
    bool removed = false;
};

using EntryPtr = std::shared_ptr<ListenerEntry>;

// A node-bound listener hears events while its node is in the running scene and it and all its
// ancestors are visible.
bool nodeIsLive(const Node* node, bool needVisible) {
    if (!node->isRunning()) {
        return false;
    }
    // Key dispatch passes false: a listener on a hidden node still hears keys, though not the
    // start of a touch.
    if (needVisible) {
        for (const Node* n = node; n != nullptr; n = n->getParent()) {
            if (!n->isVisible()) {
                return false;
            }
        }
    }
    return true;
}

// Numbers every node of the tree in drawing order (see Node::visit).
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, std::size_t>& order) {
    const std::vector<Node*> children = node->getSortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order);
    }
    // The number is the count of nodes numbered before. A root with children at z -1 and z 0 gives
    // 0 to the first child, 1 to the root and 2 to the other.
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order);
    }
}

} // namespace

struct EventDispatcher::Impl {
    std::vector<EntryPtr> entries; // in the order they were added
    ListenerId nextId = 0;

    // The touch in progress and the listeners that claimed it, in the order they claimed it.
    bool touching = false;
    Touch touch;
    std::vector<EntryPtr> claimed;

    // Compared by address only; removeListenersForNode drops a node that goes away, so a later
    // node at that address is not taken for it.
    std::vector<const Node*> pausedRoots;

    std::vector<EntryPtr> touchOrder() const;
    bool paused(const ListenerEntry& e) const;
};

// Climbs from the listener's node to the top of its tree, so pausing a root also covers nodes
// added under it later. A listener bound to no node is never paused.
bool EventDispatcher::Impl::paused(const ListenerEntry& e) const {
    if (pausedRoots.empty()) {
        return false;
    }
    for (const Node* n = e.node; n != nullptr; n = n->getParent()) {
        if (std::find(pausedRoots.begin(), pausedRoots.end(), n) != pausedRoots.end()) {
            return true;
        }
    }
    return false;
}

std::vector<EntryPtr> EventDispatcher::Impl::touchOrder() const {
    std::vector<EntryPtr> fixedBefore, graph, fixedAfter;
    for (const auto& e : entries) {
        if (e->removed || !e->touch || !e->touch->enabled || paused(*e)) {
            continue;
        }
        if (e->node != nullptr && !nodeIsLive(e->node, true)) {
            continue;
        }
        if (e->priority < 0) {
            fixedBefore.push_back(e);
        } else if (e->priority == 0 && e->node != nullptr) {
            graph.push_back(e);
        } else {
            // Takes positive priorities and also priority 0 without a node; the sort below puts
            // those zeros ahead of the positive ones.
            fixedAfter.push_back(e);
        }
    }
    auto byPriority = [](const EntryPtr& a, const EntryPtr& b) { return a->priority < b->priority; };
    std::stable_sort(fixedBefore.begin(), fixedBefore.end(), byPriority);
    std::stable_sort(fixedAfter.begin(), fixedAfter.end(), byPriority);
    if (!graph.empty()) {
        std::unordered_map<const Node*, std::size_t> drawOrder;
        if (Scene* scene = Director::get().getRunningScene()) {
            numberInDrawOrder(scene, drawOrder);
        }
        auto rank = [&drawOrder](const EntryPtr& e) {
            auto it = drawOrder.find(e->node);
            return it == drawOrder.end() ? std::size_t{0} : it->second;
        };
        // Higher numbers were drawn later and lie on top, so the sort is descending. A node not in
        // the map ranks 0, level with the first node drawn.
        std::stable_sort(graph.begin(), graph.end(),
                         [&rank](const EntryPtr& a, const EntryPtr& b) { return rank(a) > rank(b); });
    }
    std::vector<EntryPtr> order = std::move(fixedBefore);
    order.insert(order.end(), graph.begin(), graph.end());
    order.insert(order.end(), fixedAfter.begin(), fixedAfter.end());
    return order;
}

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}

EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addTouchListener(std::shared_ptr<TouchListener> listener, Node* node, int priority) {
    if (!listener) {
        return 0;
    }
    auto entry = std::make_shared<ListenerEntry>();
    entry->id = ++impl_->nextId;
    entry->touch = std::move(listener);
    entry->node = node;
    entry->priority = priority;
    impl_->entries.push_back(entry);
    return entry->id;
}

ListenerId EventDispatcher::addKeyListener(std::shared_ptr<KeyListener> listener, Node* node) {
    if (!listener) {
        return 0;
    }
    auto entry = std::make_shared<ListenerEntry>();
    entry->id = ++impl_->nextId;
    entry->key = std::move(listener);
    entry->node = node;
    impl_->entries.push_back(entry);
    return entry->id;
}

void EventDispatcher::removeListener(ListenerId id) {
    for (auto& e : impl_->entries) {
        if (e->id == id) {
            // Marked before the erase because a running dispatch or claimed may still hold this
            // entry.
            e->removed = true;
        }
    }
    std::erase_if(impl_->entries, [](const EntryPtr& e) { return e->removed; });
}

void EventDispatcher::removeListenersForNode(Node* node) {
    if (node == nullptr) {
        return;
    }
    std::erase(impl_->pausedRoots, node); // called as the node goes away
    for (auto& e : impl_->entries) {
        if (e->node == node) {
            e->removed = true;
        }
    }
    std::erase_if(impl_->entries, [](const EntryPtr& e) { return e->removed; });
}

// Drops a held touch without calling onCancelled. nextId keeps counting, so ids from before are
// not handed out again at once.
void EventDispatcher::clear() {
    for (auto& e : impl_->entries) {
        e->removed = true;
    }
    impl_->entries.clear();
    impl_->claimed.clear();
    impl_->pausedRoots.clear();
    impl_->touching = false;
}

void EventDispatcher::pauseListenersUnder(Node* root) {
    Impl& d = *impl_;
    if (root == nullptr || std::find(d.pausedRoots.begin(), d.pausedRoots.end(), root) != d.pausedRoots.end()) {
        return;
    }
    d.pausedRoots.push_back(root);
    std::vector<EntryPtr> cancelled;
    // Paused holders leave claimed first and are told afterwards, so no callback runs while
    // erase_if is walking the vector. The root is already in pausedRoots, which is what makes
    // paused() match them.
    std::erase_if(d.claimed, [&](const EntryPtr& e) {
        if (!d.paused(*e)) {
            return false;
        }
        cancelled.push_back(e);
        return true;
    });
    const Touch touch = d.touch;
    for (const EntryPtr& e : cancelled) {
        const std::shared_ptr<TouchListener> listener = e->touch;
        if (!e->removed && listener->onCancelled) {
            listener->onCancelled(touch);
        }
    }
}

void EventDispatcher::resumeListenersUnder(Node* root) {
    std::erase(impl_->pausedRoots, root);
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 location) {
    Impl& d = *impl_;
    if (phase == TouchPhase::Began) {
        if (d.touching) {
            // A new touch while one is held (a lost "up"): the old one ends as cancelled.
            dispatchTouch(TouchPhase::Cancelled, d.touch.location);
        }
        d.touching = true;
        d.touch = Touch{0, location, location, location};
        d.claimed.clear();
        // Listeners are called with their own copies alive: a callback may remove any listener.
        const Touch touch = d.touch;
        for (const EntryPtr& e : d.touchOrder()) {
            if (e->removed || !e->touch->onBegan) {
                continue;
            }
            const std::shared_ptr<TouchListener> listener = e->touch;
            if (listener->onBegan(touch)) {
                d.claimed.push_back(e);
                // swallow counts only for a listener that accepted: one that answers false lets
                // the touch pass on.
                if (listener->swallow) {
                    break;
                }
            }
        }
        return;
    }
    if (!d.touching) {
        return;
    }
    // The old location is saved before it is overwritten: a move from x 10 to x 14 gives
    // previousLocation 10 and location 14, with startLocation unchanged.
    d.touch.previousLocation = d.touch.location;
    d.touch.location = location;
    const Touch touch = d.touch;
    const std::vector<EntryPtr> claimed = d.claimed;
    // State is reset before the handlers run, so one that dispatches a new touch finds this one
    // finished; the copy above still names the receivers.
    if (phase != TouchPhase::Moved) {
        d.touching = false;
        d.claimed.clear();
    }
    for (const EntryPtr& e : claimed) {
        // An earlier handler may have removed or paused a listener the copy still holds. enabled
        // and visibility are tested only when a touch begins.
        if (e->removed || d.paused(*e)) {
            continue;
        }
        const std::shared_ptr<TouchListener> listener = e->touch;
        const auto& handler = phase == TouchPhase::Moved   ? listener->onMoved
                              : phase == TouchPhase::Ended ? listener->onEnded
                                                           : listener->onCancelled;
        if (handler) {
            handler(touch);
        }
    }
}

bool EventDispatcher::isPausedRoot(const Node* root) const {
    return std::find(impl_->pausedRoots.begin(), impl_->pausedRoots.end(), root) != impl_->pausedRoots.end();
}

void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
    // A handler may change entries, so a copy is walked; a listener added meanwhile first hears
    // the next key. Nothing here swallows a key.
    const std::vector<EntryPtr> entries = impl_->entries;
    for (const EntryPtr& e : entries) {
        if (e->removed || !e->key || (e->node != nullptr && !nodeIsLive(e->node, false)) || impl_->paused(*e)) {
            continue;
        }
        const std::shared_ptr<KeyListener> listener = e->key;
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) {
            handler(keyCode);
        }
    }
}

} // namespace eng
