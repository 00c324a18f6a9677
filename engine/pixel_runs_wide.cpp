// The blending loops on 256-bit registers; this file alone is compiled for machines that have them, and
// its code runs only where the processor says so.
#if defined(__AVX2__)

#include "engine/types.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <immintrin.h>

namespace eng::pixel_runs::wide {

namespace {

#include "engine/pixel_run_kernels.h"

} // namespace

int over(std::uint8_t* d, const std::uint8_t* s, int n) {
    return overVectors<Avx2>(d, s, n);
}

int tintOver(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    return tintOverVectors<Avx2>(d, s, n, c);
}

int tintAdd(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    return tintAddVectors<Avx2>(d, s, n, c);
}

int fillOver(std::uint8_t* d, int n, Color4B c) {
    return fillOverVectors<Avx2>(d, n, c);
}

} // namespace eng::pixel_runs::wide

#endif
