// The blending loops on 256-bit registers: this file alone is compiled for processors that have them (on
// x86), and its loops are handed out only where the processor says it has them.
#include "engine/pixel_runs_wide.h"

#include <algorithm>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>

namespace eng::pixel_runs {

namespace {

#include "engine/pixel_run_kernels.h"

void wideOver(std::uint8_t* d, const std::uint8_t* s, int n) {
    overRest(d, s, overVectors<Avx2>(d, s, n), n);
}

void wideTintOver(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    tintOverRest(d, s, tintOverVectors<Avx2>(d, s, n, c), n, c);
}

void wideTintAdd(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    tintAddRest(d, s, tintAddVectors<Avx2>(d, s, n, c), n, c);
}

void wideFillOver(std::uint8_t* d, int n, Color4B c) {
    fillOverRest(d, fillOverVectors<Avx2>(d, n, c), n, c);
}

void wideTint(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    tintRest(d, s, tintVectors<Avx2>(d, s, n, c), n, c);
}

void wideAdditiveGain(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    additiveGainRest(d, s, additiveGainVectors<Avx2>(d, s, n, c), n, c);
}

void wideAddSaturated(std::uint8_t* d, const std::uint8_t* s, int n) {
    addSaturatedRest(d, s, addSaturatedVectors<Avx2>(d, s, n), n);
}

} // namespace

const WideLoops* wideLoops() {
    static const WideLoops loops{wideOver, wideTintOver,     wideTintAdd,     wideFillOver,
                                 wideTint, wideAdditiveGain, wideAddSaturated};
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? &loops : nullptr;
}

} // namespace eng::pixel_runs

#else

const eng::pixel_runs::WideLoops* eng::pixel_runs::wideLoops() {
    return nullptr;
}

#endif
