// The natives under a phone's threads: touches from the script's thread while the render thread runs frames
// freely, host callbacks from eight threads at once, the app sent to the background during a roulette spin
// and brought back, and the surface resized during play.

#include "native_run.h"
#include "play_scripts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

long long balance_in(const std::string& moneyFile) {
    EXPECT_EQ(moneyFile.size(), 8u);
    unsigned long long value = 0;
    for (std::size_t i = moneyFile.size(); i-- > 0;) {
        value = (value << 8) | static_cast<std::uint8_t>(moneyFile[i]);
    }
    return static_cast<long long>(value);
}

long long last_reported_balance(const RunOutcome& run) {
    const std::vector<Json::Value> reports = run.hostCalls("doMyMoney");
    return reports.empty() ? -1 : reports.back()["args"][0].asInt64();
}

TEST(NativeThreads, TouchesFromAnotherThreadPlayWhileTheFramesRun) {
    RunSandbox sandbox;
    // Running freely, the frames go on while the script's thread moves from one line to the next, so the play
    // runs ahead of the script by a frame or more a line; the last wait leaves the game time to settle.
    const RunOutcome run = sandbox.natives(
        "free", roulette_spin_and_leave() + blackjack_stake() + blackjack_play("wait 15\n"), 480, 800, {"--free"});
    // Every expect-scene of the walk held: the touches reached the buttons they aimed at.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());
    const std::vector<Json::Value> roulette = run.hostCalls("doRouletteResult");
    ASSERT_EQ(roulette.size(), 1u) << "the roulette spin was not played to its end";
    EXPECT_EQ(roulette[0]["thread"].asString(), "lumaro-render");

    // Where the frames ran ahead, the cards (drawn from the clock) may differ from a play in step, so the
    // blackjack game is followed by its money: the stake went down, Deal saved the balance without it, and
    // the table came back to betting.
    const Json::Value staked = run.json("blackjack_staked.json");
    EXPECT_GT(staked["heldStakes"].asInt64(), 0) << "the stake's touch did not land";
    std::vector<long long> reported;
    for (const Json::Value& call : run.hostCalls("doMyMoney")) {
        reported.push_back(call["args"][0].asInt64());
    }
    EXPECT_THAT(reported, Contains(staked["ex_lMyMoney"].asInt64())) << "Deal was not pressed";
    const Json::Value end = run.json("blackjack_end.json");
    EXPECT_EQ(end["state"].asInt(), 11) << "the game did not come back to betting";

    // Whatever frame each touch landed on, every chip is accounted for: the balance plus the stakes not yet
    // dealt is what was saved and reported.
    const long long saved = balance_in(run.saveFiles().at("lumaroMoney.dat"));
    EXPECT_EQ(end["ex_lMyMoney"].asInt64() + end["heldStakes"].asInt64(), saved);
    EXPECT_EQ(last_reported_balance(run), saved);
}

TEST(NativeThreads, HostCallbacksFromEightThreadsAtOnceAreAllApplied) {
    RunSandbox sandbox;
    const RunOutcome run = sandbox.natives("callbacks", "wait 2.5\nexpect-scene TitleLayer\n"
                                                        "host-threads 8 50 setCharge 1000\n"
                                                        "host-threads 8 20 setChargePrices \"$1|$2|$3|$4|$5|$6\"\n"
                                                        "host-threads 8 20 setGooPlayMessage 7 1\n"
                                                        "wait 0.5\ndump charged.json\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());
    const long long expected = 100000 + 8 * 50 * 1000;
    const Json::Value dump = run.json("charged.json");
    EXPECT_EQ(dump["ex_lMyMoney"].asInt64(), expected);
    EXPECT_EQ(balance_in(run.saveFiles().at("lumaroMoney.dat")), expected);
    EXPECT_EQ(last_reported_balance(run), expected);
    EXPECT_EQ(run.hostCalls("doMyMoney").size(), 1u + 8 * 50) << "one report at launch and one a purchase";
    Json::Value prices(Json::arrayValue);
    for (const char* price : {"$1", "$2", "$3", "$4", "$5", "$6"}) {
        prices.append(price);
    }
    EXPECT_EQ(dump["ex_szChargeMoney"], prices);
}

TEST(NativeThreads, PauseHoldsARouletteSpinAndResumeOpensTheClassPopup) {
    RunSandbox sandbox;
    const RunOutcome run =
        sandbox.natives("pause", to_roulette_spin() + "wait 2\nbackground\ndump paused.json\nscreenshot paused.png\n"
                                                      "wait 3\ndump still.json\nscreenshot still.png\n"
                                                      "foreground\nwait 0.5\ndump resumed.json\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());
    const Json::Value paused = run.json("paused.json");
    EXPECT_EQ(paused["scene"].asString(), "RouletteLayer");
    EXPECT_EQ(paused["popup"].asInt(), 0);
    EXPECT_NE(paused["state"].asInt(), 11) << "the wheel is not spinning";

    // Three seconds of frames in the background move nothing: the same state, the same picture.
    EXPECT_TRUE(same_dump(run.json("still.json"), paused));
    EXPECT_EQ(differing_pixels(read_png(run.folder / "still.png"), read_png(run.folder / "paused.png")), 0u);

    // Back in front, the table opens its class-select popup, as on every return from the background.
    EXPECT_EQ(run.json("resumed.json")["popup"].asInt(), 1);
}

TEST(NativeThreads, ResizingDuringPlayKeepsTheGameAndDrawsAtTheNewSize) {
    RunSandbox sandbox;
    const std::string resized =
        roulette_spin_and_leave() + "resize 720 1200\n" + blackjack_stake() + "resize 1080 1920\n" + blackjack_play();
    const RunOutcome run = sandbox.natives("resized", resized);
    const RunOutcome fixed = sandbox.natives("fixed", roulette_then_blackjack(), 1080, 1920);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_THAT(run.jniComplaints(), IsEmpty());

    EXPECT_TRUE(same_dump(run.json("blackjack_end.json"), fixed.json("blackjack_end.json")));
    EXPECT_EQ(run.saveFiles(), fixed.saveFiles());
    const eng::Image staked = read_png(run.folder / "blackjack_staked.png");
    EXPECT_EQ(staked.width, 720);
    EXPECT_EQ(staked.height, 1200);
    // Drawn after the resize as a game started at that size draws it.
    const eng::Image end = read_png(run.folder / "blackjack_end.png");
    const eng::Image expected = read_png(fixed.folder / "blackjack_end.png");
    EXPECT_EQ(end.width, 1080);
    EXPECT_EQ(end.height, 1920);
    EXPECT_EQ(differing_pixels(end, expected), 0u) << "the frame after the resize differs from one drawn at that size";
}

} // namespace
