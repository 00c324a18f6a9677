#pragma once

#include <string>

// The text of the short message popup that announces a reward the host reported: the amount with
// thousands separators, or "No Reward." when the host reported a negative amount (nothing was credited).
std::string rewardMessageText(long long amount);
