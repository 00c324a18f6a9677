/*
 * Sends touches by hand through the event dispatcher and checks which menu item or button reacts
 * to them. Callbacks and the listener on the scene append to one shared log, so a single
 * comparison shows who got a touch, in what order, and who did not. Menu items are judged by where
 * the finger is lifted, while a button owns the touch that began on it and reports each phase. A
 * menu or button must be in the scene before it is touched.
 */
#include "engine_test_support.h"

#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/texture.h"

namespace eng::testing {
namespace {

// Four bytes a pixel, all of the same value: a picture made in memory, so these tests need no
// image files.
Sprite* picture(int w, int h) {
    const std::vector<std::uint8_t> pixels(std::size_t(w * h * 4), 200);
    return Sprite::createWithTexture(Texture::createFromRGBA(w, h, pixels.data()));
}

class MenuTest : public EngineTest {
protected:
    EventDispatcher& events() { return Director::get().getEventDispatcher(); }

    // A 40 x 20 button centred on (x, y) that logs its activation.
    MenuItemImage* button(const std::string& name, float x, float y) {
        // The name is captured by copy because the callback runs long after this method has
        // returned.
        auto* item = MenuItemImage::createWithSprites(picture(40, 20), picture(40, 20), picture(40, 20),
                                                      [this, name](MenuItem*) { log.push_back(name); });
        item->setPosition(x, y);
        return item;
    }
    // Notes the touches that reach the layer under the menus.
    void listenUnderneath() {
        // Only the beginning is handled, so one touch adds at most one entry. The listener belongs
        // to the scene itself, which lies below the menus added to it.
        auto l = std::make_shared<TouchListener>();
        l->onBegan = [this](const Touch&) {
            log.push_back("underneath");
            return true;
        };
        events().addTouchListener(l, scene);
    }
    // The first point begins the touch, the last one ends it, and those between are moves; a path
    // of two points therefore sends no move at all. The path must not be empty.
    void touchPath(const std::vector<Vec2>& path) {
        events().dispatchTouch(TouchPhase::Began, path.front());
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            events().dispatchTouch(TouchPhase::Moved, path[i]);
        }
        events().dispatchTouch(TouchPhase::Ended, path.back());
    }
};

// The expected list is the whole log, so an entry too many fails the case just as a missing one
// does.
struct PathCase {
    const char* name;
    std::vector<Vec2> path;
    std::vector<std::string> expected;
};

class MenuTouchPath : public MenuTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MenuTouchPath, ActivatesOnlyTheItemTheFingerIsLiftedFrom) {
    // A at (100, 100), B at (200, 100); each spans 40 x 20 around its position.
    scene->addChild(Menu::create(button("A", 100, 100), button("B", 200, 100)));
    // A touch that the menu claims must not show up here as well; one that misses both items must.
    listenUnderneath();
    touchPath(GetParam().path);
    EXPECT_EQ(log, GetParam().expected);
}

// A covers x 80 to 120 and y 90 to 110, so (81, 91) is just inside and (79, 100) just outside. B
// starts at x = 180, which leaves x = 150 in the gap. A touch has to begin on an item to belong to
// the menu; from then on, the item under the finger at release is the one that counts, even if it
// is another.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuTouchPath,
    ::testing::Values(PathCase{"LiftedOnTheItem", {{100, 100}, {110, 105}}, {"A"}},
                      PathCase{"NearTheEdgeInside", {{81, 91}, {81, 91}}, {"A"}},
                      PathCase{"JustOutsideTheEdge", {{79, 100}, {79, 100}}, {"underneath"}},
                      PathCase{"SlidOffAndLifted", {{100, 100}, {150, 100}, {150, 100}}, {}},
                      PathCase{"SlidOffAndBack", {{100, 100}, {150, 100}, {100, 100}, {100, 100}}, {"A"}},
                      PathCase{"SlidOntoAnotherItem", {{100, 100}, {200, 100}, {200, 100}}, {"B"}},
                      PathCase{"BeganOutsideGoesUnderneath", {{150, 100}, {100, 100}, {100, 100}}, {"underneath"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, SelectedItemShowsItsPressedLookUntilReleased) {
    MenuItemImage* a = button("A", 100, 100);
    scene->addChild(Menu::create(a));
    events().dispatchTouch(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    // Sliding off is enough to drop the pressed look; it does not wait for the release.
    events().dispatchTouch(TouchPhase::Moved, {300, 300});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    EXPECT_FALSE(a->getSelectedImage()->isVisible());
    // Ends the touch so that none is left open in the dispatcher when the test finishes.
    events().dispatchTouch(TouchPhase::Ended, {300, 300});
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledLookAndLetsTheTouchThrough) {
    MenuItemImage* a = button("A", 100, 100);
    scene->addChild(Menu::create(a));
    listenUnderneath();
    a->setEnabled(false);
    EXPECT_TRUE(a->getDisabledImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    // The item is still drawn here, yet it no longer claims the touch, so the listener on the
    // scene gets it.
    touchPath({{100, 100}, {100, 100}});
    EXPECT_EQ(log, std::vector<std::string>{"underneath"});
    a->setEnabled(true);
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    EXPECT_FALSE(a->getDisabledImage()->isVisible());
}

TEST_F(MenuTest, MissingLooksFallBackToTheNormalPicture) {
    // Neither a second picture nor a callback is given, so the touch below also shows that
    // activating an item without a callback does nothing.
    auto* item = MenuItemImage::createWithSprites(picture(40, 20), nullptr);
    item->setPosition(100, 100);
    scene->addChild(Menu::create(item));
    events().dispatchTouch(TouchPhase::Began, {100, 100});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    events().dispatchTouch(TouchPhase::Ended, {100, 100});
    item->setEnabled(false);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    // The size comes from the normal picture, the only one there is.
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
}

TEST_F(MenuTest, DisabledOrHiddenMenusAndHiddenItemsTakeNoTouch) {
    Menu* menu = Menu::create(button("A", 100, 100));
    MenuItemImage* b = button("B", 200, 100);
    menu->addChild(b);
    scene->addChild(menu);
    listenUnderneath();
    // Four touches follow, each under a different condition: hidden item, disabled menu, hidden
    // menu, and everything switched back on. Only the last may reach A, which also proves that
    // none of the switches has a lasting effect.
    b->setVisible(false);
    touchPath({{200, 100}, {200, 100}});
    menu->setEnabled(false);
    touchPath({{100, 100}, {100, 100}});
    menu->setEnabled(true);
    menu->setVisible(false);
    touchPath({{100, 100}, {100, 100}});
    menu->setVisible(true);
    touchPath({{100, 100}, {100, 100}});
    EXPECT_EQ(log, (std::vector<std::string>{"underneath", "underneath", "underneath", "A"}));
}

TEST_F(MenuTest, MenuDrawnOnTopWinsWhereMenusOverlap) {
    Layer* popup = Layer::create();
    // The popup's menu is added first and lies one level deeper, so neither insertion order nor
    // depth decides here: z-order 52 against 2 does.
    scene->addChild(popup, 52);
    popup->addChild(Menu::create(button("popup", 100, 100)));
    scene->addChild(Menu::create(button("table", 100, 100)), 2);
    touchPath({{100, 100}, {100, 100}});
    EXPECT_EQ(log, std::vector<std::string>{"popup"});
}

TEST_F(MenuTest, ItemsFollowTheMenuWhenItIsMoved) {
    Menu* menu = Menu::create(button("A", 100, 100));
    menu->setPosition(50, -20);
    scene->addChild(menu);
    // Moving the menu takes the item to (150, 80) in the world, covering x 130 to 170, so its old
    // place must be dead.
    touchPath({{100, 100}, {100, 100}});
    touchPath({{150, 80}, {150, 80}});
    EXPECT_EQ(log, std::vector<std::string>{"A"});
}

TEST_F(MenuTest, ActivationMayRemoveTheMenuAndReplaceTheCallback) {
    Menu* menu = Menu::create();
    auto* item = MenuItemImage::createWithSprites(picture(40, 20), nullptr);
    item->setPosition(100, 100);
    item->setCallback([&](MenuItem* sender) {
        log.push_back("pressed");
        // This replaces the callback while it is still running. The next line then uses a captured
        // variable, which works only if the running callback is kept alive until it returns.
        sender->setCallback([&](MenuItem*) { log.push_back("second callback"); });
        menu->removeFromParent();
    });
    menu->addChild(item);
    scene->addChild(menu);
    touchPath({{100, 100}, {100, 100}});
    runFrames(1); // the menu and its item are deleted here
    // The same spot again: neither the old nor the second callback may answer once the menu is
    // gone.
    touchPath({{100, 100}, {100, 100}});
    EXPECT_EQ(log, std::vector<std::string>{"pressed"});
}

TEST_F(MenuTest, MenuThatLeavesTheSceneMidTouchActivatesNothing) {
    Menu* menu = Menu::create(button("A", 100, 100));
    // Removal would otherwise leave the menu to be deleted; this reference is given back at the
    // end of the test.
    menu->retain();
    scene->addChild(menu);
    events().dispatchTouch(TouchPhase::Began, {100, 100});
    menu->removeFromParent(false);
    // The finger is lifted where the item was, but the menu left in between. Leaving must end its
    // touch and also clear the item's selection, or the item would come back looking pressed.
    events().dispatchTouch(TouchPhase::Ended, {100, 100});
    EXPECT_TRUE(log.empty());
    // The cast is valid because the menu's one child was created as a menu item.
    EXPECT_FALSE(static_cast<MenuItem*>(menu->getChildren()[0])->isSelected());
    scene->addChild(menu); // comes back with a fresh listener
    touchPath({{100, 100}, {100, 100}});
    EXPECT_EQ(log, std::vector<std::string>{"A"});
    menu->release();
}

// The two flags are applied before the touch starts; an empty expected list means the listener is
// never called.
struct ButtonCase {
    const char* name;
    std::vector<Vec2> path;
    bool enabled, touchEnabled;
    std::vector<TouchPhase> expected;
};

class ButtonPhases : public MenuTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonPhases, ReportEveryPhaseOfATouchThatBeganOnIt) {
    const ButtonCase& c = GetParam();
    // The picture does not exist, so the button has no natural size and gets one by hand.
    UIButton* b = UIButton::create("missing/for/test.webp");
    b->setContentSize({60, 60});
    b->setPosition(240, 100);
    b->setEnabled(c.enabled);
    b->setTouchEnabled(c.touchEnabled);
    std::vector<TouchPhase> seen;
    bool highlightedWhileDown = false;
    // The listener refers to local variables. That is fine because touches are dispatched
    // synchronously, within this test's own calls.
    b->addTouchEventListener([&](UIButton* sender, TouchPhase phase) {
        seen.push_back(phase);
        if (phase == TouchPhase::Began) {
            highlightedWhileDown = sender->isHighlighted();
        }
    });
    scene->addChild(b);
    touchPath(c.path);
    EXPECT_EQ(seen, c.expected);
    // The flag is taken during the first phase, so the highlight must be on before the listener is
    // told. With no phases expected it stays false.
    EXPECT_EQ(highlightedWhileDown, !c.expected.empty());
    EXPECT_FALSE(b->isHighlighted());
}

using P = TouchPhase;
// A finger that leaves the button still reports its move, and the release then arrives as
// Cancelled instead of Ended. A drag that starts outside reports nothing, even when it ends on the
// button.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonPhases,
    ::testing::Values(
        ButtonCase{"LiftedInside", {{240, 100}, {250, 110}, {250, 110}}, true, true, {P::Began, P::Moved, P::Ended}},
        ButtonCase{
            "LiftedOutside", {{240, 100}, {400, 100}, {400, 100}}, true, true, {P::Began, P::Moved, P::Cancelled}},
        ButtonCase{"BeganOutside", {{100, 100}, {240, 100}, {240, 100}}, true, true, {}},
        ButtonCase{"Disabled", {{240, 100}, {240, 100}}, false, true, {}},
        ButtonCase{"TouchOff", {{240, 100}, {240, 100}}, true, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ButtonPictureZoomsWhilePressedOnlyWithThePressZoomOn) {
    UIButton* b = UIButton::create("missing/for/test.webp");
    b->setContentSize({60, 60});
    b->setPosition(240, 100);
    scene->addChild(b);
    // The picture is centred in the 60 x 60 box, so a zoom grows evenly to all sides.
    EXPECT_EQ(b->getNormalImage()->getPosition(), Vec2(30, 30));
    events().dispatchTouch(TouchPhase::Began, {240, 100});
    EXPECT_FLOAT_EQ(b->getNormalImage()->getScale(), 1.0f);
    events().dispatchTouch(TouchPhase::Ended, {240, 100});
    b->setPressedActionEnabled(true);
    events().dispatchTouch(TouchPhase::Began, {240, 100});
    EXPECT_FLOAT_EQ(b->getNormalImage()->getScale(), 1.1f);
    // Only the picture is scaled; the button's own box, and with it the layout, stays as it was.
    EXPECT_EQ(b->getContentSize(), Size(60, 60));
    events().dispatchTouch(TouchPhase::Ended, {240, 100});
    EXPECT_FLOAT_EQ(b->getNormalImage()->getScale(), 1.0f);
}

TEST_F(MenuTest, ButtonSwallowsUnlessToldNotTo) {
    UIButton* b = UIButton::create("missing/for/test.webp");
    b->setContentSize({60, 60});
    b->setPosition(240, 100);
    scene->addChild(b);
    listenUnderneath();
    touchPath({{240, 100}, {240, 100}});
    // The button has no listener of its own here and still keeps the touch from the scene.
    EXPECT_TRUE(log.empty());
    b->setSwallowTouches(false);
    touchPath({{240, 100}, {240, 100}});
    EXPECT_EQ(log, std::vector<std::string>{"underneath"});
}

} // namespace
} // namespace eng::testing
