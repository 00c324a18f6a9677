#include "sim_run.h"

#include <gtest/gtest.h>

namespace {

// Over all 4,913 stops one line pays back 1,209 of every 4,913 staked; more lines and doubled lines return
// the same share, since every line is read at evenly drawn strip positions.
TEST(SlotSim, ExactReturnIs1209Of4913ForEveryLineCount) {
    const Json::Value report = run_sim_json("slot --exact");
    const Json::Value& configs = report["exact"];
    ASSERT_EQ(configs.size(), 10u);
    for (const Json::Value& c : configs) {
        const long long units = c["lines"].asInt64() * c["lineBet"].asInt64();
        EXPECT_EQ(c["spins"].asInt64(), 4913);
        EXPECT_EQ(c["staked"].asInt64(), 4913 * units) << c["lines"].asInt();
        EXPECT_EQ(c["returned"].asInt64(), 1209 * units) << c["lines"].asInt();
    }
    const Json::Value& oneLine = configs[0];
    ASSERT_EQ(oneLine["lines"].asInt(), 1);
    EXPECT_EQ(oneLine["winningSpins"].asInt64(), 205);
    EXPECT_EQ(oneLine["symbols"][5]["symbol"].asString(), "crown");
    EXPECT_EQ(oneLine["symbols"][5]["spinsHit"].asInt64(), 2);
    EXPECT_NEAR(report["rows"][0]["return"].asDouble(), 1209.0 / 4913.0, 1e-12);
}

TEST(SlotSim, SoakAccountsForEveryChip) {
    const SimRun run = run_sim("slot --soak 3000 --seed 5");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("every chip accounted for"), std::string::npos) << run.out;
}

} // namespace
