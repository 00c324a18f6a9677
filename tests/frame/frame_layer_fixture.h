#pragma once

#include "../state/save_dir_fixture.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "state/game_clock.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Each test gets fresh player state, its own writable directory, a recording host, the generated resources
// with the chip sheet loaded, and a running scene to put its layer in.
class FrameLayerTest : public SaveDirTest {
protected:
    static constexpr std::time_t kClockStart = 1798020000; // a fixed "now" for the reseeding draws

    void SetUp() override {
        SaveDirTest::SetUp();
        // The reads build the paths the writes use; the directory is empty, so they find nothing.
        infoRead();
        moneyInfoRead();
        set_game_clock({[] { return kClockStart; }, [] { return timeval{kClockStart, 0}; }});

        const char* resources = std::getenv("LUMARO_RESOURCES");
        ASSERT_NE(resources, nullptr) << "LUMARO_RESOURCES names the generated resources";
        eng::FileSystem::get().setResourceRoot(resources);
        ASSERT_TRUE(eng::SpriteFrameCache::get().addSpriteFramesWithFile("gfx/chip.plist"));

        m_scene = eng::Scene::create();
        eng::Director::get().runWithScene(m_scene);
    }

    void TearDown() override {
        eng::Director::get().reset();
        // The picture caches live for the process; emptied so that every test starts alike and nothing
        // is left for the leak checker.
        eng::SpriteFrameCache::get().removeAll();
        eng::TextureCache::get().removeAll();
        eng::FontLibrary::get().closeAll();
        SaveDirTest::TearDown();
    }

    template <typename L> L* show(L* layer) {
        m_scene->addChild(layer);
        return layer;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            eng::Director::get().mainLoopStep(1.0f / 60);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    void tap(eng::Vec2 at) {
        eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
        events.dispatchTouch(eng::TouchPhase::Began, at);
        events.dispatchTouch(eng::TouchPhase::Ended, at);
        frames(1);
    }

    std::vector<std::uint8_t> fileBytes(const std::string& name) const { return bytesOf(name); }

    eng::Scene* m_scene = nullptr;
};
