// The effects are short, the music tracks are loops of half a minute to a minute that join without a jump,
// and every file is about as loud as the others.

#include "tests/assets/resource_files.h"
#include "tools/assetgen/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace asset_files;

namespace {

const std::vector<std::string> musicTracks = {"snd/main_tilte_bgm.ogg", "snd/game_select_bgm.ogg", "snd/atten_bgm.ogg"};

bool isMusic(const std::string& name) {
    return std::find(musicTracks.begin(), musicTracks.end(), name) != musicTracks.end();
}

std::vector<std::string> effectNames() {
    std::vector<std::string> out;
    for (const auto& name : manifestNames()) {
        if (name.rfind("snd/", 0) == 0 && !isMusic(name)) {
            out.push_back(name);
        }
    }
    return out;
}

double decibels(double level) {
    return 20 * std::log10(level);
}

} // namespace

TEST(SoundEffects, LastLessThanOneAndAHalfSecondsAndEndInSilence) {
    const auto effects = effectNames();
    ASSERT_FALSE(effects.empty());
    for (const auto& name : effects) {
        const auto sound = decodeOgg(resourcesDir() / name);
        ASSERT_TRUE(sound.has_value()) << name;
        EXPECT_LT(sound->seconds(), 1.5) << name;
        EXPECT_EQ(sound->channels, 1) << name;
        // The last few milliseconds are quiet: the effect fades out instead of being cut off with a click.
        const std::size_t tail = static_cast<std::size_t>(sound->rate * 0.003);
        ASSERT_GT(sound->samples.size(), tail) << name;
        float loudestTail = 0;
        for (std::size_t i = sound->samples.size() - tail; i < sound->samples.size(); ++i) {
            loudestTail = std::max(loudestTail, std::fabs(sound->samples[i]));
        }
        EXPECT_LT(loudestTail, 0.05f) << name;
    }
}

TEST(Music, LoopsLastHalfAMinuteToAMinuteAndJoinWithoutAJump) {
    for (const auto& name : musicTracks) {
        const auto sound = decodeOgg(resourcesDir() / name);
        ASSERT_TRUE(sound.has_value()) << name;
        EXPECT_GE(sound->seconds(), 30.0) << name;
        EXPECT_LE(sound->seconds(), 60.0) << name;
        // Across the loop point the wave moves no more than it usually does from one sample to the next.
        const auto& s = sound->samples;
        double typicalStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            typicalStep += std::fabs(s[i] - s[i - 1]);
        }
        typicalStep /= static_cast<double>(s.size() - 1);
        EXPECT_LT(std::fabs(s.front() - s.back()), 4 * typicalStep + 0.01) << name;
        // Nor does it fade in or out: the first and the last second are about as loud as the whole.
        const std::size_t second = static_cast<std::size_t>(sound->rate);
        const std::vector<float> head(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(second));
        const std::vector<float> last(s.end() - static_cast<std::ptrdiff_t>(second), s.end());
        const double whole = assetgen::rms(s);
        EXPECT_GT(assetgen::rms(head), 0.4 * whole) << name;
        EXPECT_GT(assetgen::rms(last), 0.4 * whole) << name;
    }
}

TEST(Sounds, AreEquallyLoud) {
    struct Level {
        std::string name;
        double db;
    };
    std::vector<Level> effects;
    std::vector<Level> music;
    for (const auto& name : manifestNames()) {
        if (name.rfind("snd/", 0) != 0) {
            continue;
        }
        const auto sound = decodeOgg(resourcesDir() / name);
        ASSERT_TRUE(sound.has_value()) << name;
        const double level =
            isMusic(name) ? assetgen::rms(sound->samples) : assetgen::loudestWindowRms(sound->samples, sound->rate);
        (isMusic(name) ? music : effects).push_back({name, decibels(level)});
    }
    ASSERT_FALSE(effects.empty());
    ASSERT_EQ(music.size(), 3u);
    for (const auto* group : {&effects, &music}) {
        auto sorted = *group;
        std::sort(sorted.begin(), sorted.end(), [](const Level& a, const Level& b) { return a.db < b.db; });
        const double median = sorted[sorted.size() / 2].db;
        for (const auto& l : *group) {
            EXPECT_NEAR(l.db, median, 3.0) << l.name;
        }
    }
    // Neither whispering nor clipping.
    for (const auto& l : effects) {
        EXPECT_GT(l.db, -24) << l.name;
        EXPECT_LT(l.db, -6) << l.name;
    }
}
