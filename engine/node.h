#pragma once

#include "engine/ref.h"
#include "engine/types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Action;
class Renderer;
class Scene;

using TimerCallback = std::function<void(float dt)>;

// Forever-repeating timers use this repeat count.
inline constexpr unsigned RepeatForever = 0xffffffffu;

// Base of everything drawn. Positions are in design points, origin at the bottom left, y up; rotation in
// degrees clockwise. Children are drawn in z-order, then in the order they were added.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;

    // --- tree -----------------------------------------------------------------------------------------
    // Adding or removing children while the tree is being updated or visited is safe: the change shows
    // from the next visit. A removed child is handed to the release pool, so it stays valid until the end
    // of the frame even when nobody else holds it.
    virtual void addChild(Node* child, int z = 0, int tag = -1);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    // The children in drawing order (z-order, then order of arrival).
    const std::vector<Node*>& getSortedChildren() {
        sortChildrenIfNeeded();
        return children_;
    }
    Node* getParent() const { return parent_; }
    Scene* getScene() const;
    void reorderChild(Node* child, int z);

    // --- geometry ---------------------------------------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    // Transform from this node's local space (content box, origin at its bottom left) to its parent's.
    Affine nodeToParentTransform() const;
    // Transform from local space to design (world) space.
    Affine nodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    // The content box in the parent's space (axis-aligned bounds of the transformed box).
    Rect getBoundingBox() const;

    // --- look -------------------------------------------------------------------------------------------
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Opacity and colour are multiplied down the tree (a child shows parent opacity x its own).
    virtual void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // An integer payload, for callers that carry a small value rather than a pointer.
    void setUserValue(long long v) { userValue_ = v; }
    long long getUserValue() const { return userValue_; }

    // --- life cycle -------------------------------------------------------------------------------------
    // onEnter runs when the node joins a running scene, onExit when it leaves one.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops timers and actions of this node and its children (done on removal with cleanup).
    virtual void cleanup();

    // --- scheduling -------------------------------------------------------------------------------------
    // A timer is named by its key. Scheduling a key again only restarts its count with the new values.
    // repeat = number of extra firings after the first (RepeatForever for no end); delay before the first.
    void schedule(TimerCallback cb, const std::string& key, float interval = 0, unsigned repeat = RepeatForever,
                  float delay = 0);
    void scheduleOnce(TimerCallback cb, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void pause(); // timers and actions of this node stop advancing
    void resume();
    bool isPaused() const { return paused_; }

    // --- actions ----------------------------------------------------------------------------------------
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- drawing ----------------------------------------------------------------------------------------
    // Draws this node and its subtree: children with a negative z-order first, then the node, then the
    // other children. parent is the parent's world transform.
    virtual void visit(Renderer& renderer, const Affine& parent, Color4B parentColor);
    // Draws this node alone with its world transform; color carries the multiplied tint and opacity.
    virtual void draw(Renderer& renderer, const Affine& world, Color4B color);

protected:
    Node();
    void sortChildrenIfNeeded();

private:
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenDirty_ = false;
    unsigned long long orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;

    int z_ = 0;
    int tag_ = -1;
    std::string name_;
    void* userData_ = nullptr;
    long long userValue_ = 0;
    bool running_ = false;
    bool paused_ = false;

    friend class Scheduler;
    friend class ActionManager;
};

// A node that fills the design area; the base of every screen.
class Layer : public Node {
public:
    static Layer* create();

protected:
    Layer();
};

// A layer filled with one colour. The fill colour is the layer's own: it does not tint the children, while
// the node's colour and opacity still cascade to them as for any node.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    void setFillColor(Color4B color) { fill_ = color; }
    Color4B getFillColor() const { return fill_; }
    void draw(Renderer& renderer, const Affine& world, Color4B color) override;

protected:
    LayerColor(Color4B color, Size size);

private:
    Color4B fill_;
};

// The root of a shown tree. Exactly one scene runs at a time (see Director).
class Scene : public Node {
public:
    static Scene* create();

protected:
    Scene();
};

} // namespace eng
