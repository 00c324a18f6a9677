// The generator's own pieces: the output folder refuses unsafe names, loops wrap, loudness is levelled,
// plists are escaped, packed frames never overlap, and a second run writes the same bytes.

#include "tests/assets/resource_files.h"
#include "tests/support/built_program.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/output_dir.h"
#include "tools/assetgen/plist_writer.h"
#include "tools/assetgen/sprite_sheet.h"
#include "tools/assetgen/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace assetgen;

namespace {

// Owns one fresh directory for the length of a test. Declared before the OutputDir that writes
// into it, it is destroyed after it, so the folder outlives its user.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer holding
        // the pattern, not a string literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "assetgen_test_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        // The error_code overload reports a failed removal through ec; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

TEST(OutputDir, RefusesNamesThatLeaveTheFolder) {
    TemporaryFolder folder;
    OutputDir out(folder.path());
    // In turn: an empty name, an absolute path, a climb at once, a climb hidden behind a
    // subfolder, a backslash, and a leading dot component.
    for (const char* bad : {"", "/etc/passwd", "../outside.webp", "gfx/../../outside.webp", "a\\b.webp", "./x.webp"}) {
        EXPECT_THROW(out.write(bad, {1, 2, 3}), std::runtime_error) << bad;
    }
    // Both climbing names resolve to this one path, so it shows that the refusal came before any
    // bytes reached the disk.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "outside.webp"));
}

TEST(OutputDir, RefusesToWriteOneNameTwice) {
    TemporaryFolder folder;
    OutputDir out(folder.path());
    out.write("snd/a.ogg", {1});
    EXPECT_THROW(out.write("snd/a.ogg", {2}), std::runtime_error);
    // The refused second write must leave the first content in place, not merely throw.
    EXPECT_EQ(readWholeFile(folder.path() / "snd/a.ogg"), Bytes{1});
}

TEST(OutputDir, ManifestListsEveryWrittenNameSortedAndLeavesNoTemporaryFiles) {
    TemporaryFolder folder;
    OutputDir out(folder.path());
    // Written out of alphabetical order, so a manifest that simply kept the order of the calls
    // would fail the comparison below.
    out.write("snd/z.ogg", {1});
    out.write("gfx/a.plist", {2});
    out.write("common/m.webp", {3});
    out.writeManifest();
    const auto text = readWholeFile(folder.path() / "manifest.txt");
    EXPECT_EQ(std::string(text.begin(), text.end()), "common/m.webp\ngfx/a.plist\nsnd/z.ogg\n");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

TEST(LoopingTrack, AVoicePastTheEndCarriesOnAtTheStart) {
    // Both tracks last 1 s, while the tone runs from 0.9 s to 1.2 s, so its last 0.2 s lie past
    // the end.
    Track looped(1.0, true);
    Track plain(1.0, false);
    for (Track* t : {&looped, &plain}) {
        addTone(*t, 0.9, 0.3, 440, 440, 0.5, held(0.0, 0.0));
    }
    // 0.1 s into the loop the tone that started at 0.9 s is still sounding.
    const std::size_t at = static_cast<std::size_t>(0.05 * audioRate);
    // A wave may be crossing zero at a single sample, so two samples 12 apart are added before
    // judging whether anything sounds.
    EXPECT_GT(std::fabs(looped.samples()[at]) + std::fabs(looped.samples()[at + 12]), 0.1);
    // Without looping, the part past the end is dropped and the start keeps its exact zeros.
    EXPECT_EQ(plain.samples()[at], 0.0f);
    // The wrapped part is exactly the continuation: at the join the wave moves by one ordinary step.
    const auto& s = looped.samples();
    // A sine of amplitude 0.5 changes per sample by at most 2 pi x 440 / rate x 0.5, about 0.031
    // at a rate of 44100. The extra 0.001 leaves room for rounding.
    EXPECT_LT(std::fabs(s.front() - s.back()), 2 * 3.1416 * 440 / audioRate * 0.5 + 1e-3);
}

TEST(Loudness, ShortClickAndLongToneEndUpEquallyLoud) {
    Track click(0.3);
    addKnock(click, 0.01, 3000, 0.9, 0.01, 5);
    Track tone(1.0);
    addTone(tone, 0, 1.0, 220, 220, 0.05, held(0.01, 0.01));
    for (Track* t : {&click, &tone}) {
        // The level is taken from the loudest window, so the silence around the click does not
        // count against it when it is compared with the steady tone.
        normaliseLoudness(*t, 0.2);
        EXPECT_NEAR(loudestWindowRms(t->samples(), t->rate()), 0.2, 0.03);
        for (float v : t->samples()) {
            // Raising a quiet track must not push its peaks over 0.95; the tiny addition covers
            // float rounding. ASSERT stops at the first bad sample instead of reporting thousands.
            ASSERT_LE(std::fabs(v), 0.95f + 1e-6f);
        }
    }
}

TEST(PlistWriter, EscapesMarkupInKeysAndValues) {
    PlistDict d;
    d.string("a<b", "x & y > z").integer("n", -3).real("r", 0.25).boolean("t", true);
    const std::string xml = d.document();
    EXPECT_NE(xml.find("<key>a&lt;b</key>"), std::string::npos);
    EXPECT_NE(xml.find("<string>x &amp; y &gt; z</string>"), std::string::npos);
    EXPECT_NE(xml.find("<integer>-3</integer>"), std::string::npos);
    EXPECT_NE(xml.find("<real>0.25</real>"), std::string::npos);
    EXPECT_NE(xml.find("<true/>"), std::string::npos);
    EXPECT_EQ(plistRect(1, 2, 30, 40), "{{1,2},{30,40}}");
}

TEST(SpritePacking, FramesOfMixedSizesNeverOverlapAndStayInTheSheet) {
    std::vector<SheetFrame> frames;
    const int sizes[][2] = {{57, 60}, {29, 32}, {50, 70}, {60, 84}, {1, 1}, {100, 72}, {29, 32}, {120, 10}};
    // Each round widens the frames by one more pixel, giving 32 frames up to 123 wide, with
    // repeated sizes among them.
    for (int round = 0; round < 4; ++round) {
        for (const auto& s : sizes) {
            std::string name = "f";
            name += std::to_string(frames.size());
            frames.push_back({name, Canvas(s[0] + round, s[1])});
        }
    }
    int height = 0;
    // Positions come back in the order of the frames, so index i means the same frame in both
    // lists; height receives the sheet height.
    const auto places = packFrames(frames, 256, 2, height);
    ASSERT_EQ(places.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int w = frames[i].picture.width();
        const int h = frames[i].picture.height();
        EXPECT_GE(places[i].x, 0);
        EXPECT_LE(places[i].x + w, 256);
        EXPECT_LE(places[i].y + h, height);
        for (std::size_t j = 0; j < i; ++j) {
            const int ow = frames[j].picture.width();
            const int oh = frames[j].picture.height();
            // Two rectangles are apart when one ends at or before the start of the other on either
            // axis. Touching is allowed: x 0 with width 57 and x 57 do not overlap.
            const bool apart = places[i].x + w <= places[j].x || places[j].x + ow <= places[i].x ||
                               places[i].y + h <= places[j].y || places[j].y + oh <= places[i].y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }
    std::vector<SheetFrame> tooWide;
    tooWide.push_back({"wide", Canvas(300, 4)});
    EXPECT_THROW(packFrames(tooWide, 256, 2, height), std::invalid_argument);
}

TEST(Generator, WritesTheSameBytesOnEveryRun) {
    const auto resources = asset_files::resourcesDir();
    ASSERT_FALSE(resources.empty());
    const auto generate = [](const std::filesystem::path& into) {
        const std::string command = programCommand(ASSETGEN_PROGRAM) + " '" + into.string() +
                                    "' --only gfx/chip --only snd/shuffle --only snd/atten_bgm --only title/BG"
                                    " --only bonusgame/Circle02 > /dev/null";
        return std::system(command.c_str()) == 0;
    };
    TemporaryFolder folder;
    ASSERT_TRUE(generate(folder.path()));
    // The build's resources come from the generator built for the build machine. In a build for another
    // processor that processor's encoders (Vorbis, WebP) round differently, so there a second run of its
    // own generator is the reference.
    TemporaryFolder secondRun;
    auto reference = resources;
    if (!std::string(LUMARO_EMULATOR).empty()) {
        ASSERT_TRUE(generate(secondRun.path()));
        reference = secondRun.path();
    }
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const auto name = std::filesystem::relative(entry.path(), folder.path());
        EXPECT_EQ(readWholeFile(entry.path()), readWholeFile(reference / name)) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 6); // the chip sheet's plist and picture, two sounds, two pictures
}
