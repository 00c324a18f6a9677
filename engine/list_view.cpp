/*
 * Stacks nodes in an inner container at least as tall as the box, and scrolls by moving that
 * container instead of the items. Adding an item or resizing the box restacks everything and
 * returns the view to the top. The touch listener lives from onEnter to onExit and turns finger
 * movement into scrollBy calls, while visit clips the drawing to the box.
 */
#include "engine/list_view.h"

#include "engine/director.h"
#include "engine/renderer.h"

#include <algorithm>

namespace eng {

ListView* ListView::create() {
    return new ListView();
}

ListView::ListView() {
    inner_ = Node::create();
    addChild(inner_);
}

ListView::~ListView() {
    // Covers destruction without a prior onExit; the dispatcher is reached only while the director
    // still exists.
    if (listener_ != 0 && !Director::isDestroyed()) {
        Director::get().getEventDispatcher().removeListener(listener_);
    }
}

void ListView::pushBackItem(Node* item) {
    if (item == nullptr) {
        return;
    }
    inner_->addChild(item);
    doLayout();
}

Node* ListView::getItem(std::size_t index) const {
    const auto& items = inner_->getChildren();
    return index < items.size() ? items[index] : nullptr;
}

std::size_t ListView::getItemCount() const {
    return inner_->getChildren().size();
}

void ListView::doLayout() {
    const auto& items = inner_->getChildren();
    const Size box = getContentSize();
    float total = 0;
    float widest = box.width;
    for (const Node* item : items) {
        total += item->getContentSize().height;
        widest = std::max(widest, item->getContentSize().width);
    }
    if (!items.empty()) {
        total += margin_ * static_cast<float>(items.size() - 1);
    }
    const Size innerSize{widest, std::max(total, box.height)};
    inner_->setContentSize(innerSize);
    // Three items 100 high with a margin of 10 in a box of 300 make a container of 320. Their
    // bottoms land at 220, 110 and 0, and the container moves to y -20 so that its top meets the
    // top of the box.
    float top = innerSize.height;
    for (Node* item : items) {
        const Size s = item->getContentSize();
        const Vec2 a = item->getAnchorPoint();
        top -= s.height;
        item->setPosition((innerSize.width - s.width) / 2 + a.x * s.width, top + a.y * s.height);
        top -= margin_;
    }
    inner_->setPosition(0, box.height - innerSize.height);
}

Size ListView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ListView::setInnerContainerPosition(Vec2 p) {
    inner_->setPosition(p);
}

Vec2 ListView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

void ListView::scrollBy(float dy) {
    const float lowest = getContentSize().height - inner_->getContentSize().height;
    // In a box of 300 with a container of 320, y runs from -20 (top shown) to 0 (bottom shown).
    // The std::min keeps the lower bound from passing the upper one, as std::clamp requires.
    inner_->setPositionY(std::clamp(inner_->getPositionY() + dy, std::min(lowest, 0.0f), 0.0f));
}

void ListView::setContentSize(Size s) {
    Node::setContentSize(s);
    if (inner_ != nullptr) {
        doLayout();
    }
}

void ListView::onEnter() {
    Node::onEnter();
    if (listener_ != 0) {
        return;
    }
    auto listener = std::make_shared<TouchListener>();
    listener->onBegan = [this](const Touch& t) {
        return touchEnabled_ && transformedBounds(nodeToWorldTransform(), getContentSize()).contains(t.location);
    };
    listener->onMoved = [this](const Touch& t) {
        if (touchEnabled_) {
            scrollBy(t.location.y - t.previousLocation.y);
        }
    };
    listener_ = Director::get().getEventDispatcher().addTouchListener(listener, this, 0);
}

void ListView::onExit() {
    if (listener_ != 0) {
        Director::get().getEventDispatcher().removeListener(listener_);
        listener_ = 0;
    }
    Node::onExit();
}

void ListView::visit(Renderer& renderer, const Affine& parent, Color4B parentColor) {
    if (!isVisible() || !clipping_) {
        Node::visit(renderer, parent, parentColor);
        return;
    }
    // The clip is the upright bounds of the transformed box, so a rotated list clips to a larger
    // rectangle than its own shape.
    renderer.pushClip(transformedBounds(parent * nodeToParentTransform(), getContentSize()));
    Node::visit(renderer, parent, parentColor);
    renderer.popClip();
}

} // namespace eng
