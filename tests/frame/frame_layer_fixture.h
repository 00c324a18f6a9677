#pragma once

#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "host/host_backend.h"
#include "state/game_clock.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A host that has every method, records the calls and answers "()Z" queries from a table.
class FrameTestHost : public HostBackend {
public:
    std::map<std::string, bool> answers;

    bool has(std::string_view, std::string_view) override { return true; }
    std::optional<HostValue> call(std::string_view name, std::string_view signature,
                                  const std::vector<HostValue>& args) override {
        std::lock_guard lock(m_lock);
        m_calls.push_back({std::string(name), std::string(signature), args});
        if (signature == "()Z") {
            auto it = answers.find(std::string(name));
            const bool answer = it != answers.end() && it->second;
            return std::optional<HostValue>(std::in_place, std::in_place_type<bool>, answer);
        }
        return std::nullopt;
    }
    std::vector<HostCall> callsNamed(const std::string& name) const {
        std::lock_guard lock(m_lock);
        std::vector<HostCall> found;
        for (const HostCall& c : m_calls)
            if (c.name == name)
                found.push_back(c);
        return found;
    }

private:
    mutable std::mutex m_lock;
    std::vector<HostCall> m_calls;
};

// Each test gets fresh player state, its own writable directory, a recording host, the generated resources
// with the chip sheet loaded, and a running scene to put its layer in.
class FrameLayerTest : public ::testing::Test {
protected:
    static constexpr std::time_t kClockStart = 1798020000; // a fixed "now" for the reseeding draws

    void SetUp() override {
        reset_player_state();
        std::string pattern = (std::filesystem::temp_directory_path() / "lumaro-frame-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        set_writable_directory(m_dir.string() + "/");
        // The reads build the paths the writes use; the directory is empty, so they find nothing.
        infoRead();
        moneyInfoRead();
        host = std::make_shared<FrameTestHost>();
        set_host_backend(host);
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
        set_host_backend(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
        reset_player_state();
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

    std::vector<unsigned char> fileBytes(const std::string& name) const {
        std::ifstream in(m_dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<FrameTestHost> host;
    std::filesystem::path m_dir;
    eng::Scene* m_scene = nullptr;
};
