// A baccarat visit played through the lumaro program from the title: enter, confirm the class popup, wait for
// the players, bet on Banker, deal, see the result and its settlement credited and saved, the history board
// holding the coup, and leave during the next betting with the new bet refunded. The table's dump (state,
// cards, totals, bets, history) tells where the coup stands after every step.

#include "table_visit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::Contains;

#if LUMARO_HAS_BACCARAT
constexpr bool kHasBaccarat = true;
#else
constexpr bool kHasBaccarat = false;
#endif

// The cards follow from the clock (the shoe is shuffled from it when the table opens): this first coup the
// banker wins.
constexpr const char* kTableClock = "2026-12-23T09:23:00";
constexpr long long kStartBalance = 100000;
constexpr long long kBet = 5000; // the third chip of class D's row, selected when the table opens
constexpr int kSteps = 60;       // half a second each: the deal, the result, settlement and the board

constexpr const char* kTapClassOk = "tap 315 182\n";
constexpr const char* kTapBanker = "tap 400 400\n";
constexpr const char* kTapDeal = "tap 305 38\n";
constexpr const char* kTapYes = "tap 320 120\n"; // Yes of the leave-table confirmation

std::string visitScript() {
    std::string script = from_title_to("tap 240 531", "BaccaratLayer") + "dump entered.json\n";
    script += std::string(kTapClassOk) + "wait 0.5\ndump searching.json\nwait 2\ndump betting.json\n";
    script += std::string(kTapBanker) + "wait 0.6\ndump staked.json\n";
    script += std::string(kTapDeal) + "wait 0.1\ndump dealt.json\n";
    for (int step = 0; step < kSteps; ++step)
        script += "wait 0.5\ndump " + step_dump("coup", step) + "\n";
    script += std::string(kTapBanker) + "wait 0.6\ndump next_bet.json\n";
    script += "back\nwait 0.3\ndump leave.json\n";
    script += std::string(kTapYes) + "wait 0.6\nexpect-scene SelectLayer\ndump left.json\n";
    return script;
}

struct CoupView {
    int state = 0;
    long long balance = 0;
    int winner = 0;
    int playerCards = 0;
    int bankerCards = 0;
    int playerTotal = 0;
    int bankerTotal = 0;
    long long userBanker = 0;
    int historyCount = 0;
    int firstCell = 0;

    static CoupView of(const Json::Value& dump) {
        const Json::Value& table = dump["baccarat"];
        CoupView v;
        v.state = dump["state"].asInt();
        v.balance = dump["ex_lMyMoney"].asInt64();
        v.winner = table["winner"].asInt();
        v.playerCards = static_cast<int>(table["playerCards"].size());
        v.bankerCards = static_cast<int>(table["bankerCards"].size());
        v.playerTotal = table["playerTotal"].asInt();
        v.bankerTotal = table["bankerTotal"].asInt();
        v.userBanker = table["bets"][2][1].asInt64();
        v.historyCount = table["historyCount"].asInt();
        v.firstCell = table["history"][0].asInt();
        return v;
    }
};

class BaccaratVisit : public TableVisit<CoupView> {
protected:
    static void SetUpTestSuite() {
        play(kHasBaccarat, "the baccarat table is not in this build yet", visitScript(), kTableClock, "coup", kSteps);
    }
};

TEST_F(BaccaratVisit, FindsEveryPictureSheetFontAndSoundItAsksFor) {
    EXPECT_THAT(outcome_.missingAssets(), ::testing::IsEmpty());
}

TEST_F(BaccaratVisit, OpensOnTheClassPopupThenSearchesForPlayersAndBets) {
    const Json::Value entered = sandbox_->json("entered.json");
    EXPECT_EQ(entered["state"].asInt(), 1);
    EXPECT_EQ(entered["popup"].asInt(), 1);
    EXPECT_EQ(sandbox_->json("searching.json")["state"].asInt(), 2);
    const Json::Value betting = sandbox_->json("betting.json");
    EXPECT_EQ(betting["state"].asInt(), 11);
    for (int seat : {0, 1, 3, 4})
        EXPECT_NE(betting["baccarat"]["seats"][seat]["name"].asString(), "") << "seat " << seat;
    EXPECT_EQ(betting["baccarat"]["buttons"][1]["look"].asString(), "inactive") << "Deal waits for a bet";
}

TEST_F(BaccaratVisit, ABetLeavesTheBalanceAndDealSavesIt) {
    const CoupView staked = CoupView::of(sandbox_->json("staked.json"));
    EXPECT_EQ(staked.userBanker, kBet);
    EXPECT_EQ(staked.balance, kStartBalance - kBet);
    const Json::Value dealt = sandbox_->json("dealt.json");
    EXPECT_TRUE(dealt["baccarat"]["dealRequested"].asBool());
    EXPECT_EQ(dealt["baccarat"]["buttons"][1]["look"].asString(), "inactive");
    EXPECT_THAT(reported_balances(sandbox_->hostLog()), Contains(kStartBalance - kBet));
}

TEST_F(BaccaratVisit, TheBankerWinIsCreditedSavedAndWrittenOnTheBoard) {
    const auto result = first_step(steps_, 0, [](const CoupView& v) { return v.winner != 0; });
    ASSERT_TRUE(result) << "the coup never showed its result";
    const CoupView& shown = steps_[*result];
    ASSERT_EQ(shown.winner, 2) << "this clock's first coup is the banker's";
    EXPECT_GT(shown.bankerTotal, shown.playerTotal);
    EXPECT_GE(shown.playerCards, 2);
    EXPECT_GE(shown.bankerCards, 2);

    const auto next = first_step(steps_, *result, [](const CoupView& v) { return v.state == 11; });
    ASSERT_TRUE(next) << "the next coup never began";
    const CoupView& settled = steps_[*next];
    const long long credited = kStartBalance - kBet + kBet + kBet * 95 / 100;
    EXPECT_EQ(settled.balance, credited);
    EXPECT_EQ(settled.historyCount, 1);
    EXPECT_EQ(settled.firstCell, 2);
    const std::vector<long long> reported = reported_balances(sandbox_->hostLog());
    EXPECT_THAT(reported, Contains(credited)) << "the credit is saved and reported";
}

TEST_F(BaccaratVisit, LeavingDuringTheNextBettingRefundsTheBetAndSavesIt) {
    const CoupView bet = CoupView::of(sandbox_->json("next_bet.json"));
    ASSERT_EQ(bet.state, 11);
    ASSERT_EQ(bet.userBanker, kBet);
    const long long refunded = bet.balance + kBet;
    EXPECT_EQ(sandbox_->json("leave.json")["popup"].asInt(), 3);
    ASSERT_NO_FATAL_FAILURE(expect_left_with(*sandbox_, "left.json", refunded));
}

} // namespace
