// The same play script through the lumaro harness and through the LumaroNative natives on a 480 x 800
// surface: the same scenes at the same frames, the same dumps of money and table state, the same save files
// and the same pixels.

#include "native_run.h"
#include "play_scripts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const char* const kDumps[] = {"roulette_staked.json", "roulette_spinning.json", "roulette_result.json",
                              "blackjack_staked.json", "blackjack_end.json"};
const char* const kScreenshots[] = {"roulette_staked.png", "roulette_spinning.png", "roulette_result.png",
                                    "blackjack_staked.png", "blackjack_end.png"};

class NativePlay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sandbox_ = std::make_unique<RunSandbox>();
        harness_ = sandbox_->harness("harness", roulette_then_blackjack());
        natives_ = sandbox_->natives("natives", roulette_then_blackjack());
    }
    static void TearDownTestSuite() { sandbox_.reset(); }
    void SetUp() override {
        ASSERT_EQ(harness_.status, 0) << harness_.err;
        ASSERT_EQ(natives_.status, 0) << natives_.err;
    }

    static std::unique_ptr<RunSandbox> sandbox_;
    static RunOutcome harness_;
    static RunOutcome natives_;
};

std::unique_ptr<RunSandbox> NativePlay::sandbox_;
RunOutcome NativePlay::harness_;
RunOutcome NativePlay::natives_;

TEST_F(NativePlay, TheVirtualMachineReportsNoJniComplaint) {
    EXPECT_THAT(natives_.jniComplaints(), IsEmpty()) << natives_.err;
}

TEST_F(NativePlay, EveryDumpIsTheHarnessDump) {
    std::vector<std::string> scenes;
    for (const char* dump : kDumps) {
        SCOPED_TRACE(dump);
        const Json::Value expected = harness_.json(dump);
        const Json::Value actual = natives_.json(dump);
        // Scene, popup, state machine and tick, the balance and every table key at once.
        EXPECT_TRUE(same_dump(actual, expected));
        scenes.push_back(actual["scene"].asString());
    }
    EXPECT_THAT(scenes,
                ElementsAre("RouletteLayer", "RouletteLayer", "RouletteLayer", "BlackjackLayer", "BlackjackLayer"));
    // The games were played: the stakes left the balance, and the blackjack game was settled.
    EXPECT_LT(natives_.json("roulette_staked.json")["ex_lMyMoney"].asInt64(), 100000);
    EXPECT_NE(natives_.json("blackjack_end.json")["ex_lMyMoney"].asInt64(),
              natives_.json("blackjack_staked.json")["ex_lMyMoney"].asInt64());
}

TEST_F(NativePlay, TheSaveFilesAreTheHarnessFiles) {
    const std::map<std::string, std::string> expected = harness_.saveFiles();
    EXPECT_EQ(expected.count("lumaroMoney.dat"), 1u);
    EXPECT_EQ(natives_.saveFiles(), expected);
}

TEST_F(NativePlay, EveryFrameIsTheHarnessScreenshot) {
    for (const char* shot : kScreenshots) {
        SCOPED_TRACE(shot);
        const eng::Image expected = read_png(harness_.folder / shot);
        const eng::Image actual = read_png(natives_.folder / shot);
        ASSERT_EQ(expected.width, 480);
        ASSERT_EQ(expected.height, 800);
        EXPECT_EQ(differing_pixels(actual, expected), 0u);
    }
}

TEST_F(NativePlay, TheTablesReportTheirResultsOnTheRenderThread) {
    const std::vector<Json::Value> roulette = natives_.hostCalls("doRouletteResult");
    const std::vector<Json::Value> blackjack = natives_.hostCalls("doBlackjack");
    ASSERT_EQ(roulette.size(), 1u);
    ASSERT_EQ(blackjack.size(), 1u);
    EXPECT_EQ(roulette[0]["thread"].asString(), "lumaro-render");
    EXPECT_EQ(blackjack[0]["thread"].asString(), "lumaro-render");
}

} // namespace
