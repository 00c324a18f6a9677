/*
 * Builds the draw odds once on a worker thread and keeps one hand's ranking for lookup by hold
 * mask. Both getters start the build if needed and copy the shared future under the lock. They use
 * the copy after releasing it, so a caller waiting for the build does not hold up one that only
 * polls.
 */
#include "videopoker/rules/hold_advice.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

namespace {

std::mutex g_oddsLock;
std::shared_future<std::shared_ptr<const DrawOdds>> g_odds;

} // namespace

void prepare_draw_odds() {
    std::lock_guard<std::mutex> lock(g_oddsLock);
    if (!g_odds.valid())
        g_odds = std::async(std::launch::async, [] { return std::shared_ptr<const DrawOdds>(new DrawOdds()); }).share();
}

const DrawOdds& shared_draw_odds() {
    prepare_draw_odds();
    std::shared_future<std::shared_ptr<const DrawOdds>> odds;
    {
        std::lock_guard<std::mutex> lock(g_oddsLock);
        odds = g_odds;
    }
    // The reference outlives the local future because g_odds keeps the same result alive.
    return *odds.get();
}

const DrawOdds* ready_draw_odds() {
    prepare_draw_odds();
    std::shared_future<std::shared_ptr<const DrawOdds>> odds;
    {
        std::lock_guard<std::mutex> lock(g_oddsLock);
        odds = g_odds;
    }
    if (odds.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    return odds.get().get();
}

HoldAdvice::HoldAdvice(const DrawOdds& odds, const std::int8_t hand[5], const PayTable& pays) {
    std::copy(hand, hand + 5, hand_);
    const std::vector<DrawOdds::Hold> holds = odds.rank_holds(hand, pays);
    // rank_holds puts the best first; the loop files the values by mask instead.
    best_ = holds.front();
    for (const DrawOdds::Hold& hold : holds)
        value_[hold.mask] = hold.value;
}

bool HoldAdvice::is_for(const std::int8_t hand[5]) const {
    return std::equal(hand, hand + 5, hand_);
}
