#pragma once

#include <functional>

// Chips the host credits (a purchase, a reward, a rewarded video). In the foreground a credit waits for the
// frame thread like every other callback and is applied between two frames. But the phone puts the game in
// the background for the purchase sheet and the rewarded video, the frames stop there, and the process may
// end before they start again: so in the background a credit is applied, saved and reported at once, on the
// host's thread. No frame runs then, so nothing on the frame thread sees half of it; the screens show it when
// the frames start again. Each credit is applied exactly once.

enum class HostCredit {
    Charge,   // a purchase: ex_cCharge = 1, balance += chips
    Reward,   // ex_nRewardMoney = chips, credited when above 0
    RewardAd, // ex_nRewardAdMoney = chips, credited when above 0
};

// Applies a credit now or on the frame thread (through `post`, or at once when there is none).
void host_credit(HostCredit kind, int chips, const std::function<void(std::function<void()>)>& post);

// The game goes to the background (frame thread, the frames stopped): the credits still waiting for a frame
// are applied, every save that failed is written again (retry_failed_saves), and later credits are applied
// as they come.
void host_credits_enter_background();
// The frames start again (frame thread, before the first one), or a new frame loop is plugged in
// (host_set_frame_poster): credits wait for the frame thread again.
void host_credits_enter_foreground();
// The game ends (frame thread, the last frame run): the credits still waiting for a frame are applied and
// every save that failed is written again. Credits that come later are applied as they come.
void host_credits_finish();
