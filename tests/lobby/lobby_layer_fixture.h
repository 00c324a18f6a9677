#pragma once

#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "engine/sprite_frame.h"
#include "lobby_save_fixture.h"
#include "state/game_clock.h"

#include <functional>
#include <map>
#include <string>

// A screen of the scene flow that a test stands in for: an empty layer whose class name is the screen's.
class StandInLayer : public eng::Layer, public ScreenInfo {
public:
    explicit StandInLayer(std::string name) : m_name(std::move(name)) {}
    const char* screenName() const override { return m_name.c_str(); }

private:
    std::string m_name;
};

// Layer tests of the lobby and bonus screens: fresh player state and save files, a recording host, a virtual
// clock the test moves, the generated resources with the chip sheet, and every screen of the scene flow
// answered by a stand-in unless the test registers the real one.
class LobbyLayerTest : public LobbySaveTest {
protected:
    static constexpr std::time_t kClockStart = 1798020000;

    void SetUp() override {
        LobbySaveTest::SetUp();
        now = kClockStart;
        set_game_clock({[this] { return now; }, [this] { return timeval{now, 0}; }});
        const char* resources = std::getenv("LUMARO_RESOURCES");
        ASSERT_NE(resources, nullptr) << "LUMARO_RESOURCES names the generated resources";
        eng::FileSystem::get().setResourceRoot(resources);
        eng::SpriteFrameCache::get().addSpriteFramesWithFile("gfx/chip.plist");
        eng::Audio::get().stopBackgroundMusic();
        for (const auto& [screen, name] : standInNames())
            register_screen(screen, [this, screen, name] { return standIn(screen, name); });
    }

    void TearDown() override {
        eng::Director::get().reset();
        eng::Audio::get().stopBackgroundMusic();
        unregister_all_screens();
        set_game_clock({});
        LobbySaveTest::TearDown();
    }

    static const std::map<Screen, std::string>& standInNames() {
        static const std::map<Screen, std::string> names = {
            {Screen::Title, "TitleLayer"},    {Screen::BonusDaily, "BonusLayer"},    {Screen::BonusTitle, "BonusLayer"},
            {Screen::Select, "SelectLayer"},  {Screen::Blackjack, "BlackjackLayer"}, {Screen::Allin, "AllinLayer"},
            {Screen::MoreGames, "MoreLayer"},
        };
        return names;
    }

    eng::Scene* standIn(Screen screen, const std::string& name) {
        ++opened[screen];
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(new StandInLayer(name));
        return scene;
    }

    // Runs a scene made by the real creator.
    void run(eng::Scene* scene) { eng::Director::get().runWithScene(scene); }

    // The class name of the screen in front.
    std::string front() const {
        const ScreenInfo* info = running_screen_info();
        return info ? info->screenName() : "";
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::Director::get().mainLoopStep(1.0f / 60);
            frameCount += 1;
            if (frameCount % 60 == 0)
                now += 1;
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    void tap(eng::Vec2 at) {
        eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
        events.dispatchTouch(eng::TouchPhase::Began, at);
        events.dispatchTouch(eng::TouchPhase::Ended, at);
        frames(1);
    }
    // Taps the middle of a menu item where it is on the screen.
    void tapItem(const eng::MenuItem* item) {
        ASSERT_NE(item, nullptr) << "no such button on the screen";
        const eng::Rect r = item->worldRect();
        tap({r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2});
    }
    void backKey() {
        eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
        eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, false);
        frames(1);
    }

    std::time_t now = kClockStart;
    long long frameCount = 0;
    std::map<Screen, int> opened;
};

// The first node of that name in the tree under root (pictures and buttons are named after their picture).
inline eng::Node* findNamed(eng::Node* root, const std::string& name) {
    if (!root)
        return nullptr;
    if (root->getName() == name)
        return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* found = findNamed(child, name))
            return found;
    return nullptr;
}

// Visible along all its ancestors.
inline bool isShown(const eng::Node* node) {
    if (!node)
        return false;
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// The first label in the tree under root that shows text.
inline eng::Label* findLabel(eng::Node* root, const std::string& text) {
    if (!root)
        return nullptr;
    if (auto* label = dynamic_cast<eng::Label*>(root); label && label->getString() == text)
        return label;
    for (eng::Node* child : root->getChildren())
        if (eng::Label* found = findLabel(child, text))
            return found;
    return nullptr;
}

// The first node of that name under root that is visible along its ancestors.
inline eng::Node* findShown(eng::Node* root, const std::string& name) {
    if (!root || !root->isVisible())
        return nullptr;
    if (root->getName() == name)
        return root;
    for (eng::Node* child : root->getChildren())
        if (eng::Node* found = findShown(child, name))
            return found;
    return nullptr;
}
