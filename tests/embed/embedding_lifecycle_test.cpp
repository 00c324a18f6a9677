// The embedding's calls as a host makes them: before the game, after it, twice, with bad sizes, buffers and
// places, from other threads, around the background and across a resize.

#include "embedded_play.h"

#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "app/state_dump.h"
#include "host/host_callbacks.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace {

const char* const kClock = "2026-12-23T09:00:00";
// The bonus wheel was seen today: the logo leads to the title.
const std::vector<std::uint8_t> kSeenToday{0x31, 0x32, 0x32, 0x33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

std::string runningScreen() {
    const ScreenInfo* screen = running_screen_info();
    return screen != nullptr ? screen->screenName() : "(none)";
}

// Every call that changes nothing when no game runs.
void callEverything() {
    std::uint8_t pixels[480 * 800 * 4];
    EXPECT_EQ(embed::frame(pixels, sizeof pixels), embed::FrameStatus::NotDrawn);
    EXPECT_FALSE(embed::resize(480, 800));
    embed::touch(embed::TouchPhase::Down, 0, 10, 10);
    embed::touch(embed::TouchPhase::Up, 0, 10, 10);
    embed::backKey();
    embed::pause();
    embed::resume();
    embed::destroy();
    EXPECT_FALSE(embed::isCreated());
    EXPECT_EQ(embed::surfaceWidth(), 0);
    EXPECT_EQ(embed::surfaceHeight(), 0);
}

// A game at the title screen, 480 x 800.
class EmbeddedTitle : public ::testing::Test {
protected:
    void SetUp() override {
        play_.writeSave("lumaroTime.dat", kSeenToday);
        ASSERT_TRUE(play_.start());
        play_.frames(150);
        ASSERT_EQ(runningScreen(), "TitleLayer");
    }
    EmbeddedPlay play_{480, 800, kClock};
};

TEST(EmbeddingWithoutGame, EveryCallBeforeCreateAndAfterDestroyDoesNothing) {
    callEverything();
    {
        EmbeddedPlay play(480, 800, kClock);
        ASSERT_TRUE(play.start());
        EXPECT_EQ(play.frame(), embed::FrameStatus::Running);
        embed::destroy();
        callEverything();
        callEverything(); // and again
    }
    // A game can start again after one ended.
    EmbeddedPlay again(480, 800, kClock);
    ASSERT_TRUE(again.start());
    EXPECT_EQ(again.frame(), embed::FrameStatus::Running);
}

TEST(EmbeddingCreate, RefusesSurfacesOfBadSizesWithTheReason) {
    const std::pair<int, int> bad[] = {{0, 800}, {480, 0}, {-1, 800}, {480, -1}, {9000, 800}, {480, 8193}};
    for (const auto& [w, h] : bad) {
        embed::GameSetup setup;
        setup.dataDir = "/tmp";
        setup.resourceDir = LUMARO_RESOURCES_DIR;
        setup.widthPx = w;
        setup.heightPx = h;
        setup.audible = false;
        std::string why;
        EXPECT_FALSE(embed::create(setup, &why)) << w << " x " << h;
        EXPECT_NE(why.find(std::to_string(w) + " x " + std::to_string(h)), std::string::npos) << why;
        EXPECT_FALSE(embed::isCreated());
    }
}

TEST_F(EmbeddedTitle, ASecondCreateIsRefusedAndTheRunningGameGoesOn) {
    embed::GameSetup setup;
    setup.dataDir = play_.dataDir().string();
    setup.resourceDir = LUMARO_RESOURCES_DIR;
    std::string why;
    EXPECT_FALSE(embed::create(setup, &why));
    EXPECT_EQ(why, "a game already runs");
    EXPECT_EQ(play_.frame(), embed::FrameStatus::Running);
    EXPECT_EQ(runningScreen(), "TitleLayer");
}

TEST_F(EmbeddedTitle, ABufferThatCannotHoldTheFrameGetsNothing) {
    std::vector<std::uint8_t> shortBuffer(480 * 800 * 4 - 1, 7);
    EXPECT_EQ(embed::frame(nullptr, 480 * 800 * 4), embed::FrameStatus::NotDrawn);
    EXPECT_EQ(embed::frame(shortBuffer.data(), shortBuffer.size()), embed::FrameStatus::NotDrawn);
    EXPECT_EQ(std::count(shortBuffer.begin(), shortBuffer.end(), 7), std::ptrdiff_t(shortBuffer.size()));
    // A larger buffer holds the frame in its first bytes.
    std::vector<std::uint8_t> large(480 * 800 * 4 + 16, 7);
    EXPECT_EQ(embed::frame(large.data(), large.size()), embed::FrameStatus::Running);
    EXPECT_EQ(large[3], 255); // the frame is opaque
    EXPECT_EQ(large.back(), 7);
}

TEST_F(EmbeddedTitle, ResizesOfBadSizesAreRefusedAndTheFrameKeepsItsSize) {
    const std::pair<int, int> bad[] = {{0, 0}, {-1, 800}, {9000, 800}, {480, 9000}};
    for (const auto& [w, h] : bad) {
        std::string why;
        EXPECT_FALSE(embed::resize(w, h, &why)) << w << " x " << h;
        EXPECT_FALSE(why.empty());
    }
    EXPECT_EQ(embed::surfaceWidth(), 480);
    EXPECT_EQ(embed::surfaceHeight(), 800);
    EXPECT_EQ(play_.frame(), embed::FrameStatus::Running);
}

TEST_F(EmbeddedTitle, TouchesAtPlacesThatAreNotFiniteAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float start[2] = {play_.pixelX(240), play_.pixelY(300)}; // the title's start button
    const std::pair<float, float> bad[] = {{nan, start[1]}, {start[0], nan}, {inf, start[1]}, {start[0], -inf}};
    for (const auto& [x, y] : bad) {
        embed::touch(embed::TouchPhase::Down, 0, x, y);
        play_.frame();
        embed::touch(embed::TouchPhase::Up, 0, x, y);
        play_.frames(30);
        EXPECT_EQ(runningScreen(), "TitleLayer") << x << ", " << y;
    }
    // The game still takes a good touch.
    play_.tap(240, 300);
    play_.frames(30);
    EXPECT_EQ(runningScreen(), "SelectLayer");
}

TEST_F(EmbeddedTitle, OnlyTheFirstFingerDownPlaysUntilItIsLifted) {
    const float x = play_.pixelX(240), y = play_.pixelY(300);
    embed::touch(embed::TouchPhase::Down, 4, 5, 5); // a finger on an empty place
    play_.frame();
    embed::touch(embed::TouchPhase::Down, 9, x, y); // a second finger on the start button
    play_.frame();
    embed::touch(embed::TouchPhase::Up, 9, x, y);
    play_.frames(30);
    EXPECT_EQ(runningScreen(), "TitleLayer");
    embed::touch(embed::TouchPhase::Cancel, 4, 5, 5);
    play_.frame();
    // The first finger is gone: a finger of any id plays now.
    embed::touch(embed::TouchPhase::Down, 9, x, y);
    play_.frame();
    embed::touch(embed::TouchPhase::Up, 9, x, y);
    play_.frames(30);
    EXPECT_EQ(runningScreen(), "SelectLayer");
}

TEST_F(EmbeddedTitle, TouchesFromAnotherThreadReachTheGameInOrder) {
    std::atomic<int> frames{0};
    std::atomic<bool> done{false}, framesStopped{false};
    const float x = play_.pixelX(240), y = play_.pixelY(300);
    // The host's input thread: the finger goes down, wanders over the button, and comes up on it, while
    // the frames run. However slowly the machine schedules it, the frames go on until it is done.
    std::thread input([&] {
        auto waitFrames = [&](int n) {
            const int until = frames.load() + n;
            while (frames.load() < until && !framesStopped.load()) {
                std::this_thread::yield();
            }
        };
        embed::touch(embed::TouchPhase::Down, 0, x, y);
        for (int i = 0; i < 20; ++i) {
            waitFrames(1);
            embed::touch(embed::TouchPhase::Move, 0, x + float(i % 3), y);
        }
        embed::touch(embed::TouchPhase::Up, 0, x, y);
        done = true;
    });
    // A bound for a game that stopped taking touches, so that the test fails rather than hangs.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done && std::chrono::steady_clock::now() < giveUp) {
        play_.frame();
        ++frames;
    }
    framesStopped = true;
    input.join();
    ASSERT_TRUE(done);
    play_.frames(30);
    EXPECT_EQ(runningScreen(), "SelectLayer");
}

TEST_F(EmbeddedTitle, TheExitConfirmationEndsTheGame) {
    embed::backKey();
    play_.frames(20);
    ASSERT_EQ(ex_cPopupType, 5);
    play_.tap(320, 122); // Yes
    embed::FrameStatus status = embed::FrameStatus::Running;
    for (int i = 0; i < 30 && status == embed::FrameStatus::Running; ++i) {
        status = play_.frame();
    }
    EXPECT_EQ(status, embed::FrameStatus::Ended);
    EXPECT_EQ(play_.frame(), embed::FrameStatus::Ended); // and stays ended
}

TEST_F(EmbeddedTitle, PausedFramesStandStillAndShowTheLastFrame) {
    const std::vector<std::uint8_t> before = play_.pixels();
    const Json::Value state = dump_game_state();
    embed::pause();
    embed::pause(); // twice is once
    play_.frames(120);
    EXPECT_EQ(dump_game_state()["tick"], state["tick"]);
    EXPECT_EQ(play_.pixels(), before);
    embed::resume();
    embed::resume();
    play_.frames(30);
    EXPECT_NE(dump_game_state()["tick"], state["tick"]);
}

// The host pauses the game for its purchase sheet and may end it there: what it credits meanwhile is saved at
// once, and once.
TEST_F(EmbeddedTitle, ACreditWhilePausedIsSavedAtOnce) {
    auto money = [](std::int64_t balance) {
        std::vector<std::uint8_t> bytes;
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(balance) >> (8 * i)));
        return bytes;
    };
    embed::pause();
    std::thread([] { setCharge(50000); }).join();
    std::thread([] { setRewardAd(700); }).join();
    EXPECT_EQ(play_.saveBytes("lumaroMoney.dat"), money(150700));
    embed::resume();
    play_.frames(30);
    EXPECT_EQ(ex_lMyMoney, 150700);
    embed::destroy();
    EXPECT_EQ(play_.saveBytes("lumaroMoney.dat"), money(150700));
}

TEST_F(EmbeddedTitle, APausedGameGivesItsLastFrameToAnyBuffer) {
    embed::pause();
    ASSERT_EQ(play_.frame(), embed::FrameStatus::Running);
    const std::vector<std::uint8_t> shown = play_.pixels();
    // A buffer the game has not drawn into before, and one whose pixels do not start on a 4-byte boundary.
    std::vector<std::uint8_t> fresh(shown.size(), 0);
    std::vector<std::uint8_t> unaligned(shown.size() + 1, 0);
    EXPECT_EQ(embed::frame(fresh.data(), fresh.size()), embed::FrameStatus::Running);
    EXPECT_EQ(embed::frame(unaligned.data() + 1, shown.size()), embed::FrameStatus::Running);
    EXPECT_EQ(fresh, shown);
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), unaligned.begin() + 1));
}

TEST_F(EmbeddedTitle, AResizeTakesEffectAtTheNextFrameAndTouchesFollowIt) {
    ASSERT_TRUE(play_.resize(720, 1200));
    EXPECT_EQ(embed::surfaceWidth(), 720);
    EXPECT_EQ(embed::surfaceHeight(), 1200);
    // A buffer of the old size no longer holds the frame.
    std::vector<std::uint8_t> old(480 * 800 * 4);
    EXPECT_EQ(embed::frame(old.data(), old.size()), embed::FrameStatus::NotDrawn);
    EXPECT_EQ(play_.frame(), embed::FrameStatus::Running);
    // The start button at its place on the larger surface.
    play_.tap(240, 300);
    play_.frames(30);
    EXPECT_EQ(runningScreen(), "SelectLayer");
}

} // namespace
