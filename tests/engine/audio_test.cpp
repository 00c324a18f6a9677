/*
 * Drives the Audio object through two fixtures: one opens it without a device, so only its records
 * of loaded and playing sounds are checked, the other opens it on SDL's dummy driver, where
 * effects are decoded and mixed. Audio::get() keeps its state between calls, so both fixtures
 * close it before opening it their own way and close it again before the base fixture is torn
 * down. Refused files are read back from AssetLog. The device tests poll for results, because
 * decoding and mixing go on beside the test's thread.
 */
#include "engine/audio.h"

#include "platform_fixture.h"

#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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
        // The files hold plain words: with no device a preload succeeds without the content being
        // a sound.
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
    // Asked for twice, by the preload and by the play, the name is listed once.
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
    // Asked for and kept: -1 becomes 0 and 3 becomes 1. The kept values are exact in a float, so
    // plain equality holds.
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
    // SDL picks its driver when the audio opens, so the hint has to come before open(true).
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    ASSERT_TRUE(Audio::get().open(true));
    EXPECT_TRUE(Audio::get().hasDevice());
    EXPECT_FALSE(Audio::get().preloadEffect("snd/button.ogg")); // "sound" is no Ogg Vorbis
    EXPECT_EQ(AssetLog::get().missing(), std::vector<std::string>{"snd/button.ogg"});
    EXPECT_EQ(Audio::get().playEffect("snd/button.ogg"), 0u);
}

namespace {

// A mono 16-bit WAV of a short tone at 44.1 kHz.
std::string toneWav(double seconds) {
    // Half a second gives 22050 samples, which is 44100 bytes of data.
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * 44100);
    std::string data;
    // WAV numbers are little-endian; writing the low byte first by hand gives that on any host.
    auto put16 = [&data](std::uint16_t v) { data.append({char(v & 0xff), char(v >> 8)}); };
    auto put32 = [&](std::uint32_t v) {
        put16(std::uint16_t(v & 0xffff));
        put16(std::uint16_t(v >> 16));
    };
    data += "RIFF";
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data
    // chunk's header, then two bytes a sample.
    put32(36 + samples * 2);
    data += "WAVEfmt ";
    put32(16);
    put16(1);         // PCM
    put16(1);         // mono
    put32(44100);     // rate
    put32(44100 * 2); // bytes a second
    put16(2);
    put16(16);
    data += "data";
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A sawtooth from -15000 up to 14700 that repeats every 100 samples, so 441 Hz. The
        // arithmetic is unsigned and wraps when the product is below 15000; the cast to 16 bits
        // brings the negative value back.
        put16(std::uint16_t(std::int16_t((i % 100) * 300 - 15000)));
    }
    return data;
}

// Atomic because SDL_mixer can call the callback from its audio thread while the test reads the
// count.
std::atomic<int> channelsFinished{0};

// With SDL's dummy device the effects are decoded off the frame thread and really mixed.
class AudioOnDevice : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Audio::get().close();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ASSERT_TRUE(Audio::get().open(true));
        channelsFinished = 0;
        Mix_ChannelFinished([](int) { ++channelsFinished; });
    }
    void TearDown() override {
        // Taken out before the close, which halts channels that still play and would report them.
        Mix_ChannelFinished(nullptr);
        Audio::get().close();
        PlatformTest::TearDown();
    }
    // Waits up to five seconds for done() to hold.
    static bool eventually(const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, so a condition that came true during the last sleep still counts.
        return done();
    }
};

} // namespace

TEST_F(AudioOnDevice, EffectAskedForBeforeItsDecodeEndsPlaysWhenReady) {
    for (int i = 0; i < 12; ++i) {
        dir_.writeText("snd/e" + std::to_string(i) + ".wav", toneWav(0.5));
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(Audio::get().preloadEffect("snd/e" + std::to_string(i) + ".wav"));
    }
    // The last one queued is most likely still waiting for the decoder.
    EXPECT_NE(Audio::get().playEffect("snd/e11.wav"), 0u);
    EXPECT_EQ(Audio::get().lastEffect(), "snd/e11.wav");
    EXPECT_TRUE(eventually([] { return channelsFinished > 0; })) << "the effect never played";
}

TEST_F(AudioOnDevice, EffectsUnloadedWhileDecodingLeaveNothingBehind) {
    for (int i = 0; i < 20; ++i) {
        dir_.writeText("snd/e" + std::to_string(i) + ".wav", toneWav(0.2));
        EXPECT_TRUE(Audio::get().preloadEffect("snd/e" + std::to_string(i) + ".wav"));
    }
    // Leaves a play asked for on one of the effects, so the unloads below also meet that case.
    Audio::get().playEffect("snd/e19.wav");
    for (int i = 0; i < 20; ++i) {
        Audio::get().unloadEffect("snd/e" + std::to_string(i) + ".wav");
        EXPECT_FALSE(Audio::get().isEffectLoaded("snd/e" + std::to_string(i) + ".wav"));
    }
    // Preloaded again, it is decoded again and plays.
    EXPECT_TRUE(Audio::get().preloadEffect("snd/e3.wav"));
    Audio::get().playEffect("snd/e3.wav");
    EXPECT_TRUE(eventually([] { return channelsFinished > 0; }));
}

// The dummy device's thread sleeps a buffer at a time and closing waits for it: every headless run pays that
// at its end, so the buffer is a few milliseconds, not the 46 ms a real device gets.
TEST_F(AudioOnDevice, DummyDeviceBufferLastsAFewMilliseconds) {
    // At 44.1 kHz, 128 samples last 2.9 ms and would pass, while 256 last 5.8 ms and would not.
    EXPECT_GT(Audio::get().deviceBufferSeconds(), 0.001) << "under a millisecond SDL's thread would spin";
    EXPECT_LE(Audio::get().deviceBufferSeconds(), 0.003);
    Audio::get().close();
    EXPECT_EQ(Audio::get().deviceBufferSeconds(), 0.0);
}

TEST_F(AudioOnDevice, OggThatIsNoSoundIsRefusedOnceItsDecodeFails) {
    // The text begins with the mark of an Ogg page, so the preload accepts it at first and the
    // decode is what finds no sound in it.
    dir_.writeText("snd/broken.ogg", "OggS but nothing of a sound after it");
    EXPECT_TRUE(Audio::get().preloadEffect("snd/broken.ogg")); // decoded later
    // The poll is the preload itself: it answers true until the failed decode is known, then
    // false. However often it asks, the log below holds the name once.
    EXPECT_TRUE(eventually([] { return !Audio::get().preloadEffect("snd/broken.ogg"); }));
    EXPECT_EQ(AssetLog::get().missing(), std::vector<std::string>{"snd/broken.ogg"});
    EXPECT_EQ(Audio::get().playEffect("snd/broken.ogg"), 0u);
    EXPECT_FALSE(Audio::get().isEffectLoaded("snd/broken.ogg"));
}
