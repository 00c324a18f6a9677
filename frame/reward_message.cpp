/*
 * Words a reward for the popup; zero still reads as a reward.
 */
#include "frame/reward_message.h"

#include "frame/comma_number.h"

std::string rewardMessageText(long long amount) {
    if (amount < 0)
        return "No Reward.";
    return "Reward: " + commaNumber(amount);
}
