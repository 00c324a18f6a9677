// Purchases and rewarded videos come while the game is in the background (the purchase sheet and the video
// put it there), and the process may end before it returns: played through the lumaro program at the slot
// machine with lines staked.

#include "table_visit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#if LUMARO_HAS_SLOT
constexpr bool kHasSlot = true;
#else
constexpr bool kHasSlot = false;
#endif

// Into the machine, its class popup confirmed, two lines staked at 5,000 each.
std::string stakedAtTheSlot() {
    return from_title_to("tap 320 243", "SlotmachineLayer", "1.5", "1") +
           "tap 315 182\nwait 0.5\ntap 82 116\ntap 82 116\nwait 0.1\ndump staked.json\n";
}

class BackgroundCredit : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kHasSlot)
            GTEST_SKIP() << "the slot machine is not in this build";
        sandbox.writeSave("lumaroTime.dat", time_file("1223"));
    }
    LumaroSandbox sandbox;
};

TEST_F(BackgroundCredit, ACreditInTheBackgroundIsSavedEvenIfTheGameNeverReturns) {
    const RunOutcome outcome = sandbox.run(stakedAtTheSlot() + "background\nhost setCharge 50000\n"
                                                               "host setRewardAd 700\nwait 2\nquit\n",
                                           starting_at("2026-12-23T10:10:05"));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_EQ(sandbox.json("staked.json")["heldStakes"].asInt64(), 10000);
    EXPECT_EQ(sandbox.saveBytes("lumaroMoney.dat"), money_file(150700)) << "the held stakes are still the player's";
    const std::vector<long long> reported = reported_balances(sandbox.hostLog());
    ASSERT_GE(reported.size(), 2u);
    EXPECT_EQ(reported[reported.size() - 2], 150000);
    EXPECT_EQ(reported.back(), 150700);
}

TEST_F(BackgroundCredit, BackInTheForegroundTheTableHasTheCreditOnce) {
    const RunOutcome outcome = sandbox.run(stakedAtTheSlot() + "background\nhost setCharge 50000\n"
                                                               "host setRewardAd 700\nwait 2\nforeground\n"
                                                               "wait 1\ndump back.json\nscreenshot back.png\n",
                                           starting_at("2026-12-23T10:10:05"));
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const Json::Value back = sandbox.json("back.json");
    EXPECT_EQ(back["scene"].asString(), "SlotmachineLayer");
    EXPECT_EQ(back["ex_lMyMoney"].asInt64(), 140700);
    EXPECT_EQ(back["heldStakes"].asInt64(), 10000);
    EXPECT_EQ(sandbox.saveBytes("lumaroMoney.dat"), money_file(150700));
    EXPECT_EQ(reported_balances(sandbox.hostLog()).back(), 150700);
}

} // namespace
