#pragma once

#include "engine/node.h"

namespace eng {

// A vertical list: a clipping box of the content size whose inner container holds the items stacked
// from the top. Derived classes move the inner container themselves (a reel); by default it scrolls
// with the finger within its bounds.
class ListView : public Node {
public:
    static ListView* create();
    ~ListView() override;

    // Items are stacked top to bottom inside the inner container, separated by the item margin.
    virtual void pushBackItem(Node* item);
    Node* getItem(std::size_t index) const;
    std::size_t getItemCount() const;
    void setItemsMargin(float m) { margin_ = m; }
    // Re-stacks the items and sizes the inner container (called when items change).
    void doLayout();

    Node* getInnerContainer() const { return inner_; }
    Size getInnerContainerSize() const;
    void setInnerContainerPosition(Vec2 p);
    Vec2 getInnerContainerPosition() const;

    void setClippingEnabled(bool on) { clipping_ = on; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }

    void visit(Renderer& renderer, const Affine& parent, Color4B parentColor) override;

protected:
    ListView();

private:
    Node* inner_ = nullptr;
    float margin_ = 0;
    bool clipping_ = true;
    bool touchEnabled_ = false;
};

} // namespace eng
