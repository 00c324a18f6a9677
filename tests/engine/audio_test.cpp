#include "engine/audio.h"

#include "platform_fixture.h"

using namespace eng;
using namespace test_support;

namespace {

// Without a device the audio keeps its books: what would play, what is loaded, where the music stands.
class AudioBookkeeping : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Audio::get().close();
        ASSERT_TRUE(Audio::get().open(false));
        dir_.writeText("snd/button.ogg", "sound");
        dir_.writeText("snd/main_tilte_bgm.ogg", "music");
    }
    void TearDown() override {
        Audio::get().close();
        PlatformTest::TearDown();
    }
};

} // namespace

TEST_F(AudioBookkeeping, EffectsArePreloadedPlayedAndUnloaded) {
    EXPECT_TRUE(Audio::get().preloadEffect("snd/button.ogg"));
    EXPECT_TRUE(Audio::get().isEffectLoaded("snd/button.ogg"));
    unsigned before = Audio::get().effectsPlayed();
    unsigned a = Audio::get().playEffect("snd/button.ogg");
    unsigned b = Audio::get().playEffect("snd/button.ogg");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(Audio::get().effectsPlayed(), before + 2);
    EXPECT_EQ(Audio::get().lastEffect(), "snd/button.ogg");
    Audio::get().unloadEffect("snd/button.ogg");
    EXPECT_FALSE(Audio::get().isEffectLoaded("snd/button.ogg"));
}

TEST_F(AudioBookkeeping, MissingEffectPlaysNothingAndIsReported) {
    unsigned before = Audio::get().effectsPlayed();
    EXPECT_FALSE(Audio::get().preloadEffect("snd/none.ogg"));
    EXPECT_EQ(Audio::get().playEffect("snd/none.ogg"), 0u);
    EXPECT_EQ(Audio::get().effectsPlayed(), before);
    EXPECT_EQ(AssetLog::get().missing(), std::vector<std::string>{"snd/none.ogg"});
}

TEST_F(AudioBookkeeping, MusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(Audio::get().isBackgroundMusicPlaying());
    Audio::get().playBackgroundMusic("snd/main_tilte_bgm.ogg");
    EXPECT_TRUE(Audio::get().isBackgroundMusicPlaying());
    EXPECT_EQ(Audio::get().currentMusic(), "snd/main_tilte_bgm.ogg");
    Audio::get().pauseBackgroundMusic();
    EXPECT_TRUE(Audio::get().isBackgroundMusicPaused());
    EXPECT_TRUE(Audio::get().isBackgroundMusicPlaying()); // paused music still counts as playing
    Audio::get().resumeBackgroundMusic();
    EXPECT_FALSE(Audio::get().isBackgroundMusicPaused());
    Audio::get().stopBackgroundMusic();
    EXPECT_FALSE(Audio::get().isBackgroundMusicPlaying());
    EXPECT_EQ(Audio::get().currentMusic(), "");
    Audio::get().resumeBackgroundMusic(); // nothing to resume after a stop
    EXPECT_FALSE(Audio::get().isBackgroundMusicPlaying());
}

TEST_F(AudioBookkeeping, MissingMusicDoesNotStart) {
    Audio::get().playBackgroundMusic("snd/none_bgm.ogg");
    EXPECT_FALSE(Audio::get().isBackgroundMusicPlaying());
    EXPECT_EQ(AssetLog::get().missing(), std::vector<std::string>{"snd/none_bgm.ogg"});
}

TEST_F(AudioBookkeeping, VolumesStayBetweenZeroAndOne) {
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (auto [asked, kept] : cases) {
        Audio::get().setEffectsVolume(asked);
        Audio::get().setBackgroundMusicVolume(asked);
        EXPECT_EQ(Audio::get().getEffectsVolume(), kept);
        EXPECT_EQ(Audio::get().getBackgroundMusicVolume(), kept);
    }
}

TEST_F(AudioBookkeeping, DummyDeviceRefusesFilesThatAreNoSound) {
    Audio::get().close();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_TRUE(Audio::get().open(true));
    EXPECT_TRUE(Audio::get().hasDevice());
    EXPECT_FALSE(Audio::get().preloadEffect("snd/button.ogg")); // "sound" is no Ogg Vorbis
    EXPECT_EQ(AssetLog::get().missing(), std::vector<std::string>{"snd/button.ogg"});
    EXPECT_EQ(Audio::get().playEffect("snd/button.ogg"), 0u);
}
