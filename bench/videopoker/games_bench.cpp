#include "videopoker/rules/auto_play.h"
#include "videopoker/rules/draw_odds.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// Whole games of the rules half at an instant view, by the random automatic user (bets, extra hands, holds,
// popups, leaving); a visit that ends gives way to a fresh one.
void BM_Games(benchmark::State& state) {
    std::mt19937 choices(1);
    int visit = 0;
    auto run = std::make_unique<VideoPokerAutoPlay>(choices, 1000000, 1600000000);
    std::int64_t games = 0;
    for (auto _ : state) {
        const std::int64_t before = run->games();
        while (run->games() == before) {
            if (!run->step() || run->left()) {
                games += run->games();
                run = std::make_unique<VideoPokerAutoPlay>(choices, 1000000, 1600000000 + ++visit);
                break;
            }
        }
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    (void)games;
}
BENCHMARK(BM_Games);

// The exact return: the tables of every five-card hand, then every deal's 32 holds.
void BM_ExactReturn(benchmark::State& state) {
    for (auto _ : state) {
        const DrawOdds odds;
        benchmark::DoNotOptimize(odds.exact_return(kMachinePayTable).main);
    }
}
BENCHMARK(BM_ExactReturn)->Unit(benchmark::kMillisecond)->Iterations(3);

// The 32 holds of one deal, ranked.
void BM_RankHolds(benchmark::State& state) {
    const DrawOdds odds;
    std::int8_t hand[5];
    parse_hand("AS KS QS JS 2D", hand);
    for (auto _ : state)
        benchmark::DoNotOptimize(odds.rank_holds(hand, kMachinePayTable));
}
BENCHMARK(BM_RankHolds);

} // namespace
