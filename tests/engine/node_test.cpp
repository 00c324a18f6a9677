/*
 * Covers the scene tree: drawing order, transforms, colour and opacity passed down, lifetime, and
 * changes made to the tree while it is being walked. Probe nodes append what happens to them to a
 * shared log, while a recording renderer installed in the Director captures the draw calls.
 * Drawing and the deletion of dropped nodes happen when frames are run, so most tests build a
 * tree, run a frame and then compare the log. Because nodes are reference counted and released
 * late, the point at which a frame runs is often what a test is about.
 */
#include "engine_test_support.h"

#include <cmath>

namespace eng::testing {
namespace {

using NodeTest = EngineTest;

// Keeps only the draw entries. Entering and leaving are logged with a space, as in "enter parent",
// and deletion with a leading "~", so probe names must contain neither.
std::vector<std::string> drawn(const std::vector<std::string>& log) {
    std::vector<std::string> names;
    for (const auto& entry : log) {
        if (entry.find(' ') == std::string::npos && entry[0] != '~') {
            names.push_back(entry);
        }
    }
    return names;
}

TEST_F(NodeTest, ChildrenAreDrawnByZOrderThenInsertionWithNegativeZBehindTheParent) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    Probe* parent = Probe::create("parent", &log);
    scene->addChild(parent);
    parent->addChild(Probe::create("a1", &log), 1);
    parent->addChild(Probe::create("b0", &log), 0);
    parent->addChild(Probe::create("c-1", &log), -1);
    parent->addChild(Probe::create("d1", &log), 1);
    parent->addChild(Probe::create("e0", &log), 0);
    Probe* f = Probe::create("f0", &log);
    parent->addChild(f, 0);
    f->addChild(Probe::create("f-child", &log));
    runFrames(1);
    // The negative child comes before its parent. Equal z-orders keep their insertion order, and
    // f0 draws its own child before the next sibling starts: a subtree is never interleaved with
    // its neighbours.
    EXPECT_EQ(drawn(log), (std::vector<std::string>{"c-1", "parent", "b0", "e0", "f0", "f-child", "a1", "d1"}));
}

TEST_F(NodeTest, ReorderingPutsTheChildLastAmongItsZOrder) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    Node* parent = Node::create();
    scene->addChild(parent);
    Probe* a = Probe::create("a", &log);
    Probe* b = Probe::create("b", &log);
    Probe* c = Probe::create("c", &log);
    parent->addChild(a, 2);
    parent->addChild(b, 2);
    parent->addChild(c, 5);
    // Setting the value it already has is not a no-op: a moves behind b in the order.
    a->setLocalZOrder(2); // same z, but now the newest
    c->setLocalZOrder(-3);
    runFrames(1);
    EXPECT_EQ(drawn(log), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(NodeTest, InvisibleNodesHideTheirWholeSubtree) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    Probe* parent = Probe::create("parent", &log);
    scene->addChild(parent);
    parent->addChild(Probe::create("child", &log));
    // The child's own flag stays on, so only the parent's flag can be what hides it.
    parent->setVisible(false);
    runFrames(1);
    EXPECT_TRUE(drawn(log).empty());
}

// The world point is given relative to the outer node; the test adds that node's offset of (100,
// 200).
struct TransformCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    Vec2 local, world;
};

class NodeTransform : public EngineTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(NodeTransform, MapsLocalPointsToTheParentAndBack) {
    const TransformCase& c = GetParam();
    Node* outer = Node::create();
    // The outer offset makes the conversion climb more than one level; a version that stopped at
    // the direct parent would fail each case.
    outer->setPosition(100, 200);
    scene->addChild(outer);
    Node* node = Node::create();
    outer->addChild(node);
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    const Vec2 world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x + 100, 1e-3);
    EXPECT_NEAR(world.y, c.world.y + 200, 1e-3);
    // Going back must undo the whole chain. The tolerance is there because rotation goes through
    // rounded floating-point values.
    const Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

// Points are taken relative to the anchor, scaled, rotated and then moved to the position. For the
// rotated case with scale: (20, 10) minus the anchor (10, 10) is (10, 0), doubled to (20, 0),
// turned clockwise to (0, -20), and placed at (50, 30). For the scaled case: (40, 20) minus (20,
// 10) is (20, 10), which becomes (40, 30).
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTransform,
    ::testing::Values(
        TransformCase{"AnchorAtOriginIsAPlainOffset", {10, 20}, {0, 0}, {50, 30}, 1, 1, 0, {5, 5}, {15, 25}},
        TransformCase{
            "CentredAnchorPutsTheCentreOnThePosition", {10, 20}, {0.5f, 0.5f}, {50, 30}, 1, 1, 0, {25, 15}, {10, 20}},
        TransformCase{"ScaleAboutTheAnchor", {0, 0}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, {40, 20}, {40, 30}},
        TransformCase{"NinetyDegreesClockwiseTurnsRightIntoDown", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
        TransformCase{
            "RotationAboutTheAnchorWithScale", {50, 50}, {0.5f, 0.5f}, {20, 20}, 2, 2, 90, {20, 10}, {50, 30}},
        TransformCase{"MirroredByNegativeScale", {0, 0}, {0, 0}, {10, 10}, -1, 1, 0, {3, 4}, {-3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, BoundingBoxIsTheTransformedContentBoxInTheParent) {
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    node->setRotation(90);
    // A quarter turn swaps the sides: 20 x 40 around (100, 100) gives x 90 to 110 and y 80 to 120.
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.minX(), 90, 1e-3);
    EXPECT_NEAR(box.minY(), 80, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

TEST_F(NodeTest, CollapsedNodeContainsNoPoint) {
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setScale(0);
    // A scale of 0 cannot be inverted. The conversion must still return something, and it has to
    // lie outside the box so that a collapsed node cannot be hit.
    const Vec2 local = node->convertToNodeSpace({0, 0});
    EXPECT_FALSE(Rect(0, 0, 40, 20).contains(local));
}

TEST_F(NodeTest, OpacityAndColourMultiplyDownTheTree) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    Probe* parent = Probe::create("parent");
    Probe* child = Probe::create("child");
    scene->addChild(parent);
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 128, 0});
    child->setOpacity(128);
    child->setColor({128, 255, 255});
    runFrames(1);
    EXPECT_EQ(parent->lastColor, (Color4B{255, 128, 0, 128}));
    // Each channel is multiplied as a fraction of 255: alpha 128 * 128 / 255 is about 64, and
    // green 255 * 128 / 255 is 128. The parent's blue of 0 removes all blue from the child.
    EXPECT_EQ(child->lastColor, (Color4B{128, 128, 0, 64}));
}

TEST_F(NodeTest, LayerColorFillsItsBoxWithItsColourAndCascadedOpacity) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    Node* holder = Node::create();
    holder->setOpacity(102);
    holder->setPosition(10, 20);
    scene->addChild(holder);
    holder->addChild(LayerColor::create({250, 250, 250, 255}, 100, 50));
    runFrames(1);
    ASSERT_EQ(renderer.fills.size(), 1u);
    const auto& fill = renderer.fills[0];
    // The layer's own alpha is full, so the 102 comes entirely from the holder.
    EXPECT_EQ(fill.color, (Color4B{250, 250, 250, 102}));
    EXPECT_EQ(fill.corners[0], Vec2(10, 20));
    // Corners 0 and 2 are opposite each other: (10, 20) plus the size of 100 x 50.
    EXPECT_EQ(fill.corners[2], Vec2(110, 70));
    EXPECT_EQ(renderer.calls.front(), "begin");
    EXPECT_EQ(renderer.calls.back(), "end");
}

TEST_F(NodeTest, LayerColorFillDoesNotTintItsChildren) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    LayerColor* layer = LayerColor::create({0, 0, 0, 128}, 100, 50);
    scene->addChild(layer);
    auto* child = Probe::create("child");
    layer->addChild(child);
    runFrames(1);
    ASSERT_EQ(renderer.fills.size(), 1u);
    EXPECT_EQ(renderer.fills[0].color, (Color4B{0, 0, 0, 128}));
    // The colour given at creation belongs to the fill alone, including its alpha of 128; the
    // child stays white and opaque.
    EXPECT_EQ(child->lastColor, (Color4B{255, 255, 255, 255}));

    // Opacity, unlike the fill colour, is passed on, so it fades the layer and the child together.
    layer->setOpacity(0);
    runFrames(1);
    EXPECT_EQ(renderer.fills.back().color.a, 0);
    EXPECT_EQ(child->lastColor.a, 0);
}

TEST_F(NodeTest, DefaultsOfLayersScenesAndPlainNodes) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(480, 800));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    // Without an explicit size, a colour layer gets the same 480 x 800 as a plain layer and the
    // scene.
    EXPECT_EQ(LayerColor::create({0, 0, 0, 255})->getContentSize(), Size(480, 800));
    EXPECT_EQ(scene->getContentSize(), Size(480, 800));
    Node* node = Node::create();
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getTag(), -1);
}

TEST_F(NodeTest, ObjectsNobodyRetainedAreDeletedAfterTheFrame) {
    Probe::create("orphan", &log);
    Probe* kept = Probe::create("kept", &log);
    // This reference outlives the frame, so the probe survives until the release below, which
    // deletes it at once without waiting for another frame.
    kept->retain();
    // This probe gets no log, so that its own entries do not disturb the exact comparisons.
    scene->addChild(Probe::create("child"));
    EXPECT_TRUE(log.empty());
    runFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"~orphan"});
    kept->release();
    EXPECT_EQ(log, (std::vector<std::string>{"~orphan", "~kept"}));
}

TEST_F(NodeTest, RemovedChildLivesUntilTheEndOfTheFrameUnlessAddedElsewhere) {
    Probe* a = Probe::create("a", &log);
    Probe* b = Probe::create("b", &log);
    scene->addChild(a);
    scene->addChild(b);
    // Gives up the references left over from creation, so that only the scene holds a and b.
    // Without this frame, their survival after removal would prove nothing.
    runFrames(1);
    scene->removeChild(a);
    scene->removeChild(b);
    Node* other = Node::create();
    scene->addChild(other);
    // The new parent takes its reference before the pool is emptied, which is what saves b.
    other->addChild(b); // moved, not dropped
    EXPECT_TRUE(std::find(log.begin(), log.end(), "~a") == log.end());
    drainReleasePool();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "~a") != log.end());
    EXPECT_TRUE(std::find(log.begin(), log.end(), "~b") == log.end());
    EXPECT_EQ(b->getParent(), other);
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    Probe* parent = Probe::create("parent", &log);
    // The child is attached before the parent is in the scene, so it has to be entered later,
    // together with the parent.
    parent->addChild(Probe::create("child", &log));
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(parent->getChildren()[0]->isRunning());
    // The parent goes first both ways. No deletion is logged because no frame has run since the
    // removal.
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child", "exit parent", "exit child"}));
}

TEST_F(NodeTest, ChildrenChangedDuringUpdateAreSafeAndShowFromTheNextVisit) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    Probe* driver = Probe::create("driver", &log);
    Probe* victim = Probe::create("victim", &log);
    scene->addChild(driver);
    scene->addChild(victim);
    driver->scheduleUpdate();
    // Runs in the middle of the update walk and changes the very list of children that holds the
    // running node.
    driver->onUpdate = [&](float) {
        if (victim != nullptr) {
            victim->removeFromParent();
            victim->removeFromParent(); // twice is harmless
            // Clearing the pointer makes the changes happen only once; the second frame just
            // passes through.
            victim = nullptr;
            scene->addChild(Probe::create("newcomer", &log));
            // This takes out the driver too, while its own callback is running. It has to stay
            // alive until the next line adds it back.
            scene->removeAllChildren(false);
            scene->addChild(driver);
        }
    };
    runFrames(2);
    EXPECT_NE(std::find(log.begin(), log.end(), "~victim"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "~newcomer"), log.end());
    // The newcomer was added and dropped within one update, so only the driver remains.
    EXPECT_EQ(scene->getChildren(), std::vector<Node*>{driver});
}

TEST_F(NodeTest, DrawCodeRemovingALaterSiblingSkipsIt) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    Probe* first = Probe::create("first", &log);
    Probe* second = Probe::create("second", &log);
    scene->addChild(first);
    scene->addChild(second);
    // Drawing is plain virtual code; a node that removes a sibling while drawn must not break the walk.
    class Sweeper : public Node {
    public:
        explicit Sweeper(Node* target) : target_(target) {}
        void draw(Renderer&, const Affine&, Color4B) override { target_->removeFromParent(); }

    private:
        Node* target_;
    };
    scene->addChild(new Sweeper(second), 0);
    // Puts the second probe behind the sweeper in drawing order. Otherwise it would already have
    // been drawn by the time it is removed.
    scene->reorderChild(second, 1);
    runFrames(1);
    // The second probe was still due in this walk, so the walk must notice that it has left.
    EXPECT_EQ(drawn(log), std::vector<std::string>{"first"});
}

TEST_F(NodeTest, GetChildByTagAndRemoveByTag) {
    Node* a = Node::create();
    Node* b = Node::create();
    // The arguments after the node are its z-order and then its tag.
    scene->addChild(a, 0, 3);
    scene->addChild(b, 0, 4);
    EXPECT_EQ(scene->getChildByTag(4), b);
    scene->removeChildByTag(3);
    EXPECT_EQ(scene->getChildByTag(3), nullptr);
    EXPECT_EQ(scene->getChildren().size(), 1u);
    EXPECT_EQ(b->getScene(), scene);
}

} // namespace
} // namespace eng::testing
