// The blending runs on one frame row of 480 pixels, with and without the widest vector registers: texels
// of every alpha (the arithmetic everywhere) and a picture's usual mix (mostly opaque, transparent edges).

#include "engine/pixel_runs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int Row = 480;

std::vector<std::uint8_t> texels(bool mixed) {
    std::vector<std::uint8_t> t(Row * 4);
    for (int i = 0; i < Row; ++i) {
        t[i * 4 + 0] = std::uint8_t(i * 7), t[i * 4 + 1] = std::uint8_t(i * 3), t[i * 4 + 2] = std::uint8_t(i);
        // Unmixed alphas step by 11 modulo 256, and as 11 is odd, 480 pixels cover all 256 values.
        // Mixed rows have alpha 0 for pixels 0 to 39 and 255 for 40 to 440; after that i - 200
        // gives 241 at pixel 441 and wraps to 0 at 456.
        t[i * 4 + 3] = mixed ? std::uint8_t(i < 40 ? 0 : i > 440 ? i - 200 : 255) : std::uint8_t(i * 11);
    }
    return t;
}

void BM_Over(benchmark::State& state) {
    // The switch outlives this call, so the function turns wide vectors back on at its end for
    // whatever runs next.
    eng::pixel_runs::useWideVectors(state.range(0) != 0);
    const std::vector<std::uint8_t> s = texels(state.range(1) != 0);
    // The destination is not refilled between iterations: each pass blends onto the result of the
    // one before.
    std::vector<std::uint8_t> d(Row * 4, 90);
    for (auto _ : state) {
        eng::pixel_runs::over(d.data(), s.data(), Row);
        benchmark::DoNotOptimize(d.data());
    }
    // Items are pixels, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * Row);
    eng::pixel_runs::useWideVectors(true);
}
BENCHMARK(BM_Over)->ArgNames({"wide", "mixed"})->Args({1, 0})->Args({0, 0})->Args({1, 1})->Args({0, 1});

void BM_TintOver(benchmark::State& state) {
    eng::pixel_runs::useWideVectors(state.range(0) != 0);
    const std::vector<std::uint8_t> s = texels(false);
    std::vector<std::uint8_t> d(Row * 4, 90);
    for (auto _ : state) {
        eng::pixel_runs::tintOver(d.data(), s.data(), Row, {200, 180, 255, 230});
        benchmark::DoNotOptimize(d.data());
    }
    state.SetItemsProcessed(state.iterations() * Row);
    eng::pixel_runs::useWideVectors(true);
}
BENCHMARK(BM_TintOver)->ArgName("wide")->Arg(1)->Arg(0);

void BM_FillOver(benchmark::State& state) {
    eng::pixel_runs::useWideVectors(state.range(0) != 0);
    std::vector<std::uint8_t> d(Row * 4, 90);
    for (auto _ : state) {
        eng::pixel_runs::fillOver(d.data(), Row, {0, 0, 0, 150});
        benchmark::DoNotOptimize(d.data());
    }
    state.SetItemsProcessed(state.iterations() * Row);
    eng::pixel_runs::useWideVectors(true);
}
BENCHMARK(BM_FillOver)->ArgName("wide")->Arg(1)->Arg(0);

} // namespace
