/*
 * Checks the simulator's video poker mode: the exact return of a pay table, the ranking of holds
 * for one hand, chip accounting in a soak run and the refusal of malformed arguments.
 */
#include "sim_run.h"

#include <gtest/gtest.h>

namespace {

// The same exact code on 9/6 jacks or better, a pay table of published return, before our own table's figure.
TEST(VideoPokerSim, ExactReturnOfNineSixJacksIsItsPublishedFigure) {
    // The pays are listed from the lowest hand up while the report's rows start at the royal, so
    // the last value, 800, appears in row 0.
    const Json::Value report = run_sim_json("videopoker --exact --pays 0,1,2,3,4,6,9,25,50,800");
    EXPECT_NEAR(report["return"].asDouble(), 0.995439, 0.0000005);
    EXPECT_EQ(report["deals"].asInt64(), 2598960);
    ASSERT_EQ(report["rows"].size(), 11u);
    EXPECT_EQ(report["rows"][0]["hand"].asString(), "ROYAL FLUSH");
    EXPECT_EQ(report["rows"][0]["pays"].asInt(), 800);
}

TEST(VideoPokerSim, HoldsOfFourToARoyalPutTheFourFirst) {
    const Json::Value report = run_sim_json("videopoker --hold \"AS KS QS JS 2D\"");
    ASSERT_EQ(report["rows"].size(), 32u);
    EXPECT_EQ(report["rows"][0]["hold"].asString(), "AS KS QS JS --");
    // Only the 2D is replaced, by one of 52 - 5 = 47 cards; 114 is the summed pay of those 47
    // draws.
    EXPECT_NEAR(report["rows"][0]["expected pay"].asDouble(), 114.0 / 47, 1e-6);
    EXPECT_EQ(report["rows"][0]["draws"].asInt(), 47);
}

TEST(VideoPokerSim, SoakAccountsForEveryChipAndBadCardsAreRefused) {
    const SimRun soak = run_sim("videopoker --soak 3000 --seed 5");
    EXPECT_EQ(soak.status, 0) << soak.out;
    EXPECT_NE(soak.out.find("every chip accounted for"), std::string::npos) << soak.out;
    EXPECT_NE(run_sim("videopoker --hold \"AS KS QS JS\"").status, 0);
    EXPECT_NE(run_sim("videopoker --exact --pays 1,2,3").status, 0);
}

} // namespace
