// The same play at surfaces of different sizes: a blackjack game and a roulette spin played by touches at
// the scaled places end with the same money, the same table state at every step and the same save files,
// also when the surface changes size in the middle of the game. The frame is drawn at the surface's own
// size, its text sharper than the design-size frame scaled up.

#include "embedded_play.h"

#include "screen_script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

struct Size {
    int width, height;
};

const Size kSizes[] = {{480, 800}, {720, 1200}, {1080, 1920}};

// What one play of a script left.
struct Outcome {
    std::vector<Json::Value> dumps;
    std::vector<std::uint8_t> money; // lumaroMoney.dat
    std::vector<std::uint8_t> info;  // lumaroInfo.dat
};

// Plays the script at this size; with `resizeAt`, the surface becomes `resizeTo` before that line.
Outcome playAt(const ScreenScript& script, Size size, int resizeAt = 0, Size resizeTo = {}) {
    EmbeddedPlay play(size.width, size.height, script.setup.clock);
    for (const auto& [file, bytes] : script.saves) {
        play.writeSave(file, bytes);
    }
    Outcome out;
    if (!play.start()) {
        return out;
    }
    if (resizeAt > 0) {
        // The lines before and after the resize, played on either side of it.
        std::string before, after;
        int line = 0;
        for (std::size_t at = 0; at < script.text.size();) {
            std::size_t end = script.text.find('\n', at);
            end = end == std::string::npos ? script.text.size() : end + 1;
            (++line < resizeAt ? before : after) += script.text.substr(at, end - at);
            at = end;
        }
        play.play(before);
        EXPECT_TRUE(play.resize(resizeTo.width, resizeTo.height));
        play.play(after);
    } else {
        play.play(script.text);
    }
    out.dumps = play.dumps();
    out.money = play.saveBytes("lumaroMoney.dat");
    out.info = play.saveBytes("lumaroInfo.dat");
    return out;
}

void expectSamePlay(const Outcome& reference, const Outcome& other, const std::string& what) {
    ASSERT_EQ(other.dumps.size(), reference.dumps.size()) << what;
    for (std::size_t i = 0; i < reference.dumps.size(); ++i) {
        for (const std::string& key : reference.dumps[i].getMemberNames()) {
            // Every run makes a user id of its own.
            if (key != "ex_szUuid") {
                EXPECT_EQ(other.dumps[i][key], reference.dumps[i][key]) << what << ", dump " << i << ", " << key;
            }
        }
    }
    EXPECT_EQ(other.money, reference.money) << what;
    EXPECT_EQ(other.info, reference.info) << what;
}

class SurfaceSizes : public ::testing::TestWithParam<const char*> {};

TEST_P(SurfaceSizes, PlayByScaledTouchesEndsWithTheSameMoneyAndState) {
    const ScreenScript script = load_screen_script(GetParam());
    ASSERT_TRUE(script.error.empty()) << script.error;
    const Outcome reference = playAt(script, kSizes[0]);
    ASSERT_FALSE(reference.dumps.empty());
    // The game was played: the money moved from the starting balance.
    EXPECT_NE(reference.dumps.back()["ex_lMyMoney"].asInt64(), 100000);
    for (const Size& size : kSizes) {
        expectSamePlay(reference, playAt(script, size),
                       std::to_string(size.width) + " x " + std::to_string(size.height));
    }
}

TEST_P(SurfaceSizes, AResizeDuringPlayChangesNothingOfTheGame) {
    const ScreenScript script = load_screen_script(GetParam());
    ASSERT_TRUE(script.error.empty()) << script.error;
    const Outcome reference = playAt(script, kSizes[0]);
    // The first screenshot line is in the middle of the table's game.
    const std::size_t shot = script.text.find("\nscreenshot ");
    ASSERT_NE(shot, std::string::npos);
    const int line = int(std::count(script.text.begin(), script.text.begin() + long(shot), '\n')) + 2;
    expectSamePlay(reference, playAt(script, {480, 800}, line, {1080, 1920}), "resized to 1080 x 1920");
}

INSTANTIATE_TEST_SUITE_P(Tables, SurfaceSizes, ::testing::Values("blackjack_game", "roulette_game"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
