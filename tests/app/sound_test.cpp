/*
 * Checks the sound helpers through the state they leave in eng::Audio: whether something plays, at
 * what volume, and which effects are loaded. SoundTest supplies the files and a player state with
 * sound on, and each test changes just what it needs. The audio object is shared between tests, so
 * play counts are compared with a value read beforehand, not with zero.
 */
#include "sound_fixture.h"

#include <set>
#include <string>

namespace {

class SoundSwitch : public SoundTest, public ::testing::WithParamInterface<int> {};

// Only 1 in byte 1 of ex_cInfo means sound on.
TEST_P(SoundSwitch, OffMeansNoEffectAndNoMusic) {
    ex_cInfo[kInfoSound] = static_cast<std::int8_t>(GetParam());
    eng::Audio& audio = eng::Audio::get();
    const unsigned before = audio.effectsPlayed();
    playEffect("snd/button.ogg");
    playBackgroundMusic(kTitleMusic);
    EXPECT_EQ(audio.effectsPlayed(), before);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "");
}

// 2 and -1 would pass a plain nonzero test, so they pin the comparison to exactly 1.
INSTANTIATE_TEST_SUITE_P(OffValues, SoundSwitch, ::testing::Values(0, 2, -1));

TEST_F(SoundTest, EffectPlaysOnceAtHalfVolume) {
    eng::Audio& audio = eng::Audio::get();
    // Starting from full volume shows that the 0.5 comes from playEffect itself.
    audio.setEffectsVolume(1.0f);
    const unsigned before = audio.effectsPlayed();
    playEffect("snd/chip_down.ogg");
    EXPECT_EQ(audio.effectsPlayed(), before + 1);
    EXPECT_EQ(audio.lastEffect(), "snd/chip_down.ogg");
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5f);
}

TEST_F(SoundTest, MusicLoopsAtHalfVolume) {
    eng::Audio& audio = eng::Audio::get();
    audio.setBackgroundMusicVolume(1.0f);
    playBackgroundMusic(kTitleMusic);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), kTitleMusic);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.5f);
}

TEST_F(SoundTest, ADifferentTrackWhileOnePlaysLeavesTheFirstPlaying) {
    playBackgroundMusic(kTitleMusic);
    playBackgroundMusic(kSelectMusic);
    EXPECT_EQ(eng::Audio::get().currentMusic(), kTitleMusic);
    // The second track is accepted only after this stop.
    stopBackgroundMusic();
    playBackgroundMusic(kSelectMusic);
    EXPECT_EQ(eng::Audio::get().currentMusic(), kSelectMusic);
}

TEST_F(SoundTest, StoppingMusicWorksWithSoundOff) {
    playBackgroundMusic(kTitleMusic);
    ex_cInfo[kInfoSound] = 0;
    stopBackgroundMusic();
    EXPECT_FALSE(eng::Audio::get().isBackgroundMusicPlaying());
    // Sound must be on again for the next track to start; that it does start also shows the stop
    // took effect.
    ex_cInfo[kInfoSound] = 1;
    playBackgroundMusic(kSelectMusic);
    EXPECT_EQ(eng::Audio::get().currentMusic(), kSelectMusic);
}

TEST_F(SoundTest, PreloadLoadsTheEffectsAndReleaseUnloadsThemAll) {
    // Fixes the list's length first, as the loops below would pass on an empty list.
    ASSERT_EQ(effect_file_count(), 34);
    preloadAllEffect();
    for (int i = 0; i < effect_file_count(); ++i) {
        EXPECT_TRUE(eng::Audio::get().isEffectLoaded(effect_files()[i])) << effect_files()[i];
    }
    releaseAllEffect();
    for (int i = 0; i < effect_file_count(); ++i) {
        EXPECT_FALSE(eng::Audio::get().isEffectLoaded(effect_files()[i])) << effect_files()[i];
    }
}

TEST_F(SoundTest, EffectsAreTheGamesSoundFilesEachOnce) {
    // A set drops repeats, so 34 entries at the end mean 34 different names.
    std::set<std::string> names;
    for (int i = 0; i < effect_file_count(); ++i) {
        const std::string name = effect_files()[i];
        EXPECT_EQ(name.rfind("snd/", 0), 0u) << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".ogg") << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 34u);
}

} // namespace
