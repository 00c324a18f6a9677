// The same play script through the lumaro harness and through the LumaroNative natives on a 480 x 800
// surface: the same scenes at the same frames, the same dumps of money and table state, the same save files
// and the same pixels. A second play has the shell's host answer a purchase and a screen capture, as the
// desktop host answers them.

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

void expect_same_frame(const RunOutcome& natives, const RunOutcome& harness, const std::string& shot) {
    const eng::Image expected = read_png(harness.folder / shot);
    ASSERT_EQ(expected.width, 480);
    ASSERT_EQ(expected.height, 800);
    EXPECT_EQ(differing_pixels(read_png(natives.folder / shot), expected), 0u);
}

// One script played once through the harness and once through the natives, shared by a suite's tests.
template <std::string (*Script)()> class PlayedBothWays : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sandbox_ = std::make_unique<RunSandbox>();
        harness_ = sandbox_->harness("harness", Script());
        natives_ = sandbox_->natives("natives", Script());
    }
    static void TearDownTestSuite() { sandbox_.reset(); }
    void SetUp() override {
        ASSERT_EQ(harness_.status, 0) << harness_.err;
        ASSERT_EQ(natives_.status, 0) << natives_.err;
    }

    static inline std::unique_ptr<RunSandbox> sandbox_;
    static inline RunOutcome harness_;
    static inline RunOutcome natives_;
};

class NativePlay : public PlayedBothWays<roulette_then_blackjack> {};

TEST_F(NativePlay, TheVirtualMachineReportsNoJniComplaint) {
    EXPECT_THAT(natives_.jniComplaints(), IsEmpty()) << natives_.err;
}

TEST_F(NativePlay, EveryDumpIsTheHarnessDump) {
    std::vector<std::string> scenes;
    for (const char* dump : kDumps) {
        SCOPED_TRACE(dump);
        // Scene, popup, state machine and tick, the balance and every table key at once.
        EXPECT_TRUE(same_dump(natives_.json(dump), harness_.json(dump)));
        scenes.push_back(natives_.json(dump)["scene"].asString());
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
        expect_same_frame(natives_, harness_, shot);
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

class ShellHostPlay : public PlayedBothWays<purchase_then_class_up> {};

TEST_F(ShellHostPlay, APurchaseIsCreditedAtTheFrameTheDesktopHostCreditsIt) {
    const std::vector<Json::Value> asked = natives_.hostCalls("doCharge");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["args"][0].asInt(), 0);
    // Not yet credited after 0.4 s, credited after 1 s, as in the harness.
    EXPECT_TRUE(same_dump(natives_.json("buying.json"), harness_.json("buying.json")));
    EXPECT_EQ(natives_.json("buying.json")["ex_lMyMoney"].asInt64(),
              natives_.json("blackjack_staked.json")["ex_lMyMoney"].asInt64());
    const Json::Value charged = natives_.json("charged.json");
    EXPECT_TRUE(same_dump(charged, harness_.json("charged.json")));
    EXPECT_EQ(charged["ex_lMyMoney"].asInt64() + charged["heldStakes"].asInt64(),
              harness_.json("blackjack_staked.json")["ex_lMyMoney"].asInt64() +
                  harness_.json("blackjack_staked.json")["heldStakes"].asInt64() + 100000);
    expect_same_frame(natives_, harness_, "charged.png");
}

TEST_F(ShellHostPlay, TheHostTurnsTheCoachOnThroughItsCallback) {
    EXPECT_FALSE(natives_.json("roulette_result.json")["coach"]["on"].asBool());
    EXPECT_TRUE(natives_.json("blackjack_staked.json")["coach"]["on"].asBool());
    EXPECT_TRUE(same_dump(natives_.json("blackjack_staked.json"), harness_.json("blackjack_staked.json")));
}

TEST_F(ShellHostPlay, TheClassUpCaptureComesBackThroughBitmapData) {
    ASSERT_EQ(natives_.hostCalls("doCaptureScreen").size(), 1u);
    const Json::Value classUp = natives_.json("class_up.json");
    EXPECT_TRUE(classUp["capturedScreen"].asBool()) << "no picture came back";
    EXPECT_TRUE(same_dump(classUp, harness_.json("class_up.json")));
    expect_same_frame(natives_, harness_, "class_up.png");
    EXPECT_EQ(natives_.saveFiles(), harness_.saveFiles());
}

} // namespace
