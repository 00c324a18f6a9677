/*
 * Keeps a tree of reference-counted nodes, in which a parent holds a reference to its child and
 * the child points back without owning. Entering and leaving run down the tree and set running_,
 * so a node added to a running parent enters at once. Timers, actions and listeners live in the
 * director's managers under the node they belong to; cleanup clears the first two and the
 * destructor all three. Drawing runs down from visit, which combines transform and colour with the
 * parent's and draws the node between its lower and upper children.
 */
#include "engine/node.h"

#include "engine/action_manager.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/renderer.h"
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

namespace eng {

namespace {

// Gives each add or reorder a number of its own, which breaks ties between children of equal z
// order.
unsigned long long nextOrderOfArrival() {
    static unsigned long long counter = 0;
    return ++counter;
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest value instead of down: 128 times 127 gives 64, not 63. A
    // factor of 255 leaves the other value unchanged.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

Node* Node::create() {
    return new Node();
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : children_) {
        // A child that someone else still retains outlives its parent, so its back pointer is
        // cleared before the release.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    if (!Director::isDestroyed()) {
        Director& director = Director::get();
        // The managers are given this node's address, so entries left behind would refer to freed
        // memory.
        director.getScheduler().unscheduleAllForTarget(this);
        director.getActionManager().removeAllActionsFromTarget(this);
        director.getEventDispatcher().removeListenersForNode(this);
    }
}

// --- tree -------------------------------------------------------------------------------------------------

void Node::addChild(Node* child, int z, int tag) {
    if (child == nullptr || child == this) {
        return;
    }
    if (child->parent_ != nullptr) {
        // A node has one parent; adding it twice is a mistake of the caller, not a reason to crash.
        std::cerr << "[engine] addChild: the node already has a parent; remove it first\n";
        return;
    }
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    if (tag != -1) {
        child->tag_ = tag;
    }
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.push_back(child);
    childrenDirty_ = true;
    // Under a parent that is not running, the child waits for the parent's own onEnter.
    if (running_ && !child->running_) {
        child->onEnter();
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // onExit and cleanup run while the child is still attached, so code in them can still reach
    // its parent and scene.
    if (child->running_) {
        child->onExit();
    }
    // Without cleanup the child's actions and timers stay registered, so it can be added elsewhere
    // and keep them.
    if (cleanup) {
        child->cleanup();
    }
    child->parent_ = nullptr;
    std::erase(children_, child);
    // The parent's reference goes to the pool: a child removed inside a callback is not deleted under
    // the feet of whoever is still using it in this frame.
    releaseLater(child);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // A copy is walked because detachChild erases from children_. The parent check skips a child
    // that an earlier callback has already removed.
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this) {
            detachChild(child, cleanup);
        }
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanup);
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    // The root counts only if it is a Scene, so a detached subtree gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::reorderChild(Node* child, int z) {
    if (child == nullptr || child->parent_ != this) {
        return;
    }
    // A reordered child goes behind its new z-order siblings' draw order, as if it had just been added.
    child->z_ = z;
    child->orderOfArrival_ = nextOrderOfArrival();
    childrenDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    // Going through the parent gives the node a new arrival number and marks the order for
    // sorting. Without a parent only the value is stored, and addChild later overwrites it with
    // its own z.
    if (parent_ != nullptr) {
        parent_->reorderChild(this, z);
    } else {
        z_ = z;
    }
}

void Node::sortChildrenIfNeeded() {
    if (!childrenDirty_) {
        return;
    }
    // Children of one parent have distinct arrival numbers, so std::sort, which is not stable,
    // still gives one fixed order.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

// --- geometry ---------------------------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    // Rotation is clockwise with y pointing up.
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    Affine t;
    // At 90 degrees and scale 1, a and d are about 0, b is -1 and c is 1, so the local x axis
    // points down.
    t.a = scaleX_ * cosR;
    t.b = -scaleX_ * sinR;
    t.c = scaleY_ * sinR;
    t.d = scaleY_ * cosR;
    const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Shifts the origin so that the anchor lands on position_: a 40x20 node with anchor (0.5, 0.5)
    // at (100, 50), unrotated and unscaled, gets tx 80 and ty 40.
    t.tx = position_.x - (t.a * anchorPoints.x + t.c * anchorPoints.y);
    t.ty = position_.y - (t.b * anchorPoints.x + t.d * anchorPoints.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        // The ancestor goes on the left, so its transform is applied after those nearer to the
        // node.
        t = p->nodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverted().apply(world);
}

Rect Node::getBoundingBox() const {
    return transformedBounds(nodeToParentTransform(), contentSize_);
}

// --- life cycle -------------------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the loop, so a child added by a callback during it enters through addChild; the
    // running_ test then keeps that child from entering twice.
    running_ = true;
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    // Cleared before the loop, so a child added by a callback while leaving is not entered.
    running_ = false;
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        child->cleanup();
    }
}

// --- scheduling -------------------------------------------------------------------------------------------

void Node::schedule(TimerCallback cb, const std::string& key, float interval, unsigned repeat, float delay) {
    Director::get().getScheduler().schedule(this, std::move(cb), key, interval, repeat, delay);
}

void Node::scheduleOnce(TimerCallback cb, const std::string& key, float delay) {
    Director::get().getScheduler().schedule(this, std::move(cb), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Director::get().getScheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::get().getScheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::get().getScheduler().unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    Director::get().getScheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    Director::get().getScheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::pause() {
    paused_ = true;
}

void Node::resume() {
    paused_ = false;
}

// --- actions ----------------------------------------------------------------------------------------------

Action* Node::runAction(std::unique_ptr<Action> action) {
    return Director::get().getActionManager().addAction(std::move(action), this);
}

void Node::stopAllActions() {
    Director::get().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // The action's target is read here, so the pointer must refer to a live action. One that runs
    // on another node is left alone.
    if (action != nullptr && action->getTarget() == this) {
        Director::get().getActionManager().removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    Director::get().getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::get().getActionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::get().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- drawing ----------------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parent, Color4B parentColor) {
    if (!visible_) {
        return;
    }
    const Affine world = parent * nodeToParentTransform();
    const Color4B color{multiply(color_.r, parentColor.r), multiply(color_.g, parentColor.g),
                        multiply(color_.b, parentColor.b), multiply(opacity_, parentColor.a)};
    // The loops below need ascending z, because the first stops at the first child at 0 or above
    // and the second goes on from there. With children at -1, 0 and 2, the order is -1, the node
    // itself, 0, 2.
    sortChildrenIfNeeded();
    // Drawing code may change the tree; walk a copy and skip children that have left meanwhile.
    const std::vector<Node*> children = children_;
    std::size_t i = 0;
    for (; i < children.size() && children[i]->z_ < 0; ++i) {
        if (children[i]->parent_ == this) {
            children[i]->visit(renderer, world, color);
        }
    }
    draw(renderer, world, color);
    for (; i < children.size(); ++i) {
        if (children[i]->parent_ == this) {
            children[i]->visit(renderer, world, color);
        }
    }
}

void Node::draw(Renderer&, const Affine&, Color4B) {}

// --- layers and scenes ------------------------------------------------------------------------------------

Layer* Layer::create() {
    return new Layer();
}

Layer::Layer() {
    setContentSize(Director::get().getDesignSize());
}

LayerColor* LayerColor::create(Color4B color) {
    return new LayerColor(color, Director::get().getDesignSize());
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return new LayerColor(color, {width, height});
}

LayerColor::LayerColor(Color4B color, Size size) : fill_(color) {
    setContentSize(size);
}

void LayerColor::draw(Renderer& renderer, const Affine& world, Color4B color) {
    const Size size = getContentSize();
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}), world.apply({size.width, size.height}),
                             world.apply({0, size.height})};
    // The colour passed in already carries this node's own colour and opacity from visit, so the
    // fill is tinted by the node as well as its ancestors.
    const auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    renderer.fillQuad(corners,
                      {mul(fill_.r, color.r), mul(fill_.g, color.g), mul(fill_.b, color.b), mul(fill_.a, color.a)});
}

Scene* Scene::create() {
    return new Scene();
}

Scene::Scene() {
    setContentSize(Director::get().getDesignSize());
}

} // namespace eng
