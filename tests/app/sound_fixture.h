#pragma once

#include "app/sound.h"
#include "app_test_support.h"
#include "engine/audio.h"
#include "engine/file_system.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

// Resources made of stand-in sound files (the audio runs without a device, so only their names count) and
// fresh player state with sound on.
class SoundTest : public ::testing::Test {
protected:
    static constexpr const char* kTitleMusic = "snd/main_tilte_bgm.ogg";
    static constexpr const char* kSelectMusic = "snd/game_select_bgm.ogg";

    void SetUp() override {
        reset_player_state();
        previousRoot_ = eng::FileSystem::get().getResourceRoot();
        for (int i = 0; i < effect_file_count(); ++i) {
            resources_.write(effect_files()[i], {'O', 'g', 'g', 'S'});
        }
        resources_.write(kTitleMusic, {'O', 'g', 'g', 'S'});
        resources_.write(kSelectMusic, {'O', 'g', 'g', 'S'});
        eng::FileSystem::get().setResourceRoot(resources_.path());
        eng::Audio::get().close();
    }
    void TearDown() override {
        eng::Audio::get().close();
        eng::FileSystem::get().setResourceRoot(previousRoot_);
        reset_player_state();
    }

    app_test::TempDir resources_;

private:
    std::string previousRoot_;
};
