// The exact walk over all 4,913 stops for one set of staked lines, as lumaro-sim slot --exact runs it ten times.

#include "slot/rules/slot_return.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExactReturn(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(slot_exact_return(lines, 1).returned);
    state.counters["stops/s"] =
        benchmark::Counter(4913.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExactReturn)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
