/*
 * Pins the reward text: amounts get thousands separators, while a negative one gives a fixed
 * sentence without its size.
 */
#include "frame/reward_message.h"

#include <gtest/gtest.h>

namespace {

TEST(RewardMessage, AnnouncesTheAmountWithSeparatorsOrNoRewardWhenNegative) {
    EXPECT_EQ(rewardMessageText(50000), "Reward: 50,000");
    EXPECT_EQ(rewardMessageText(1234567), "Reward: 1,234,567");
    EXPECT_EQ(rewardMessageText(-1), "No Reward.");
    EXPECT_EQ(rewardMessageText(-50000), "No Reward.");
}

} // namespace
