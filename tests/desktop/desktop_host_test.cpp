/*
 * Drives DesktopHost through the same free functions the game uses and checks the callbacks that
 * come back. The fixture installs a host, puts the engine clock on virtual time and clears player
 * state and messages, so each test starts alike. Calls such as doCharge queue an answer with a due
 * time; later() moves the clock and delivers what is due, without real waiting. The capture tests
 * go further and run real frames through an offscreen renderer, with the picture coming back
 * through GameManager.
 */
#include "desktop/desktop_host.h"

#include "app/screen_capture.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sdl_renderer.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "host/host_callbacks.h"
#include "host/host_calls.h"
#include "host/messages.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Names the long long alternative outright, so an int literal cannot end up in another one.
HostValue integer(long long v) {
    return HostValue(std::in_place_type<long long>, v);
}

// Owns the host and undoes the global state that the tests change. Tests needing other settings
// change the member, then build and install a new host.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_player_state();
        clearMessages();
        host_set_frame_poster(nullptr); // callbacks apply at once on the host thread
        eng::Clock::get().useVirtualTime(1798020000);
        host = std::make_shared<DesktopHost>(settings, nullptr);
        set_host_backend(host);
    }
    // Runs after the test body, so the local renderer of a capture test is already gone. The
    // director's pointer to it is cleared before the reset and the release of pooled objects.
    void TearDown() override {
        set_host_backend(nullptr);
        host_set_bitmap_receiver(nullptr);
        eng::Director::get().setRenderer(nullptr);
        eng::Director::get().reset();
        eng::drainReleasePool();
        clearMessages();
        reset_player_state();
        eng::Clock::get().useRealTime();
    }
    // Advancing the clock delivers nothing by itself; deliverDue passes on the callbacks whose
    // time has come. later(0) therefore fetches answers that are due at once.
    void later(double seconds) {
        eng::Clock::get().advance(seconds);
        host->deliverDue();
    }

    DesktopHostSettings settings;
    std::shared_ptr<DesktopHost> host;
};

class DesktopHostPurchase : public DesktopHostTest, public ::testing::WithParamInterface<int> {};

TEST_P(DesktopHostPurchase, CreditsTheProductsChipsHalfASecondLater) {
    const int product = GetParam();
    const long long before = ex_lMyMoney;
    doCharge(product);
    // Stops just short of the half second, when neither the chips nor ex_cCharge may have changed.
    later(0.45);
    EXPECT_EQ(ex_lMyMoney, before);
    EXPECT_EQ(ex_cCharge, 0);
    later(0.05);
    EXPECT_EQ(ex_lMyMoney, before + settings.products[product].chips);
    EXPECT_EQ(ex_cCharge, 1);
    // Nothing may stay queued, or a later delivery could credit the purchase again.
    EXPECT_EQ(host->pendingCount(), 0u);
}

// The end of Range is excluded, giving products 0 to 5.
INSTANTIATE_TEST_SUITE_P(Products, DesktopHostPurchase, ::testing::Range(0, 6));

// 6 is the first index past the products and -1 lies before them. Both must be dropped when
// called, not when an answer would fall due.
TEST_F(DesktopHostTest, UnknownProductCreditsNothing) {
    const long long before = ex_lMyMoney;
    doCharge(6);
    doCharge(-1);
    EXPECT_EQ(host->pendingCount(), 0u);
    later(1);
    EXPECT_EQ(ex_lMyMoney, before);
}

// Each purchase keeps its own due time. Bought at 0 and 0.2 seconds, they fall due at 0.5 and 0.7,
// so the check at 0.5 sees only the first one's chips.
TEST_F(DesktopHostTest, TwoPurchasesAreBothCredited) {
    const long long before = ex_lMyMoney;
    doCharge(0);
    later(0.2);
    doCharge(1);
    later(0.3);
    EXPECT_EQ(ex_lMyMoney, before + settings.products[0].chips);
    later(0.2);
    EXPECT_EQ(ex_lMyMoney, before + settings.products[0].chips + settings.products[1].chips);
}

// With the default settings the offer queues no answer at all, so waiting five seconds changes
// nothing.
TEST_F(DesktopHostTest, ARewardedVideoIsOnlyOfferedUnlessSimulated) {
    const long long before = ex_lMyMoney;
    doRewardAdOn();
    later(5);
    EXPECT_EQ(ex_nRewardAdMoney, 0);
    EXPECT_EQ(ex_lMyMoney, before) << "nobody watched a video: no chips";
    EXPECT_EQ(host->pendingCount(), 0u);
}

TEST_F(DesktopHostTest, ASimulatedRewardedVideoIsCreditedHalfASecondLater) {
    settings.simulateRewardedVideos = true;
    host = std::make_shared<DesktopHost>(settings, nullptr);
    set_host_backend(host);
    const long long before = ex_lMyMoney;
    doRewardAdOn();
    later(0.4);
    EXPECT_EQ(ex_nRewardAdMoney, 0);
    later(0.1);
    EXPECT_EQ(ex_nRewardAdMoney, settings.rewardedVideoChips);
    // The amount goes both into ex_nRewardAdMoney and onto the player's money.
    EXPECT_EQ(ex_lMyMoney, before + settings.rewardedVideoChips);
}

// The answers arrive in call order. Each getMessage moves the next message into ex_cMsg, where
// element 1 is 1 after signing in and 0 after signing out.
TEST_F(DesktopHostTest, SignInAndSignOutAnswerWithMessage103) {
    doLogin();
    doLogout();
    later(0);
    // Stops here unless both messages exist, since the reads below depend on them.
    ASSERT_EQ(getMessageCount(), 2);
    getMessage();
    EXPECT_EQ(ex_cMsg[0], kMsgSignIn);
    EXPECT_EQ(ex_cMsg[1], 1);
    getMessage();
    EXPECT_EQ(ex_cMsg[0], kMsgSignIn);
    EXPECT_EQ(ex_cMsg[1], 0);
}

TEST_F(DesktopHostTest, ConsentEndsAtOnceAndNoPrivacyOptionsAreOffered) {
    EXPECT_TRUE(ump_getConsentProcessEnd());
    EXPECT_FALSE(ump_getConsentOn());
}

// has() matches name and signature together: doTitle exists as ()V but not as (I)V. A method
// listed in settings.missing is reported absent, its call queues nothing, and the consent query
// falls back to false where it is otherwise true.
TEST_F(DesktopHostTest, MissingMethodsAreAbsentAndTheirCallsSkipped) {
    settings.missing = {"ump_getConsentProcessEnd", "doCharge"};
    host = std::make_shared<DesktopHost>(settings, nullptr);
    set_host_backend(host);
    EXPECT_FALSE(host->has("doCharge", "(I)V"));
    EXPECT_TRUE(host->has("doTitle", "()V"));
    EXPECT_FALSE(host->has("doTitle", "(I)V"));
    EXPECT_FALSE(host->has("doSomethingElse", "()V"));
    EXPECT_FALSE(ump_getConsentProcessEnd());
    doCharge(0);
    EXPECT_EQ(host->pendingCount(), 0u);
}

TEST_F(DesktopHostTest, StartCallbacksSelectTheLanguageAndFillThePrices) {
    host->sendStartCallbacks({"ja", "ja_JP"});
    EXPECT_EQ(ex_cLanguage, 2);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_STREQ(ex_szChargeMoney[slot], settings.products[slot].price) << slot;
    }
}

TEST_F(DesktopHostTest, MoreGamesSettingsNameAndroidWebpTheCountryAndTheAppsOwnId) {
    std::vector<MoreGamesSettings> sent;
    host_set_more_games_receivers([&sent](const MoreGamesSettings& s) { sent.push_back(s); }, nullptr);
    host->sendMoreGamesSettings({"ko", "ko_KR"});
    host->sendMoreGamesSettings({"ja", "ja"});
    host->sendMoreGamesSettings({"zh", "zh_TW"});
    // The receiver holds a reference to the local vector, so it is removed before the vector goes
    // away.
    host_set_more_games_receivers(nullptr, nullptr);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].storeKey, "AOS_PACKAGE");
    EXPECT_EQ(sent[0].pictureType, "webp");
    EXPECT_EQ(sent[0].ownId, "com.velstra.lumaro");
    EXPECT_FALSE(sent[0].extra.empty());
    EXPECT_EQ(sent[0].orientation, 0);
    EXPECT_EQ(sent[0].noFirstOffer, 0);
    // The country is the region part of the locale, KR from ko_KR. Plain ja has no region and
    // needs the fallback to JP.
    EXPECT_EQ(sent[0].country, "KR");
    EXPECT_EQ(sent[1].country, "JP") << "a language without a region reports its home country";
    EXPECT_EQ(sent[2].country, "TW");
}

// Covers a known callback without its argument and an unknown name with one. The reason must name
// the callback, so that the sender can tell which was refused.
TEST_F(DesktopHostTest, BadCallbackIsRefusedWithAReason) {
    std::string why;
    EXPECT_FALSE(host->deliverCallback("setCharge", {}, &why));
    EXPECT_NE(why.find("setCharge"), std::string::npos);
    EXPECT_FALSE(host->deliverCallback("setNothing", {integer(1)}, &why));
    EXPECT_NE(why.find("setNothing"), std::string::npos);
}

TEST_F(DesktopHostTest, LogHasEveryCallAndCallback) {
    const std::string path = (std::filesystem::temp_directory_path() / "lumaro-desktop-host-log.jsonl").string();
    auto log = std::make_shared<HostLog>();
    ASSERT_TRUE(log->open(path));
    host = std::make_shared<DesktopHost>(settings, log);
    set_host_backend(host);
    doCharge(3);
    later(0.5);
    // The test, the host and the installed backend let go of the log before the file is read back,
    // so that no line is still waiting to be written.
    log.reset();
    host.reset();
    set_host_backend(nullptr);

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // One call and one callback make two lines. Times count in seconds from the start of the
    // virtual clock, which puts the callback at 0.500.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"t":0.000,"dir":"call","name":"doCharge","sig":"(I)V","args":[3]})");
    EXPECT_EQ(lines[1], R"({"t":0.500,"dir":"callback","name":"setCharge","sig":"(I)V","args":[)" +
                            std::to_string(settings.products[3].chips) + "]}");
    std::filesystem::remove(path);
}

// The call sets the host's flag at once; the director's end request is checked only after one
// frame has run.
TEST_F(DesktopHostTest, ExitEndsTheFrameLoop) {
    doExit();
    EXPECT_TRUE(host->exitRequested());
    eng::Director::get().runWithScene(eng::Scene::create());
    eng::Director::get().mainLoopStep(1.0f / 60);
    EXPECT_TRUE(eng::Director::get().isEndRequested());
}

// A blue screen with a red square; the capture of the square travels host -> bitmapData -> GameManager.
class DesktopHostCapture : public DesktopHostTest, public ::testing::WithParamInterface<eng::Size> {};

TEST_P(DesktopHostCapture, CapturesTheFrameRegionAndAnswersThroughBitmapData) {
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createOffscreen(480, 800);
    ASSERT_NE(renderer, nullptr);
    eng::Director& director = eng::Director::get();
    director.setRenderer(renderer.get());
    // The frame size varies while the renderer stays at 480 by 800, so the capture has to convert
    // its rectangle from scene coordinates.
    director.setFrameSize(static_cast<int>(GetParam().width), static_cast<int>(GetParam().height));
    install_screen_capture();

    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create({0, 0, 255, 255}));
    // A little larger than the capture, so that rounding the converted rectangle stays inside it.
    eng::LayerColor* square = eng::LayerColor::create({255, 0, 0, 255}, 104, 64);
    // The square covers x 41 to 145 and y 220 to 284, the capture x 43 to 143 and y 222 to 282.
    // That leaves two units on each side for rounding.
    square->setPosition(41, 220);
    scene->addChild(square);
    director.runWithScene(scene);
    director.mainLoopStep(1.0f / 60);

    // Clears the flag first, so that finding it set below proves that this capture arrived.
    GameManager::getInstance().setCapturedScreen(false);
    Adapter::getInstance().captureScreen(eng::Rect(43, 222, 100, 60));
    director.mainLoopStep(1.0f / 60); // the capture runs on the frame thread after drawing
    later(0);                         // the answer comes from a host thread

    GameManager& manager = GameManager::getInstance();
    ASSERT_TRUE(manager.isCapturedScreen());
    eng::Sprite* picture = manager.getBitmapSprite();
    ASSERT_NE(picture, nullptr);
    eng::Texture* texture = picture->getTexture();
    // The picture must have the size that was asked for, whatever the frame size.
    ASSERT_EQ(texture->getPixelsWide(), 100);
    ASSERT_EQ(texture->getPixelsHigh(), 60);
    // Two opposite corners and the middle are enough to show a shifted or wrongly scaled region,
    // which would bring in the blue background.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{99, 59}, std::pair{50, 30}}) {
        EXPECT_EQ(texture->pixelAt(x, y), (eng::Color4B{255, 0, 0, 255})) << x << "," << y;
    }
    manager.releaseReferenceCount();
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, DesktopHostCapture,
                         ::testing::Values(eng::Size{480, 800}, eng::Size{960, 1600}, eng::Size{720, 1280}));

} // namespace
