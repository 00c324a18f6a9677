#include "sim_run.h"

#include <gtest/gtest.h>

namespace {

// The published six-deck figures, from the table's own drawing rules over every draw of a full shoe.
TEST(BaccaratSim, ExactChancesMatchThePublishedSixDeckFigures) {
    const Json::Value report = run_sim_json("baccarat --exact");
    const Json::Value& exact = report["exact"];
    ASSERT_EQ(exact.size(), 3u);
    EXPECT_EQ(exact[0]["zone"].asString(), "Player");
    EXPECT_NEAR(100 * exact[0]["chance"].asDouble(), 44.6279, 0.00005);
    EXPECT_NEAR(100 * exact[1]["chance"].asDouble(), 45.8653, 0.00005);
    EXPECT_NEAR(100 * exact[2]["chance"].asDouble(), 9.5069, 0.00005);
    EXPECT_EQ(exact[0]["draws"].asInt64() + exact[1]["draws"].asInt64() + exact[2]["draws"].asInt64(),
              report["total"].asInt64());
    EXPECT_NEAR(100 * exact[1]["return"].asDouble(), 98.9442, 0.0005); // Banker: 1.0558% to the house
    EXPECT_NEAR(100 * exact[0]["return"].asDouble(), 98.7626, 0.0005);
    EXPECT_NEAR(100 * exact[2]["return"].asDouble(), 85.5618, 0.0005);
}

// Whole shoes through the table's cycle: each shoe ends at the cut, after 42 or so coups of about 4.9 cards.
TEST(BaccaratSim, CoupsDealWholeShoesToTheCut) {
    const Json::Value report = run_sim_json("baccarat --coups 3000 --seed 2");
    EXPECT_EQ(report["coups"].asInt64(), 3000);
    const double perShoe = report["coupsPerShoe"].asDouble();
    EXPECT_GT(perShoe, 40);
    EXPECT_LT(perShoe, 45);
    EXPECT_NEAR(report["cardsPerCoup"].asDouble(), 4.94, 0.05);
    double shares = 0;
    for (int row = 0; row < 3; ++row)
        shares += report["rows"][row]["share"].asDouble();
    EXPECT_NEAR(shares, 1.0, 1e-9);
}

TEST(BaccaratSim, SoakAccountsForEveryChip) {
    const SimRun run = run_sim("baccarat --soak 3000 --seed 5");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("every chip accounted for"), std::string::npos) << run.out;
}

} // namespace
