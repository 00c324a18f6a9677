#pragma once

#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

// A screen the table hands over to, standing in for the real one.
class StandInScreen : public eng::Layer, public ScreenInfo {
public:
    explicit StandInScreen(std::string name) : m_name(std::move(name)) {}
    const char* screenName() const override { return m_name.c_str(); }

private:
    std::string m_name;
};

// The real table of scene class Layer in a running scene: fresh player state and save files, the generated
// resources, the game clock of clockNow() (by default a fixed moment), and stand-ins for the screens it leaves
// to. A table's fixture sets its own player state in prepare(), before the scene is made.
template <typename Layer> class TableSceneTest : public ::testing::Test {
protected:
    static constexpr std::time_t kClockStart = 1798020000;

    // A failed ASSERT ends this function early and the test body is skipped, but TearDown() still
    // runs, so it must cope with a half-built fixture.
    void SetUp() override {
        reset_player_state();
        stakes_dealt();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-table-XXXXXX").string();
        // mkdtemp overwrites the X characters in place, so the pattern holds the real directory
        // name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        set_writable_directory(m_dir.string() + "/");
        infoRead();
        moneyInfoRead();
        prepare();
        set_game_clock({[this] { return clockNow(); }, {}});
        // Called after prepare(), so that it works on the player state the fixture has set.
        set_minmax_bet();
        const char* resources = std::getenv("LUMARO_RESOURCES");
        ASSERT_NE(resources, nullptr) << "LUMARO_RESOURCES names the generated resources";
        eng::FileSystem::get().setResourceRoot(resources);
        ASSERT_TRUE(eng::SpriteFrameCache::get().addSpriteFramesWithFile("gfx/chip.plist"));
        for (auto [screen, name] : {std::pair{Screen::Select, "SelectLayer"}, std::pair{Screen::Allin, "AllinLayer"}})
            register_screen(screen, [name] {
                eng::Scene* scene = eng::Scene::create();
                scene->addChild(new StandInScreen(name));
                return scene;
            });
        eng::Scene* scene = Layer::createScene();
        // The cast is unchecked: createScene() must put the table layer first among the scene's
        // children.
        table = static_cast<Layer*>(scene->getChildren().front());
        eng::Director::get().runWithScene(scene);
        frames(1);
    }

    void TearDown() override {
        // The scene goes before the sprite frames, textures and fonts it draws with.
        eng::Director::get().reset();
        unregister_all_screens();
        eng::SpriteFrameCache::get().removeAll();
        eng::TextureCache::get().removeAll();
        eng::FontLibrary::get().closeAll();
        // The installed clock holds a pointer to this fixture, so it must be gone before the
        // fixture is destroyed.
        set_game_clock({});
        stakes_dealt();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
        reset_player_state();
    }

    // Runs after the save files are read, so the reads cannot overwrite what it sets.
    virtual void prepare() {}
    virtual std::time_t clockNow() const { return kClockStart; }

    // Frames do not move the default game clock; a fixture that needs moving time overrides
    // clockNow().
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            eng::Director::get().mainLoopStep(1.0f / 60);
            ++m_frames;
        }
    }
    // Rounds to the nearest frame: 0.33 s is 19.8 frames and runs 20, where a plain cast would run
    // 19.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Runs frames until the condition holds, at most `limit` seconds.
    bool until(const std::function<bool()>& reached, float limit = 30) {
        // The condition is tested before each frame, so none is run if it already holds. The
        // default limit allows 1800 frames.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (reached())
                return true;
            frames(1);
        }
        return reached();
    }
    void tap(eng::Vec2 at) {
        eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
        events.dispatchTouch(eng::TouchPhase::Began, at);
        // The press gets a frame of its own before the release, so a tap takes two frames.
        frames(1);
        events.dispatchTouch(eng::TouchPhase::Ended, at);
        frames(1);
    }
    void backKey() {
        eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, true);
        eng::Director::get().getEventDispatcher().dispatchKey(eng::KeyBack, false);
        frames(1);
    }
    std::string front() const {
        const ScreenInfo* info = running_screen_info();
        return info ? info->screenName() : "";
    }

    // Not owned here and not cleared when the table hands over to another screen.
    Layer* table = nullptr;
    std::filesystem::path m_dir;
    // Includes the frame run by SetUp(); an override of clockNow() can derive its time from it.
    std::int64_t m_frames = 0;
};
