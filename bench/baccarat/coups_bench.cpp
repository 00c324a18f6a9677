#include "baccarat/rules/baccarat_odds.h"
#include "baccarat/rules/baccarat_simulation.h"

#include <benchmark/benchmark.h>

namespace {

// Whole coups of the rules half at an instant view: betting turns, the deal, settlement, history, reshuffles.
void BM_Coups(benchmark::State& state) {
    BaccaratSimulation::Settings settings;
    settings.user = state.range(0) == 0 ? BaccaratSimulation::User::Steady : BaccaratSimulation::User::Random;
    BaccaratSimulation simulation(settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(simulation.play_coup());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Coups)->Arg(0)->Arg(1);

// The exact odds of a full six-deck shoe.
void BM_ExactOdds(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(exact_baccarat_odds(6));
}
BENCHMARK(BM_ExactOdds)->Unit(benchmark::kMillisecond);

} // namespace
