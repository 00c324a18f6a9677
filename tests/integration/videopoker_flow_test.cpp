// A video poker visit played through the lumaro program from the title, by the machine's look script: enter,
// confirm the class popup, raise the bet, buy two extra hands, deal, hold the two kings this clock deals,
// draw, see every hand settled by the pay table and paid, press Ok, and leave during the next game's
// betting with the stakes refunded and saved. The machine's dump tells where the game stands after every
// step.

#include "table_visit.h"
#include "videopoker/rules/pay_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;

constexpr const char* kClock = "2026-12-23T10:20:10";
constexpr long long kStartBalance = 100000;
constexpr long long kStake = 10000; // two units of 5,000 on each of three hands

std::string roadScript() {
    std::ifstream in(VIDEOPOKER_ROAD_SCRIPT);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<int> ints(const Json::Value& array) {
    std::vector<int> values;
    for (const Json::Value& v : array)
        values.push_back(v.asInt());
    return values;
}

class VideoPokerVisit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sandbox_ = std::make_unique<LumaroSandbox>();
        sandbox_->writeSave("lumaroTime.dat", time_file("1223"));
        outcome_ = sandbox_->run(roadScript(), starting_at(kClock));
    }
    static void TearDownTestSuite() { sandbox_.reset(); }
    void SetUp() override { ASSERT_EQ(outcome_.status, 0) << outcome_.err; }

    static Json::Value dump(const std::string& name) { return sandbox_->json(name + ".json"); }
    static Json::Value machine(const std::string& name) { return dump(name)["videopoker"]; }
    // What the settled hands pay by their pay codes.
    static long long payout(const Json::Value& m) {
        long long total = 0;
        for (int h = 0; h < 5; ++h) {
            const int code = m["results"][h].asInt();
            total += m["bets"][h].asInt64() * kMachinePayTable[static_cast<std::size_t>(code)];
        }
        return total;
    }

    static std::unique_ptr<LumaroSandbox> sandbox_;
    static RunOutcome outcome_;
};

std::unique_ptr<LumaroSandbox> VideoPokerVisit::sandbox_;
RunOutcome VideoPokerVisit::outcome_;

TEST_F(VideoPokerVisit, BetsTwoUnitsOnThreeHandsAndDealSavesTheBalanceAfterThem) {
    const Json::Value betting = dump("vp_betting");
    EXPECT_EQ(betting["scene"].asString(), "VideoPokerLayer");
    EXPECT_EQ(betting["state"].asInt(), 11);
    EXPECT_EQ(betting["popup"].asInt(), 0);
    EXPECT_EQ(betting["videopoker"]["betLevel"].asInt(), 0);

    const Json::Value staked = dump("vp_staked");
    EXPECT_EQ(staked["videopoker"]["betLevel"].asInt(), 2);
    EXPECT_EQ(ints(staked["videopoker"]["bets"]), (std::vector<int>{10000, 10000, 10000, 0, 0}));
    EXPECT_EQ(ints(staked["videopoker"]["extraHands"]), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(staked["ex_lMyMoney"].asInt64(), kStartBalance - 3 * kStake);
    EXPECT_THAT(reported_balances(sandbox_->hostLog()), Contains(kStartBalance - 3 * kStake));
}

TEST_F(VideoPokerVisit, TheHeldKingsStayOnEveryHandThroughTheDraw) {
    const Json::Value dealt = machine("vp_dealt");
    EXPECT_EQ(dump("vp_dealt")["state"].asInt(), 12);
    // From this clock the main hand is Qs Kd 9d 8h Kh.
    EXPECT_EQ(ints(dealt["hands"][0]), (std::vector<int>{50, 25, 21, 33, 38}));
    EXPECT_EQ(ints(machine("vp_held")["holds"]), (std::vector<int>{0, 1, 0, 0, 1}));
    const Json::Value result = machine("vp_result");
    for (int h = 0; h < 3; ++h) {
        EXPECT_EQ(result["hands"][h][1].asInt(), 25) << "hand " << h;
        EXPECT_EQ(result["hands"][h][4].asInt(), 38) << "hand " << h;
    }
    for (int h = 3; h < 5; ++h)
        EXPECT_EQ(result["results"][h].asInt(), 0) << "hand " << h << " was not bought";
}

TEST_F(VideoPokerVisit, TheDumpTellsWhichHandsShowTheirRankPicture) {
    // The dealt kings are offered as a hint on the main hand; the first hold takes it away.
    EXPECT_EQ(ints(machine("vp_dealt")["rankShown"]), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(ints(machine("vp_held")["rankShown"]), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(VideoPokerVisit, EveryHandIsSettledByThePayTableAndTheWinCreditedAndSaved) {
    const Json::Value result = machine("vp_result");
    EXPECT_EQ(dump("vp_result")["state"].asInt(), 14);
    for (int h = 0; h < 3; ++h) {
        std::int8_t cards[5];
        for (int i = 0; i < 5; ++i)
            cards[i] = static_cast<std::int8_t>(result["hands"][h][i].asInt());
        EXPECT_EQ(result["results"][h].asInt(), get_card_hands(cards, 5)) << "hand " << h;
        EXPECT_GE(result["results"][h].asInt(), 1) << "a pair of kings at least";
    }
    const Json::Value paid = dump("vp_paid");
    const long long won = payout(result);
    const long long balance = kStartBalance - 3 * kStake + won;
    EXPECT_EQ(paid["ex_lMyMoney"].asInt64(), balance);
    EXPECT_EQ(paid["videopoker"]["payoutTotal"].asInt64(), won);
    EXPECT_THAT(reported_balances(sandbox_->hostLog()), Contains(balance));
}

TEST_F(VideoPokerVisit, OkTurnsTheCardsDownAndTheNextGamePlacesTheSameStakes) {
    const Json::Value next = dump("vp_next_betting");
    EXPECT_EQ(next["state"].asInt(), 11);
    for (const Json::Value& hand : next["videopoker"]["shown"])
        for (const Json::Value& place : hand)
            EXPECT_LT(place.asInt(), 0) << "every card face down or absent";
    EXPECT_EQ(ints(next["videopoker"]["bets"]), (std::vector<int>{10000, 10000, 10000, 0, 0}));
    EXPECT_EQ(next["ex_lMyMoney"].asInt64(), dump("vp_paid")["ex_lMyMoney"].asInt64() - 3 * kStake);
}

TEST_F(VideoPokerVisit, LeavingDuringBettingRefundsTheStakesAndSavesThem) {
    const long long refunded = dump("vp_next_betting")["ex_lMyMoney"].asInt64() + 3 * kStake;
    ASSERT_NO_FATAL_FAILURE(expect_left_with(*sandbox_, "vp_left.json", refunded));
    EXPECT_THAT(outcome_.missingAssets(), ::testing::IsEmpty());
}

} // namespace
