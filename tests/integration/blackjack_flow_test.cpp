// A blackjack visit played through the lumaro program from the title: enter, confirm the class popup,
// bet, deal, decline insurance, stand, settle, see the next game's automatic rebet, and leave during its
// betting with the stake refunded and saved. The table's dump (state, tick, cards, stakes, buttons) tells
// where the game stands after every step.

#include "table_visit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::Contains;

// The cards follow from the clock (the shoe is shuffled from it when the table opens): in this game the
// dealer shows an ace, so the insurance question comes, and the user's turn comes too.
#if LUMARO_HAS_BLACKJACK
constexpr bool kHasBlackjack = true;
#else
constexpr bool kHasBlackjack = false;
#endif

constexpr const char* kTableClock = "2026-12-23T09:43:00";
constexpr long long kStartBalance = 100000;

// Each robot step presses Stand and declines insurance, then dumps the table; 170 steps (about 45 s)
// cover the deal, the play, settlement's 8 s and the start of the next game's betting.
constexpr int kRobotSteps = 170;

// Taps, in design points. Stand is pressed at its left part and insurance's No at its left part, where
// nothing else lies in any state of the table, so pressing them every step is harmless.
constexpr const char* kTapClassOk = "tap 315 182\n";    // OK of the class-select popup
constexpr const char* kTapUserCircle = "tap 240 280\n"; // the user's betting circle
constexpr const char* kTapDeal = "tap 360 38\n";
constexpr const char* kTapStand = "tap 260 38\n";
constexpr const char* kTapInsuranceNo = "tap 110 280\n";
constexpr const char* kTapYes = "tap 320 120\n"; // Yes of the leave-table confirmation

std::string visitScript() {
    std::string script = from_title_to("tap 80 531", "BlackjackLayer") + "dump entered.json\n";
    script += std::string(kTapClassOk) + "wait 0.5\ndump searching.json\nwait 2\ndump betting.json\n";
    script += std::string(kTapUserCircle) + "wait 0.5\ndump staked.json\n";
    script += std::string(kTapDeal) + "wait 0.1\ndump dealt.json\n";
    for (int step = 0; step < kRobotSteps; ++step) {
        script += std::string(kTapStand) + kTapInsuranceNo + "wait 0.2\ndump " + step_dump("play", step) + "\n";
    }
    script += "back\nwait 0.3\ndump leave.json\n";
    script += std::string(kTapYes) + "wait 0.6\nexpect-scene SelectLayer\ndump left.json\n";
    return script;
}

// The parts of a table dump the checks read.
struct TableView {
    int state = 0;
    int popup = 0;
    long long balance = 0;
    int currentSeat = 0;
    int userStake = 0; // hand 0
    int userTotal = 0;
    int userCards = 0;
    int userInsurance = 0;
    bool userBlackjack = false;
    int dealerTotal = 0;
    bool dealerBlackjack = false;
    std::string standLook;

    static TableView of(const Json::Value& dump) {
        const Json::Value& table = dump["blackjack"];
        const Json::Value& user = table["seats"][2];
        TableView v;
        v.state = dump["state"].asInt();
        v.popup = dump["popup"].asInt();
        v.balance = dump["ex_lMyMoney"].asInt64();
        v.currentSeat = table["currentSeat"].asInt();
        v.userStake = user["hands"][0]["bet"].asInt();
        v.userTotal = user["hands"][0]["total"].asInt();
        v.userCards = static_cast<int>(user["hands"][0]["cards"].size());
        v.userInsurance = user["insurance"].asInt();
        v.userBlackjack = user["blackjack"].asBool();
        v.dealerTotal = table["dealerTotal"].asInt();
        v.dealerBlackjack = table["dealerBlackjack"].asBool();
        v.standLook = table["buttons"][5]["look"].asString();
        return v;
    }
};

// What settlement gives back to a one-hand user who took no insurance: a blackjack 2.5 times the stake,
// a win twice the stake, a push the stake, a loss nothing.
long long settlementReturn(const TableView& end, int stake) {
    if (end.dealerBlackjack) {
        return end.userBlackjack ? stake : 0;
    }
    if (end.userBlackjack) {
        return stake * 5 / 2;
    }
    if (end.userTotal > 21) {
        return 0;
    }
    if (end.dealerTotal > 21 || end.userTotal > end.dealerTotal) {
        return 2 * stake;
    }
    return end.userTotal == end.dealerTotal ? stake : 0;
}

class BlackjackVisit : public TableVisit<TableView> {
protected:
    static void SetUpTestSuite() {
        play(kHasBlackjack, "the blackjack table is not in this build yet", visitScript(), kTableClock, "play",
             kRobotSteps);
    }

    static int stake() { return dumped("staked.json").userStake; }
};

TEST_F(BlackjackVisit, OpensOnTheClassPopupThenSearchesForPlayersAndBets) {
    const TableView entered = dumped("entered.json");
    EXPECT_EQ(entered.state, 1);
    EXPECT_EQ(entered.popup, 1);
    EXPECT_EQ(dumped("searching.json").state, 2);

    const Json::Value betting = sandbox_->json("betting.json");
    EXPECT_EQ(betting["state"].asInt(), 11);
    EXPECT_EQ(betting["popup"].asInt(), 0);
    for (int seat : {0, 1, 3, 4}) {
        EXPECT_NE(betting["blackjack"]["seats"][seat]["name"].asString(), "") << "seat " << seat;
    }
    for (int button : {0, 1, 2}) { // Rebet, x2 and Deal wait for a stake
        EXPECT_EQ(betting["blackjack"]["buttons"][button]["look"].asString(), "inactive") << "button " << button;
    }
}

TEST_F(BlackjackVisit, AStakeLeavesTheBalanceAndDealSavesIt) {
    const Json::Value staked = sandbox_->json("staked.json");
    const int bet = stake();
    ASSERT_GT(bet, 0);
    EXPECT_EQ(staked["ex_lMyMoney"].asInt64(), kStartBalance - bet);
    EXPECT_EQ(staked["blackjack"]["buttons"][2]["look"].asString(), "active");
    EXPECT_TRUE(staked["blackjack"]["buttons"][2]["enabled"].asBool());

    const Json::Value dealt = sandbox_->json("dealt.json");
    EXPECT_TRUE(dealt["blackjack"]["dealRequested"].asBool());
    EXPECT_EQ(dealt["blackjack"]["buttons"][2]["look"].asString(), "hidden");
    EXPECT_THAT(reported_balances(sandbox_->hostLog()), Contains(kStartBalance - bet));
}

TEST_F(BlackjackVisit, InsuranceQuestionFreezesTheTableUntilDeclined) {
    const auto asked = first_step(steps_, 0, [](const TableView& v) { return v.popup == 21; });
    ASSERT_TRUE(asked) << "this game's dealer shows an ace; the insurance question never came";
    EXPECT_EQ(steps_[*asked].state, 13);
    const auto answered = first_step(steps_, *asked, [](const TableView& v) { return v.popup == 0; });
    ASSERT_TRUE(answered);
    EXPECT_EQ(*answered, *asked + 1); // declined by the next step's tap
    const auto settling = first_step(steps_, *answered, [](const TableView& v) { return v.state == 16; });
    ASSERT_TRUE(settling);
    const long long afterStake = kStartBalance - stake();
    for (std::size_t i = *asked; i <= *settling; ++i) { // declining costs nothing
        EXPECT_EQ(steps_[i].userInsurance, 0) << "step " << i;
        EXPECT_EQ(steps_[i].balance, afterStake) << "step " << i;
    }
}

TEST_F(BlackjackVisit, StandEndsTheUsersTurnWithoutAnotherCard) {
    const auto turn = first_step(
        steps_, 0, [](const TableView& v) { return v.state == 15 && v.currentSeat == 2 && v.standLook == "active"; });
    ASSERT_TRUE(turn) << "the user's turn never came in this game";
    EXPECT_EQ(steps_[*turn].userCards, 2);
    const auto next = first_step(steps_, *turn, [](const TableView& v) { return v.currentSeat > 2 || v.state != 15; });
    ASSERT_TRUE(next);
    EXPECT_LE(*next, *turn + 4) << "Stand was pressed at every step";
    const auto settled = first_step(steps_, *turn, [](const TableView& v) { return v.state == 16; });
    ASSERT_TRUE(settled);
    EXPECT_EQ(steps_[*settled].userCards, 2);
}

TEST_F(BlackjackVisit, SettlementPaysByTheHandsAndTheNextGameRebetsTheStake) {
    const int bet = stake();
    const auto settling = first_step(steps_, 0, [](const TableView& v) { return v.state == 16; });
    ASSERT_TRUE(settling) << "the game never reached settlement";
    const auto nextGame = first_step(steps_, *settling, [](const TableView& v) { return v.state == 11; });
    ASSERT_TRUE(nextGame) << "the next game never started";
    const TableView& end = steps_[*nextGame - 1]; // the last look at the settled table
    ASSERT_EQ(end.state, 16);
    EXPECT_EQ(end.userStake, 0);
    const long long settled = kStartBalance - bet + settlementReturn(end, bet);
    EXPECT_EQ(end.balance, settled) << "user " << end.userTotal << ", dealer " << end.dealerTotal;
    if (settled != kStartBalance - bet) {
        EXPECT_THAT(reported_balances(sandbox_->hostLog()), Contains(settled)) << "the credit is saved";
    }

    const auto rebet = first_step(steps_, *nextGame, [&](const TableView& v) { return v.userStake == bet; });
    ASSERT_TRUE(rebet) << "the next game did not put the last stake down";
    EXPECT_EQ(steps_[*rebet].state, 11);
    EXPECT_EQ(steps_[*rebet].balance, settled - bet);
    EXPECT_EQ(steps_.back().state, 11) << "the table should still be betting when the user leaves";
}

TEST_F(BlackjackVisit, LeavingDuringBettingRefundsTheStakeAndSavesIt) {
    const TableView& lastBetting = steps_.back();
    ASSERT_EQ(lastBetting.state, 11);
    const long long refunded = lastBetting.balance + lastBetting.userStake;
    EXPECT_GT(lastBetting.userStake, 0);

    EXPECT_EQ(dumped("leave.json").popup, 3);
    ASSERT_NO_FATAL_FAILURE(expect_left_with(*sandbox_, "left.json", refunded));
}

} // namespace
