#include "app/scene_flow.h"
#include "app_test_support.h"
#include "engine/director.h"
#include "engine/ref.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using app_test::StandInLayer;

class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override { unregister_all_screens(); }
    void TearDown() override {
        // Scenes are released before the pool is drained, so nothing of one test is left for the
        // next.
        eng::Director::get().reset();
        eng::drainReleasePool();
        unregister_all_screens();
    }
    static std::string running() {
        const ScreenInfo* screen = running_screen_info();
        return screen != nullptr ? screen->screenName() : "";
    }
    static void frame() { eng::Director::get().mainLoopStep(1.0f / 60); }
};

TEST_F(SceneFlow, UnavailableScreenLeavesTheRunningSceneInPlace) {
    register_screen(Screen::Title, [] { return StandInLayer::scene("Title"); });
    ASSERT_TRUE(replace_screen(Screen::Title));
    EXPECT_FALSE(is_screen_available(Screen::Select));
    EXPECT_EQ(create_screen(Screen::Select), nullptr);
    EXPECT_FALSE(replace_screen(Screen::Select));
    // A replacement shows only after a frame, so without this step one wrongly queued would go
    // unnoticed.
    frame();
    EXPECT_EQ(running(), "Title");
}

TEST_F(SceneFlow, ReplacementShowsAfterTheFrame) {
    register_screen(Screen::Title, [] { return StandInLayer::scene("Title"); });
    register_screen(Screen::Select, [] { return StandInLayer::scene("Select"); });
    ASSERT_TRUE(replace_screen(Screen::Title)); // nothing runs yet: shown at once
    EXPECT_EQ(running(), "Title");
    // True means the replacement was accepted; the old scene stays in front until the frame has
    // run.
    ASSERT_TRUE(replace_screen(Screen::Select));
    EXPECT_EQ(running(), "Title");
    frame();
    EXPECT_EQ(running(), "Select");
}

TEST_F(SceneFlow, RegisteringAgainReplacesTheMaker) {
    register_screen(Screen::Allin, [] { return StandInLayer::scene("First"); });
    register_screen(Screen::Allin, [] { return StandInLayer::scene("Second"); });
    ASSERT_TRUE(replace_screen(Screen::Allin));
    EXPECT_EQ(running(), "Second");
}

TEST_F(SceneFlow, ReadyCheckDecidesWhetherAnAvailableScreenCanShow) {
    bool ready = false;
    // Set before the screen has a maker, to show that registering one later keeps the check. It is
    // asked again at each call, so changing ready takes effect at once.
    set_screen_ready_check(Screen::MoreGames, [&ready] { return ready; });
    ready = true;
    EXPECT_FALSE(can_show_screen(Screen::MoreGames)) << "a check alone makes no screen";
    register_screen(Screen::MoreGames, [] { return StandInLayer::scene("More"); });
    EXPECT_TRUE(can_show_screen(Screen::MoreGames));
    ready = false;
    EXPECT_FALSE(can_show_screen(Screen::MoreGames));
    register_screen(Screen::Title, [] { return StandInLayer::scene("Title"); });
    EXPECT_TRUE(can_show_screen(Screen::Title)) << "no check: available is enough";
}

TEST_F(SceneFlow, ScreenInFrontIsFoundUnderPlainNodes) {
    EXPECT_EQ(running_screen_info(), nullptr);
    eng::Scene* scene = eng::Scene::create();
    eng::Node* holder = eng::Node::create();
    // An empty node comes first, so the search has to go on to the next child and then down into
    // it.
    scene->addChild(eng::Node::create());
    scene->addChild(holder);
    holder->addChild(StandInLayer::create("Nested"));
    eng::Director::get().runWithScene(scene);
    EXPECT_EQ(running(), "Nested");
}

TEST_F(SceneFlow, EveryScreenHasAName) {
    // A set merges equal labels: two screens sharing one would leave 11 names instead of 12.
    const std::set<std::string> names = [] {
        std::set<std::string> out;
        for (Screen s :
             {Screen::Logo, Screen::Title, Screen::BonusDaily, Screen::BonusTitle, Screen::Select, Screen::Blackjack,
              Screen::Baccarat, Screen::Roulette, Screen::VideoPoker, Screen::Slot, Screen::Allin, Screen::MoreGames}) {
            out.insert(screen_label(s));
        }
        return out;
    }();
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(names.count("?"), 0u);
}

} // namespace
