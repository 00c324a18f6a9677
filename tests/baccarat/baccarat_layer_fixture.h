#pragma once

#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "baccarat/scene/baccarat_layer.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

// The real table in a running scene: fresh player state and save files, the generated resources, a fixed
// clock, and stand-ins for the screens it leaves to.
class BaccaratLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_player_state();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-baclayer-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        set_writable_directory(m_dir.string() + "/");
        infoRead();
        moneyInfoRead();
        set_game_clock({[] { return std::time_t{1798020000}; }, {}});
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
        eng::Scene* scene = BaccaratLayer::createScene();
        table = static_cast<BaccaratLayer*>(scene->getChildren().front());
        eng::Director::get().runWithScene(scene);
        frames(1);
    }

    void TearDown() override {
        eng::Director::get().reset();
        unregister_all_screens();
        eng::SpriteFrameCache::get().removeAll();
        eng::TextureCache::get().removeAll();
        eng::FontLibrary::get().closeAll();
        set_game_clock({});
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
        reset_player_state();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::get().mainLoopStep(1.0f / 60);
    }
    // Runs frames until the condition holds, at most `limit` seconds.
    bool until(const std::function<bool()>& reached, float limit = 30) {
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
        frames(1);
        events.dispatchTouch(eng::TouchPhase::Ended, at);
        frames(1);
    }

    BaccaratTable& t() { return table->rules().table(); }
    std::string front() const {
        const ScreenInfo* info = running_screen_info();
        return info ? info->screenName() : "";
    }
    // From entering to the first coup's betting: the class popup confirmed and the players found.
    void open_table() {
        table->popupbtn_touched(kBacPopupOk);
        ASSERT_TRUE(until([&] { return t().gameState == BAC_STATE_BETTING; }, 5));
    }

    BaccaratLayer* table = nullptr;
    std::filesystem::path m_dir;
};
