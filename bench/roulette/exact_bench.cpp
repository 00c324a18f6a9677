// The exact return of every kind of spot, as lumaro-sim roulette --exact computes it: the 38 pockets enumerated
// for each of the 154 spots over the board's own spot table.

#include "roulette/rules/roulette_math.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExactReturns(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(kind_returns());
}
BENCHMARK(BM_ExactReturns)->Unit(benchmark::kMicrosecond);

} // namespace
