// One game played inside a real Java virtual machine through LumaroActivity.nativeMain, with -Xcheck:jni:
// what the Java host sees of it, call by call. The game is played once and read by every test.

#include "jvm_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A first start of the day at a balance just under class C: the daily bonus wheel, the title, the select
// screen and one blackjack game played by standing (and declining insurance), whose win lifts the balance
// over 200,000, so the level-up panel captures the screen. The cards follow from the clock: the user wins.
constexpr const char* kGameClock = "2026-12-23T09:20:00";
constexpr long long kGameStartBalance = 195000;

std::string gameScript() {
    std::string s = "wait 1.5\nexpect-scene BonusLayer\ntap 240 50\nwait 10\ntap 240 50\nwait 0.5\n"
                    "expect-scene TitleLayer\ndump title.json\ntap 240 300\nwait 0.5\nexpect-scene SelectLayer\n"
                    "tap 80 531\nwait 0.5\nexpect-scene BlackjackLayer\ntap 315 182\nwait 2.5\ntap 240 280\n"
                    "wait 0.5\ndump staked.json\ntap 360 38\nwait 0.1\n";
    for (int step = 0; step < 150; ++step) {
        s += "tap 260 38\ntap 110 280\nwait 0.2\n"; // Stand, and No to insurance: nothing else lies there
    }
    return s + "dump end.json\n";
}

class JvmGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sandbox_ = std::make_unique<JvmSandbox>();
        sandbox_->writeSave("lumaroMoney.dat", money_file(kGameStartBalance));
        run_ = sandbox_->run(gameScript(), {LUMARO_HOST_JAR_FULL, {}, {"--clock", kGameClock}});
    }
    static void TearDownTestSuite() { sandbox_.reset(); }
    void SetUp() override { ASSERT_EQ(run_.status, 0) << run_.out << run_.err; }

    static long long balanceIn(const std::string& dump) { return sandbox_->json(dump)["ex_lMyMoney"].asInt64(); }

    static std::unique_ptr<JvmSandbox> sandbox_;
    static JvmOutcome run_;
};

std::unique_ptr<JvmSandbox> JvmGame::sandbox_;
JvmOutcome JvmGame::run_;

TEST_F(JvmGame, RunsToTheEndOfTheScriptWithoutAJniComplaint) {
    ASSERT_FALSE(run_.record.empty());
    EXPECT_EQ(run_.record.back()["dir"].asString(), "end");
    EXPECT_EQ(run_.record.back()["status"].asInt(), 0);
    EXPECT_THAT(run_.jniComplaints(), IsEmpty());
    EXPECT_EQ(sandbox_->json("end.json")["scene"].asString(), "BlackjackLayer");
}

TEST_F(JvmGame, TheHostSeesTheGamesCallsInOrderOnTheFrameThread) {
    const std::set<std::string> watched = {"ump_consentRequest", "doTitle",       "doMyMoney",
                                           "doBlackjack",        "doGradeChange", "doCaptureScreen"};
    std::vector<std::string> seen;
    for (const Json::Value& line : run_.record) {
        if (line["dir"].asString() == "call" && watched.count(line["name"].asString()) != 0) {
            seen.push_back(line["name"].asString());
            EXPECT_EQ(line["thread"].asString(), "main") << line["name"].asString();
        }
    }
    EXPECT_THAT(seen, ElementsAre("ump_consentRequest", "doTitle", "doMyMoney", "doMyMoney", "doBlackjack", "doMyMoney",
                                  "doGradeChange", "doCaptureScreen"));
}

TEST_F(JvmGame, EachCallArrivesWithItsJavaTypes) {
    const std::map<std::string, std::string> descriptors = {
        {"ump_consentRequest", "()V"},   {"doTitle", "()V"},       {"ump_getConsentProcessEnd", "()Z"},
        {"doMyMoney", "(J)V"},           {"doBlackjack", "(BB)V"}, {"doGradeChange", "(B)V"},
        {"doCaptureScreen", "(IIIIII)V"}};
    for (const auto& [name, descriptor] : descriptors) {
        const std::vector<Json::Value> calls = run_.calls(name);
        ASSERT_FALSE(calls.empty()) << name;
        for (const Json::Value& call : calls) {
            EXPECT_EQ(call["sig"].asString(), descriptor) << name;
        }
    }
}

TEST_F(JvmGame, TheBalanceIsReportedAfterEverySave) {
    const long long afterBonus = balanceIn("title.json");
    const long long staked = balanceIn("staked.json");
    const long long stake = afterBonus - staked;
    ASSERT_GT(afterBonus, kGameStartBalance);
    ASSERT_GT(stake, 0);
    const std::vector<long long> reported = run_.reportedBalances();
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported[0], afterBonus);
    EXPECT_EQ(reported[1], staked); // Deal
    EXPECT_GT(reported[2], reported[1]);
    EXPECT_EQ(reported[2], balanceIn("end.json"));
    EXPECT_EQ(reported[2], balance_in(sandbox_->saveBytes("lumaroMoney.dat")));
}

TEST_F(JvmGame, TheWinIsReportedWithItsCodes) {
    const std::vector<Json::Value> results = run_.calls("doBlackjack");
    ASSERT_EQ(results.size(), 1u);
    const std::vector<long long> codes = integer_args(results[0]);
    const long long stake = balanceIn("title.json") - balanceIn("staked.json");
    const long long paid = balanceIn("end.json") - balanceIn("staked.json");
    if (codes == std::vector<long long>{1, 1}) {
        EXPECT_EQ(paid, stake * 5 / 2); // a blackjack
    } else {
        EXPECT_THAT(codes, ElementsAre(1, 0));
        EXPECT_EQ(paid, 2 * stake);
    }
}

TEST_F(JvmGame, TheLevelUpPanelIsCapturedAndTheHostsPictureKept) {
    const std::vector<Json::Value> grade = run_.calls("doGradeChange");
    ASSERT_EQ(grade.size(), 1u);
    EXPECT_THAT(integer_args(grade[0]), ElementsAre(1));
    const std::vector<Json::Value> capture = run_.calls("doCaptureScreen");
    ASSERT_EQ(capture.size(), 1u);
    // The headless frame is the design size, so the pixels are the points: origin + (43, 222), 394 x 357.
    EXPECT_THAT(integer_args(capture[0]), ElementsAre(43, 222, 394, 357, 394, 357));
    EXPECT_TRUE(sandbox_->json("end.json")["capturedScreen"].asBool());
}

} // namespace
