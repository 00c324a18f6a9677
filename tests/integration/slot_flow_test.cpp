// A slot machine visit played through the lumaro program from the title: enter, confirm the class popup,
// stake three lines, double, spin (and switch auto on while the reels run), see the reels stop in order on
// the drawn stops and the win credited and saved, two automatic spins, auto switched off during the second,
// and leaving during the next game's betting with the stakes refunded and saved. The machine's dump
// (state, stops, window, lines, bets, results, reels) tells where the game stands after every step.

#include "table_visit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#if LUMARO_HAS_SLOT
constexpr bool kHasSlot = true;
#else
constexpr bool kHasSlot = false;
#endif

// The stops follow from the clock (every spin seeds the generator with the second it starts in): in this
// visit the pressed spin puts three oranges on the top row (line 2) and the two automatic spins pay nothing.
constexpr const char* kMachineClock = "2026-12-23T10:10:05";
constexpr long long kStartBalance = 100000;
constexpr int kStake = 30000;    // three lines at 5,000, doubled
constexpr int kAutoOffStep = 86; // during the second automatic spin
constexpr int kRobotSteps = 126; // 0.2 s each: past the third game's start
constexpr const char* kTapAuto = "tap 170 88\n";

std::string visitScript() {
    std::string script = from_title_to("tap 320 243", "SlotmachineLayer", "1.5", "1") + "dump entered.json\n";
    script += "tap 315 182\nwait 0.5\ndump betting.json\n";
    script += "tap 82 116\ntap 82 116\ntap 82 116\ntap 280 88\nwait 0.1\ndump staked.json\n";
    script += "tap 390 88\nwait 0.1\ndump spin.json\n" + std::string(kTapAuto);
    for (int step = 0; step < kRobotSteps; ++step) {
        if (step == kAutoOffStep)
            script += kTapAuto;
        script += "wait 0.2\ndump " + step_dump("play", step) + "\n";
    }
    script += "back\nwait 0.3\ndump leave.json\ntap 320 120\nwait 0.6\nexpect-scene SelectLayer\ndump left.json\n";
    return script;
}

// The parts of a machine dump the checks read.
struct MachineView {
    int state = 0;
    int popup = 0;
    long long balance = 0;
    std::vector<int> stops;
    std::vector<std::vector<int>> window; // top row first
    int lines = 0;
    std::vector<long long> lineBets;
    std::vector<int> lineResults;
    std::vector<bool> spinning;
    bool autoOn = false;
    long long payout = 0;
    std::vector<std::string> buttons;

    static MachineView of(const Json::Value& dump) {
        const Json::Value& slot = dump["slot"];
        MachineView v;
        v.state = dump["state"].asInt();
        v.popup = dump["popup"].asInt();
        v.balance = dump["ex_lMyMoney"].asInt64();
        for (const Json::Value& s : slot["stops"])
            v.stops.push_back(s.asInt());
        for (const Json::Value& row : slot["window"]) {
            std::vector<int> symbols;
            for (const Json::Value& s : row)
                symbols.push_back(s.asInt());
            v.window.push_back(symbols);
        }
        v.lines = slot["lines"].asInt();
        for (const Json::Value& b : slot["lineBets"])
            v.lineBets.push_back(b.asInt64());
        for (const Json::Value& r : slot["lineResults"])
            v.lineResults.push_back(r.asInt());
        for (const Json::Value& s : slot["reelsSpinning"])
            v.spinning.push_back(s.asBool());
        v.autoOn = slot["auto"].asBool();
        v.payout = slot["payoutTotal"].asInt64();
        for (const Json::Value& b : slot["buttons"])
            v.buttons.push_back(b.asString());
        return v;
    }
    long long staked() const {
        long long total = 0;
        for (long long b : lineBets)
            total += b;
        return total;
    }
};

// The rows each reel shows on lines 1..5.
constexpr int kLineRows[5][3] = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};

class SlotVisit : public TableVisit<MachineView> {
protected:
    static void SetUpTestSuite() {
        play(kHasSlot, "the slot machine is not in this build yet", visitScript(), kMachineClock, "play", kRobotSteps);
    }

    // The steps at which a spin began (the state left betting for the reels).
    static std::vector<std::size_t> spinStarts() {
        std::vector<std::size_t> starts;
        for (std::size_t i = 1; i < steps_.size(); ++i)
            if (steps_[i - 1].state == 11 && steps_[i].state == 12)
                starts.push_back(i);
        return starts;
    }
};

TEST_F(SlotVisit, FindsEveryPictureSheetAndSound) {
    EXPECT_THAT(outcome_.missingAssets(), ::testing::IsEmpty()) << outcome_.err;
}

TEST_F(SlotVisit, OpensOnTheClassPopupThenBetsThreeDoubledLines) {
    const MachineView entered = dumped("entered.json");
    EXPECT_EQ(entered.state, 1);
    EXPECT_EQ(entered.popup, 1);
    const MachineView betting = dumped("betting.json");
    EXPECT_EQ(betting.state, 11);
    EXPECT_EQ(betting.popup, 0);
    EXPECT_EQ(betting.buttons[5], "grey") << "Spin waits for a line";

    const MachineView staked = dumped("staked.json");
    EXPECT_EQ(staked.lines, 3);
    EXPECT_EQ(staked.lineBets, (std::vector<long long>{10000, 10000, 10000, 0, 0}));
    EXPECT_EQ(staked.balance, kStartBalance - kStake);
    EXPECT_EQ(staked.buttons[5], "live");
}

TEST_F(SlotVisit, SpinSavesTheBalanceAndTheReelsStopInOrderOnTheDrawnStops) {
    const MachineView spin = dumped("spin.json");
    EXPECT_EQ(spin.state, 12);
    EXPECT_THAT(reported_balances(sandbox_->hostLog()), ::testing::Contains(kStartBalance - kStake));

    std::vector<int> stopOrder;
    std::vector<bool> seenSpinning(3, false);
    const auto result = first_step(steps_, 0, [&](const MachineView& v) {
        for (int r = 0; r < 3; ++r) {
            if (v.spinning[r])
                seenSpinning[r] = true;
            else if (seenSpinning[r] && std::find(stopOrder.begin(), stopOrder.end(), r) == stopOrder.end())
                stopOrder.push_back(r);
        }
        return v.state == 14;
    });
    ASSERT_TRUE(result) << "the reels never stopped";
    EXPECT_EQ(stopOrder, (std::vector<int>{0, 1, 2}));
    const MachineView& settled = steps_[*result];
    EXPECT_EQ(settled.stops, spin.stops) << "the reels rest on the stops drawn at the spin";
    // Every staked line with three of a kind in the window won with that symbol; nothing else did.
    for (int line = 0; line < 5; ++line) {
        const int a = settled.window[kLineRows[line][0]][0];
        const int b = settled.window[kLineRows[line][1]][1];
        const int c = settled.window[kLineRows[line][2]][2];
        const int expected = line < settled.lines && a == b && b == c ? a : 0;
        EXPECT_EQ(settled.lineResults[line], expected) << "line " << line + 1;
    }
}

TEST_F(SlotVisit, TheWinIsCreditedAndSavedAndTheHostTold) {
    const auto result = first_step(steps_, 0, [](const MachineView& v) { return v.state == 14; });
    ASSERT_TRUE(result);
    const MachineView& won = steps_[*result];
    ASSERT_GT(won.payout, 0) << "this visit's pressed spin wins on line 2";
    EXPECT_EQ(won.lineResults[1], 1) << "three oranges";
    EXPECT_EQ(won.payout, 10000 * 5);
    const long long credited = kStartBalance - kStake + won.payout;
    EXPECT_EQ(won.balance, credited);
    const std::vector<long long> reported = reported_balances(sandbox_->hostLog());
    EXPECT_THAT(reported, ::testing::Contains(credited));
    std::vector<long long> results;
    for (const Json::Value& line : sandbox_->hostLog())
        if (line["name"].asString() == "doSlotmachineResult")
            results.push_back(line["args"][0].asInt64());
    EXPECT_EQ(results, (std::vector<long long>{1, 0, 0})) << "every spin is reported";
}

TEST_F(SlotVisit, TwoAutomaticSpinsFollowOneSecondIntoTheirGames) {
    const std::vector<std::size_t> starts = spinStarts();
    ASSERT_EQ(starts.size(), 2u) << "two automatic spins, then auto is off";
    for (std::size_t start : starts) {
        const auto game = first_step(steps_, start - 6, [](const MachineView& v) { return v.state == 11; });
        ASSERT_TRUE(game);
        // Five 0.2 s steps from the game's start to its spin.
        EXPECT_EQ(start - *game, 5u) << "step " << start;
        for (std::size_t i = *game; i < start; ++i) {
            EXPECT_TRUE(steps_[i].autoOn);
            EXPECT_EQ(steps_[i].buttons[0], "grey") << "betting stays grey between automatic spins";
            EXPECT_EQ(steps_[i].buttons[2], "live") << "the auto switch stays live";
        }
    }
}

TEST_F(SlotVisit, SwitchingAutoOffLetsTheNextGameWaitForThePlayer) {
    const MachineView& last = steps_.back();
    EXPECT_EQ(last.state, 11);
    EXPECT_FALSE(last.autoOn);
    EXPECT_EQ(last.lines, 3) << "the same stakes are placed again";
    EXPECT_EQ(last.buttons[5], "live");
    EXPECT_EQ(last.buttons[3], "live") << "auto can be switched on again";
}

TEST_F(SlotVisit, LeavingDuringBettingRefundsTheStakesAndSavesThem) {
    const MachineView& last = steps_.back();
    ASSERT_EQ(last.state, 11);
    const long long refunded = last.balance + last.staked();
    EXPECT_EQ(last.staked(), kStake);
    EXPECT_EQ(dumped("leave.json").popup, 3);
    ASSERT_NO_FATAL_FAILURE(expect_left_with(*sandbox_, "left.json", refunded));
}

} // namespace
