#include "sim_run.h"

#include <gtest/gtest.h>

namespace {

// The user on basic strategy at six decks, dealer standing on soft 17, doubles after splits and no surrender
// gives the house about half a percent; a table with a wrong column or row gives it several percent.
TEST(BlackjackSim, BasicStrategyKeepsTheHouseEdgeNearHalfAPercent) {
    const Json::Value report = run_sim_json("blackjack --games 100000 --seed 11");
    ASSERT_EQ(report["rows"].size(), 2u);
    const Json::Value& user = report["rows"][0];
    EXPECT_EQ(user["hands"].asInt64(), 100000);
    EXPECT_GT(user["house edge"].asDouble(), -0.01);
    EXPECT_LT(user["house edge"].asDouble(), 0.015);
    // The computer players hit 16 one time in three, never double 9 or 10 and split at random: they lose more.
    EXPECT_GT(report["rows"][1]["house edge"].asDouble(), user["house edge"].asDouble() + 0.02);
}

TEST(BlackjackSim, SoakAccountsForEveryChip) {
    const SimRun run = run_sim("blackjack --soak 3000 --seed 5");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("every chip accounted for"), std::string::npos) << run.out;
}

TEST(BlackjackSim, StrategyTableShowsEveryHand) {
    const SimRun run = run_sim("blackjack --strategy");
    EXPECT_EQ(run.status, 0);
    for (const char* row :
         {"hard 11     D D D D D D D D D H", "soft 18     S X X X X S S H H H", "8,8         P P P P P P P P P P"})
        EXPECT_NE(run.out.find(row), std::string::npos) << row << "\n" << run.out;
}

} // namespace
