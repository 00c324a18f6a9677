/*
 * Opens the career screen over a running screen and checks that what lies below stops, hears no
 * back key, and afterwards resumes just as it was. The fixture's screen has a timer, a moving node
 * and a key listener, and its counters show whether each is alive. CareerLayer::toggle both opens
 * and closes, and isOpen is static, so an open screen must not outlast its test.
 */
#include "frame_layer_fixture.h"

#include "engine/actions.h"
#include "frame/career_layer.h"
#include "state/career.h"

#include <memory>

namespace {

// A screen that counts its timer's ticks, the frames of its one action and its back presses.
class CareerLayerTest : public FrameLayerTest {
protected:
    void SetUp() override {
        FrameLayerTest::SetUp();
        m_screen = eng::Layer::create();
        m_screen->schedule([this](float) { ++m_ticks; }, "tick", 0.1f);
        m_mover = eng::Node::create();
        m_screen->addChild(m_mover);
        // The move takes 10 seconds, longer than the tests run, so a node that stands still is
        // paused and not finished.
        m_mover->runAction(eng::moveBy(10, {100, 0}));
        auto key = std::make_shared<eng::KeyListener>();
        key->onKeyPressed = [this](int code) {
            if (code == eng::KeyBack)
                ++m_backs;
        };
        // The listener is tied to m_screen, so pausing the listeners under that node silences it
        // too.
        eng::Director::get().getEventDispatcher().addKeyListener(key, m_screen);
        show(m_screen);
        frames(2);
    }
    void TearDown() override {
        // A test that stops early may leave the career screen open. It is closed while the scene
        // still exists, before the base class tears that down.
        if (CareerLayer::isOpen())
            CareerLayer::toggle();
        FrameLayerTest::TearDown();
    }
    void back() {
        eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
        events.dispatchKey(eng::KeyBack, true);
        events.dispatchKey(eng::KeyBack, false);
        frames(1);
    }

    // The fixture takes no reference of its own to these nodes, so they are valid only while the
    // scene holds them.
    eng::Layer* m_screen = nullptr;
    eng::Node* m_mover = nullptr;
    int m_ticks = 0;
    int m_backs = 0;
};

TEST_F(CareerLayerTest, TheScreenBelowStandsStillAndHearsNoBackKeyWhileItIsOpen) {
    ASSERT_TRUE(CareerLayer::toggle());
    ASSERT_TRUE(CareerLayer::isOpen());
    const int ticks = m_ticks;
    const float x = m_mover->getPosition().x;
    // Left running, two seconds would bring about 20 ticks and move the node about 20 units.
    seconds(2);
    EXPECT_EQ(m_ticks, ticks);
    EXPECT_EQ(m_mover->getPosition().x, x);
    tap({240, 400}); // a tap on the screen closes it, reaching nothing below
    EXPECT_FALSE(CareerLayer::isOpen());

    seconds(1);
    EXPECT_GT(m_ticks, ticks) << "closed, the screen goes on";
    EXPECT_GT(m_mover->getPosition().x, x);
    back();
    EXPECT_EQ(m_backs, 1);
}

TEST_F(CareerLayerTest, BackClosesItAndLeavesTheSceneAsItWas) {
    const std::size_t children = m_scene->getChildren().size();
    ASSERT_TRUE(CareerLayer::toggle());
    EXPECT_EQ(m_scene->getChildren().size(), children + 1);
    back();
    EXPECT_FALSE(CareerLayer::isOpen());
    EXPECT_EQ(m_backs, 0) << "the back key that closed it went no further";
    // The count of children is compared after a further frame, while isOpen is already false once
    // the key has been handled.
    frames(1);
    EXPECT_EQ(m_scene->getChildren().size(), children);
    EXPECT_FALSE(m_screen->isPaused());
    EXPECT_FALSE(m_mover->isPaused());
}

// Closing may resume only what opening paused. The mover and the listeners were paused beforehand
// and must stay so, while the screen itself, which was running, must run again.
TEST_F(CareerLayerTest, WhatWasHeldBeforeItOpenedStaysHeldAfterItCloses) {
    m_mover->pause();
    eng::Director::get().getEventDispatcher().pauseListenersUnder(m_screen); // a screen being left
    ASSERT_TRUE(CareerLayer::toggle());
    ASSERT_TRUE(CareerLayer::toggle()); // closes it
    EXPECT_TRUE(m_mover->isPaused());
    back();
    EXPECT_EQ(m_backs, 0);
    EXPECT_FALSE(m_screen->isPaused());
}

TEST_F(CareerLayerTest, TheSceneTornDownWithItOpenTakesItAlong) {
    ASSERT_TRUE(CareerLayer::toggle());
    eng::Director::get().reset(); // the end of the program, the career screen still open
    // With isOpen false, TearDown does not call toggle on a scene that is gone.
    EXPECT_FALSE(CareerLayer::isOpen()) << "it went with the scene (the leak checker sees the rest)";
}

} // namespace
