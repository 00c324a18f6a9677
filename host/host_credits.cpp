#include "host/host_credits.h"

#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <deque>
#include <mutex>
#include <utility>

namespace {

struct Credit {
    HostCredit kind;
    int chips;
};

// Guards the background flag and the waiting credits, and is held while a credit is applied off the frame
// thread, so that the frames cannot start again in the middle of one. Recursive: the host may call back from
// inside the report of the balance (doMyMoney) on the same thread.
std::recursive_mutex g_creditLock;
bool g_inBackground = false;
std::deque<Credit> g_waiting;

void apply(const Credit& credit) {
    switch (credit.kind) {
        case HostCredit::Charge:
            ex_cCharge = 1;
            break;
        case HostCredit::Reward:
            ex_nRewardMoney = credit.chips;
            break;
        case HostCredit::RewardAd:
            ex_nRewardAdMoney = credit.chips;
            break;
    }
    // A purchase takes any amount (a revoked one is negative and stops at zero); rewards credit only gains.
    if (credit.kind == HostCredit::Charge || credit.chips > 0) {
        change_money(credit.chips);
        moneyInfoWrite();
    }
}

// Frame thread: applies the credits that are waiting, in the order they came.
void applyWaiting() {
    for (;;) {
        Credit credit{};
        {
            std::lock_guard<std::recursive_mutex> lock(g_creditLock);
            if (g_waiting.empty())
                return;
            credit = g_waiting.front();
            g_waiting.pop_front();
        }
        apply(credit);
    }
}

} // namespace

void host_credit(HostCredit kind, int chips, const std::function<void(std::function<void()>)>& post) {
    std::unique_lock<std::recursive_mutex> lock(g_creditLock);
    if (g_inBackground || !post) {
        apply({kind, chips});
        return;
    }
    g_waiting.push_back({kind, chips});
    lock.unlock();
    post(applyWaiting);
}

namespace {

// The frames have stopped, for the background or for good: what waits is applied, what failed is written
// again, and later credits are applied as they come.
void stopWaitingForFrames() {
    std::lock_guard<std::recursive_mutex> lock(g_creditLock);
    while (!g_waiting.empty()) {
        const Credit credit = g_waiting.front();
        g_waiting.pop_front();
        apply(credit);
    }
    retry_failed_saves();
    g_inBackground = true;
}

} // namespace

void host_credits_enter_background() {
    stopWaitingForFrames();
}

void host_credits_enter_foreground() {
    std::lock_guard<std::recursive_mutex> lock(g_creditLock);
    g_inBackground = false;
}

void host_credits_finish() {
    stopWaitingForFrames();
}
