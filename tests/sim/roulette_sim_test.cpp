/*
 * Runs the simulator's roulette mode and checks the arithmetic it reports: the exact figures for
 * the kinds of spot and the chip count of a soak run.
 */
#include "sim_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every kind of spot returns 36 of 38 units; the five numbers 35.
TEST(RouletteSim, ExactReturnOfEveryKindOfSpot) {
    const Json::Value report = run_sim_json("roulette --exact");
    EXPECT_EQ(report["pockets"].asInt(), 38);
    ASSERT_EQ(report["rows"].size(), 10u);
    int spots = 0;
    for (const Json::Value& row : report["rows"]) {
        const std::string name = row["spot"].asString();
        const double expected = name == "five numbers" ? 3.0 / 38 : 2.0 / 38;
        EXPECT_NEAR(row["house edge"].asDouble(), expected, 1e-12) << name;
        // Pays leaves out the returned stake, hence the + 1: five numbers win on 5 pockets at 6 to
        // 1, and 5 * 7 = 35.
        EXPECT_EQ(row["pockets won"].asInt() * (row["pays"].asInt() + 1), row["returns of 38"].asInt()) << name;
        spots += row["spots"].asInt();
    }
    EXPECT_EQ(spots, 154);
}

TEST(RouletteSim, SoakAccountsForEveryChip) {
    const SimRun soak = run_sim("roulette --soak 2000 --seed 3");
    EXPECT_EQ(soak.status, 0) << soak.out;
    EXPECT_NE(soak.out.find("every chip accounted for"), std::string::npos) << soak.out;
    // A run of zero rounds must end in a nonzero status.
    EXPECT_NE(run_sim("roulette --soak 0").status, 0);
}

} // namespace
