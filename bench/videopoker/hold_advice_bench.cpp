#include "videopoker/rules/hold_advice.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

// Random deals, the same ones every run.
std::vector<std::array<std::int8_t, 5>> deals(int count) {
    std::mt19937 rng(7);
    std::vector<std::array<std::int8_t, 5>> out;
    std::array<std::int8_t, 52> deck;
    for (int c = 0; c < 52; ++c)
        deck[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c);
    for (int i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), rng);
        out.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return out;
}

// The coach's hint for a fresh deal: the 32 holds ranked by exact expected pay, once the tables are built.
void BM_HoldAdviceOfADeal(benchmark::State& state) {
    const DrawOdds& odds = shared_draw_odds();
    const std::vector<std::array<std::int8_t, 5>> hands = deals(1024);
    std::size_t next = 0;
    for (auto _ : state) {
        const HoldAdvice advice(odds, hands[next].data());
        benchmark::DoNotOptimize(advice.best_return());
        next = (next + 1) % hands.size();
    }
}
BENCHMARK(BM_HoldAdviceOfADeal)->Unit(benchmark::kMicrosecond);

// The tables the hint reads, built once per process (on a worker thread, while the player bets).
void BM_DrawOddsTables(benchmark::State& state) {
    for (auto _ : state) {
        const DrawOdds odds;
        benchmark::DoNotOptimize(&odds);
    }
}
BENCHMARK(BM_DrawOddsTables)->Unit(benchmark::kMillisecond);

} // namespace
