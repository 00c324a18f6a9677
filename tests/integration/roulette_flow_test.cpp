// Visits to the roulette table played through the lumaro program from the title, checked by their dumps, save
// files and host logs:
//   1. chips dragged onto red and onto the straight 13, a spin, the ball in the drawn pocket, the settlement
//      credited and saved;
//   2. auto mode switched on for two automatic spins and off again, then a stake left on the board by leaving
//      during betting, which comes back and is saved;
//   3. at grade SS with 1,000,000,000 chips, a 100,000,000 straight that wins: 4,500,000,000 exactly.
// The draws follow from each run's clock (the generator is reseeded with the time at every spin).

#include "table_visit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

#if LUMARO_HAS_ROULETTE
constexpr bool kHasRoulette = true;
#else
constexpr bool kHasRoulette = false;
#endif

constexpr long long kStartBalance = 100000;
constexpr int kRed = 143;
constexpr int kStraight13 = 14;
constexpr int kStraight10 = 11;

// Drags, in design points: from a rack chip (x, 112) to a place on the board, the chip floating 80 above.
std::string drag(int rackX, int x, int y) {
    char text[128];
    std::snprintf(text, sizeof text, "touch-down %d 112\ntouch-move %d %d\ntouch-up %d %d\nwait 0.2\n", rackX, x, y, x,
                  y);
    return text;
}
constexpr const char* kTapClassOk = "tap 315 182\n";
constexpr const char* kTapSpin = "tap 365 38\n";
constexpr const char* kTapAuto = "tap 205 38\n"; // the Auto picture: on when off, off when on
constexpr const char* kTapYes = "tap 320 120\n";
const std::string kOntoRed = drag(150, 148, 400);        // the rack's second chip onto red
const std::string kOntoStraight13 = drag(240, 258, 400); // the middle chip onto 13
const std::string kOntoStraight10 = drag(420, 258, 435); // the last chip onto 10

std::string enter() {
    return from_title_to("tap 160 243", "RouletteLayer");
}

// Steps of half a second with a dump after each; `at` puts a line before a step's wait.
std::string steps(const char* run, int count, const std::vector<std::pair<int, std::string>>& at = {}) {
    std::string script;
    for (int i = 0; i < count; ++i) {
        for (const auto& [step, line] : at)
            if (step == i)
                script += line;
        script += "wait 0.5\ndump " + step_dump(run, i) + "\n";
    }
    return script;
}

constexpr int kSpinSteps = 60;    // one spin from Spin to the next betting: at most about 30 s
constexpr int kAutoSteps = 150;   // the hand spin and two automatic ones
constexpr int kAutoOffStep = 105; // during the second automatic spin
constexpr int kDropStep = 136;    // betting by hand again
constexpr int kLeaveStep = 140;

struct View {
    int state = 0;
    int popup = 0;
    long long balance = 0;
    int result = -1;
    std::string number;
    int ballPhase = 0;
    int ballPocket = -1;
    bool autoMode = false;
    long long total = 0;
    std::vector<int> bets;

    static View of(const Json::Value& d) {
        View v;
        const Json::Value& r = d["roulette"];
        v.state = d["state"].asInt();
        v.popup = d["popup"].asInt();
        v.balance = d["ex_lMyMoney"].asInt64();
        v.result = r["result"].asInt();
        v.number = r["resultNumber"].asString();
        v.ballPhase = r["ballPhase"].asInt();
        v.ballPocket = r["ballPocket"].asInt();
        v.autoMode = r["auto"].asBool();
        v.total = r["total"].asInt64();
        for (const Json::Value& bet : r["bets"])
            v.bets.push_back(bet.asInt());
        return v;
    }
};

// What a board returns for the number drawn, from the board as printed: red numbers, straights.
long long returned(const View& staked, const std::string& number) {
    static const std::set<std::string> kRedNumbers = {"1",  "3",  "5",  "7",  "9",  "12", "14", "16", "18",
                                                      "19", "21", "23", "25", "27", "30", "32", "34", "36"};
    long long back = 0;
    if (kRedNumbers.count(number))
        back += 2LL * staked.bets[kRed];
    if (number == "13")
        back += 36LL * staked.bets[kStraight13];
    if (number == "10")
        back += 36LL * staked.bets[kStraight10];
    return back;
}

class RouletteVisit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!kHasRoulette)
            return;
        sandbox_ = std::make_unique<LumaroSandbox>();
        sandbox_->writeSave("lumaroTime.dat", time_file("1223"));

        std::string first = enter() + "dump a_entered.json\n" + kTapClassOk + "wait 0.5\ndump a_betting.json\n";
        first += kOntoRed + kOntoStraight13 + "dump a_staked.json\n" + kTapSpin + steps("a", kSpinSteps);
        outcomes_.push_back(sandbox_->run(first, starting_at("2026-12-23T10:20:00")));
        logs_.push_back(sandbox_->hostLog());
        savedAfter_.push_back(money_in(sandbox_->saveBytes("lumaroMoney.dat")));

        std::string second = enter() + kTapClassOk + "wait 0.5\n" + kOntoRed + "dump b_staked.json\n" + kTapSpin +
                             "wait 0.2\n" + kTapAuto;
        second += steps("b", kAutoSteps, {{kAutoOffStep, kTapAuto}, {kDropStep, kOntoRed}, {kLeaveStep, "back\n"}});
        second += std::string(kTapYes) + "wait 0.6\ndump b_left.json\nexpect-scene SelectLayer\n";
        outcomes_.push_back(sandbox_->run(second, starting_at("2026-12-23T10:40:00")));
        logs_.push_back(sandbox_->hostLog());
        savedAfter_.push_back(money_in(sandbox_->saveBytes("lumaroMoney.dat")));

        // Grade SS, chip row 2 (its last chip is 100,000,000) and 1,000,000,000 chips.
        sandbox_->writeSave("lumaro.dat", {0, 1, 0, 5, 2, 0, 1, 0});
        sandbox_->writeSave("lumaroMoney.dat", money_file(1000000000));
        std::string third = enter() + kTapClassOk + "wait 0.5\n" + kOntoStraight10 + "dump c_staked.json\n" + kTapSpin +
                            steps("c", kSpinSteps);
        outcomes_.push_back(sandbox_->run(third, starting_at("2026-12-23T11:00:00")));
        logs_.push_back(sandbox_->hostLog());
        savedAfter_.push_back(money_in(sandbox_->saveBytes("lumaroMoney.dat")));
    }
    static void TearDownTestSuite() {
        sandbox_.reset();
        outcomes_.clear();
        logs_.clear();
        savedAfter_.clear();
    }
    void SetUp() override {
        if (!kHasRoulette)
            GTEST_SKIP() << "the roulette table is not in this build yet";
        for (const RunOutcome& outcome : outcomes_)
            ASSERT_EQ(outcome.status, 0) << outcome.err;
    }

    static View dumped(const std::string& file) { return View::of(sandbox_->json(file)); }
    static std::vector<View> run(const char* name, int count) {
        std::vector<View> views;
        for (int i = 0; i < count; ++i)
            views.push_back(dumped(step_dump(name, i)));
        return views;
    }

    static std::unique_ptr<LumaroSandbox> sandbox_;
    static std::vector<RunOutcome> outcomes_;
    static std::vector<std::vector<Json::Value>> logs_;
    static std::vector<long long> savedAfter_;
};

std::unique_ptr<LumaroSandbox> RouletteVisit::sandbox_;
std::vector<RunOutcome> RouletteVisit::outcomes_;
std::vector<std::vector<Json::Value>> RouletteVisit::logs_;
std::vector<long long> RouletteVisit::savedAfter_;

TEST_F(RouletteVisit, OpensOnTheClassPopupAndTakesDraggedChipsOntoTheirSpots) {
    const View entered = dumped("a_entered.json");
    EXPECT_EQ(entered.state, 1);
    EXPECT_EQ(entered.popup, 1);
    EXPECT_EQ(entered.result, -1);
    EXPECT_EQ(dumped("a_betting.json").state, 11);
    const View staked = dumped("a_staked.json");
    ASSERT_GT(staked.bets[kRed], 0);
    ASSERT_GT(staked.bets[kStraight13], 0);
    EXPECT_EQ(staked.total, staked.bets[kRed] + staked.bets[kStraight13]);
    EXPECT_EQ(staked.balance, kStartBalance - staked.total);
}

TEST_F(RouletteVisit, TheBallStopsInTheDrawnPocketAndTheSettlementIsCreditedAndSaved) {
    const View staked = dumped("a_staked.json");
    const std::vector<View> steps = run("a", kSpinSteps);
    const View* stopped = nullptr;
    for (const View& v : steps)
        if (!stopped && v.ballPhase == 5)
            stopped = &v;
    ASSERT_NE(stopped, nullptr) << "the ball never stopped";
    EXPECT_EQ(stopped->state, 12);
    EXPECT_EQ(stopped->ballPocket, stopped->result);
    const View& end = steps.back();
    ASSERT_EQ(end.state, 11) << "the next spin's betting should have begun";
    const long long settled = kStartBalance - staked.total + returned(staked, end.number);
    EXPECT_EQ(end.balance, settled) << "drawn " << end.number;
    EXPECT_EQ(savedAfter_[0], settled);
    const std::vector<long long> reported = reported_balances(logs_[0]);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), settled);
}

TEST_F(RouletteVisit, AutoModeRepeatsTheStakesForTwoSpinsUntilSwitchedOff) {
    const View staked = dumped("b_staked.json");
    const std::vector<View> steps = run("b", kAutoSteps);
    int spins = 0;
    int lastState = 11;
    std::vector<long long> repeated;
    for (int i = 0; i < kAutoOffStep; ++i) {
        const View& v = steps[static_cast<std::size_t>(i)];
        EXPECT_TRUE(v.autoMode) << "step " << i;
        if (v.state == 12 && lastState != 12) {
            ++spins;
            repeated.push_back(v.bets[kRed]);
        }
        lastState = v.state;
    }
    // The hand spin and the two automatic ones, each with the same stake on red.
    EXPECT_EQ(spins, 3);
    for (long long stake : repeated)
        EXPECT_EQ(stake, staked.bets[kRed]);
    ASSERT_EQ(steps[kAutoOffStep - 1].state, 12) << "auto is switched off during the second automatic spin";
    for (int i = kAutoOffStep; i < kDropStep; ++i) {
        const View& v = steps[static_cast<std::size_t>(i)];
        EXPECT_FALSE(v.autoMode) << "step " << i;
        if (v.state == 11) {
            EXPECT_EQ(v.total, 0) << "step " << i << ": nothing is repeated once auto is off";
        }
    }
    EXPECT_EQ(steps[kDropStep - 1].state, 11);
}

TEST_F(RouletteVisit, LeavingDuringBettingRefundsTheStakeOnTheBoardAndSavesIt) {
    const std::vector<View> steps = run("b", kAutoSteps);
    const View& beforeDrop = steps[kDropStep - 1];
    const View& staked = steps[kLeaveStep - 1];
    ASSERT_EQ(staked.state, 11);
    ASSERT_GT(staked.bets[kRed], 0);
    EXPECT_EQ(staked.balance, beforeDrop.balance - staked.total);
    EXPECT_EQ(steps[kLeaveStep].popup, 3);
    const Json::Value left = sandbox_->json("b_left.json");
    EXPECT_EQ(left["scene"].asString(), "SelectLayer");
    EXPECT_EQ(left["ex_lMyMoney"].asInt64(), beforeDrop.balance);
    EXPECT_EQ(savedAfter_[1], beforeDrop.balance);
    EXPECT_EQ(reported_balances(logs_[1]).back(), beforeDrop.balance);
}

TEST_F(RouletteVisit, TopGradeStraightAtTheTableMaximumLeavesFourAndAHalfBillion) {
    const View staked = dumped("c_staked.json");
    ASSERT_EQ(staked.bets[kStraight10], 100000000);
    EXPECT_EQ(staked.balance, 900000000);
    const View end = run("c", kSpinSteps).back(); // a copy: the list of views is a temporary
    ASSERT_EQ(end.number, "10") << "this run's clock draws 10";
    EXPECT_EQ(end.state, 11);
    EXPECT_EQ(end.balance, 4500000000LL);
    EXPECT_EQ(savedAfter_[2], 4500000000LL);
    EXPECT_EQ(reported_balances(logs_[2]).back(), 4500000000LL);
}

} // namespace
