#pragma once

#include "engine/input.h"
#include "engine/node.h"

namespace eng {

// A vertical list: a clipping box of the content size whose inner container holds the items stacked
// from the top, centred horizontally. Laying out puts the top of the items at the top of the box. Derived classes move
// the inner container themselves (a reel); by default it scrolls with the finger within its bounds.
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

    // Moves the inner container vertically by dy points (finger scrolling); by default it stays within
    // its bounds (items never leave the top or bottom edge of the box). A reel overrides it to wrap.
    virtual void scrollBy(float dy);

    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }

    void setContentSize(Size s) override;
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parent, Color4B parentColor) override;

protected:
    ListView();

private:
    Node* inner_ = nullptr;
    float margin_ = 0;
    bool clipping_ = true;
    bool touchEnabled_ = false;
    ListenerId listener_ = 0;
};

} // namespace eng
