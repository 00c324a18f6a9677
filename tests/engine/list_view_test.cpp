/*
 * Pins down how a vertical list lays out its items and how it scrolls. The position of the inner
 * container is the scroll offset that nearly every test reads: y grows upward, so the most
 * negative offset shows the top item and 0 shows the bottom one. Layout tests need only a list
 * with a size and some items. Tests that draw or send touches must also put the list into the
 * running scene, because frames and touches reach it through the shared Director.
 */
#include "engine_test_support.h"

#include "engine/input.h"
#include "engine/list_view.h"

namespace eng::testing {
namespace {

using ListViewTest = EngineTest;

// With the default anchor, a cell's position is its bottom left corner, which keeps the expected
// coordinates below simple.
Node* cell(float w, float h, Vec2 anchor = {0, 0}) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint(anchor);
    return n;
}

TEST_F(ListViewTest, ItemsAreStackedFromTheTopAndTheContainerStartsTopAligned) {
    // A reel window: three 74-point symbols shown of a strip of five.
    ListView* list = ListView::create();
    list->setContentSize({100, 218});
    for (int i = 0; i < 5; ++i) {
        list->pushBackItem(cell(100, 74));
    }
    EXPECT_EQ(list->getItemCount(), 5u);
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 370));
    // The offset is -152, which puts the container's top edge (-152 + 370) exactly on the top of
    // the 218-point box.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 218 - 370));
    for (std::size_t i = 0; i < 5; ++i) {
        // Item 0 sits at y = 296 and item 4 at y = 0, so the last item touches the container's
        // bottom.
        EXPECT_EQ(list->getItem(i)->getPosition(), Vec2(0, 370 - 74 * float(i + 1))) << "item " << i;
    }
    EXPECT_EQ(list->getItem(5), nullptr);
}

TEST_F(ListViewTest, MarginsAnchorsAndNarrowItemsAreHonoured) {
    ListView* list = ListView::create();
    list->setContentSize({100, 50});
    list->setItemsMargin(10);
    list->pushBackItem(cell(60, 20, {0.5f, 0.5f}));
    list->pushBackItem(cell(100, 30));
    // Inner height 20 + 10 + 30 = 60; the narrow item is centred.
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 60));
    // The first item covers y 40 to 60, above the 30-point item and the 10-point gap. Its position
    // is its centre because of the anchor, hence 50 rather than 40.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(50, 50));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 0));
}

TEST_F(ListViewTest, ShortListFillsTheBoxFromTheTop) {
    ListView* list = ListView::create();
    list->setContentSize({100, 200});
    list->pushBackItem(cell(100, 40));
    // The container is never shorter than the box: 40 points of items still give 200, and the item
    // hangs from the top at 200 - 40 = 160.
    EXPECT_EQ(list->getInnerContainerSize(), Size(100, 200));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 160));
}

TEST_F(ListViewTest, InnerContainerPositionCanBeSetFreely) {
    ListView* list = ListView::create();
    list->setContentSize({100, 218});
    for (int i = 0; i < 34; ++i) {
        list->pushBackItem(cell(100, 74));
    }
    // The offset is no multiple of the 74-point item height, so this also shows that nothing snaps
    // it to an item edge.
    list->setInnerContainerPosition({0, -1040});
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -1040));
    EXPECT_EQ(list->getInnerContainer()->getPosition(), Vec2(0, -1040));
}

TEST_F(ListViewTest, DrawsItsItemsInsideAClipOfItsWorldBox) {
    RecordingRenderer renderer;
    Director::get().setRenderer(&renderer);
    Node* holder = Node::create();
    holder->setPosition(20, 30);
    scene->addChild(holder);
    ListView* list = ListView::create();
    list->setContentSize({100, 218});
    list->setPosition(5, 6);
    holder->addChild(list);
    list->pushBackItem(LayerColor::create({255, 0, 0, 255}, 100, 74));
    runFrames(1);
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"begin", "push", "fill", "pop", "end"}));
    ASSERT_EQ(renderer.clips.size(), 1u);
    // The clip is in world coordinates, so the holder's offset counts: 20 + 5 and 30 + 6.
    EXPECT_EQ(renderer.clips[0], Rect(25, 36, 100, 218));

    renderer.calls.clear();
    list->setClippingEnabled(false);
    runFrames(1);
    EXPECT_EQ(renderer.calls, (std::vector<std::string>{"begin", "fill", "end"}));
}

TEST_F(ListViewTest, ScrollingStaysWithinTheItems) {
    ListView* list = ListView::create();
    list->setContentSize({100, 100});
    for (int i = 0; i < 4; ++i) {
        list->pushBackItem(cell(100, 50));
    }
    // Positions run from -100 (top item at the top) to 0 (bottom item at the bottom).
    list->scrollBy(30);
    EXPECT_EQ(list->getInnerContainerPosition().y, -70);
    // -70 + 500 would be 430, so the list stops at 0; the opposite push below stops at -100.
    list->scrollBy(500);
    EXPECT_EQ(list->getInnerContainerPosition().y, 0);
    list->scrollBy(-500);
    EXPECT_EQ(list->getInnerContainerPosition().y, -100);
}

TEST_F(ListViewTest, FingerScrollsOnlyWhenTouchIsEnabledAndStartsInside) {
    ListView* list = ListView::create();
    list->setContentSize({100, 100});
    for (int i = 0; i < 4; ++i) {
        list->pushBackItem(cell(100, 50));
    }
    scene->addChild(list);
    EventDispatcher& events = Director::get().getEventDispatcher();
    auto drag = [&](Vec2 from, float dy) {
        events.dispatchTouch(TouchPhase::Began, from);
        events.dispatchTouch(TouchPhase::Moved, from + Vec2(0, dy));
        events.dispatchTouch(TouchPhase::Ended, from + Vec2(0, dy));
    };
    // Touch is off until it is asked for, so this drag inside the box must change nothing.
    drag({50, 50}, 40);
    EXPECT_EQ(list->getInnerContainerPosition().y, -100);
    list->setTouchEnabled(true);
    drag({50, 150}, 40); // outside the box
    EXPECT_EQ(list->getInnerContainerPosition().y, -100);
    drag({50, 50}, 40);
    EXPECT_EQ(list->getInnerContainerPosition().y, -60);
}

// A list that wraps around instead of stopping at its ends, as a reel does.
class WrappingList : public ListView {
public:
    static WrappingList* create() { return new WrappingList(); }
    // The 100 points added are two whole items, so the items line up as before after the jump.
    void scrollBy(float dy) override {
        float y = getInnerContainerPosition().y + dy;
        if (y < -100) {
            y += 100;
        }
        setInnerContainerPosition({0, y});
    }
};

TEST_F(ListViewTest, DerivedListDecidesHowTheFingerScrolls) {
    WrappingList* list = WrappingList::create();
    list->setContentSize({100, 100});
    for (int i = 0; i < 4; ++i) {
        list->pushBackItem(cell(100, 50));
    }
    list->setTouchEnabled(true);
    scene->addChild(list);
    EventDispatcher& events = Director::get().getEventDispatcher();
    events.dispatchTouch(TouchPhase::Began, {50, 50});
    events.dispatchTouch(TouchPhase::Moved, {50, 20});
    events.dispatchTouch(TouchPhase::Ended, {50, 20});
    // -100 - 30 = -130 is past the limit and wraps to -30. The plain list would have stayed at
    // -100, so this value proves that dragging goes through the virtual scrollBy.
    EXPECT_EQ(list->getInnerContainerPosition().y, -30);
}

} // namespace
} // namespace eng::testing
