#include "engine/pixel_runs.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::pixel_runs {

#if defined(LUMARO_WIDE_RUNS)
// In pixel_runs_wide.cpp, compiled for machines with 256-bit registers: each does the largest whole
// number of eight-pixel registers and returns how many pixels that was.
namespace wide {
int over(std::uint8_t* d, const std::uint8_t* s, int n);
int tintOver(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c);
int tintAdd(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c);
int fillOver(std::uint8_t* d, int n, Color4B c);
} // namespace wide
#endif

namespace {

#include "engine/pixel_run_kernels.h"

bool& wideOn() {
    static bool on = wideVectorsAvailable();
    return on;
}

} // namespace

bool wideVectorsAvailable() {
#if defined(LUMARO_WIDE_RUNS)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void useWideVectors(bool on) {
    wideOn() = on && wideVectorsAvailable();
}

void over(std::uint8_t* d, const std::uint8_t* s, int n) {
    int done = 0;
#if defined(LUMARO_WIDE_RUNS)
    if (wideOn()) {
        done = wide::over(d, s, n);
    }
#endif
#if defined(__SSE2__)
    done += overVectors<Sse2>(d + done * 4, s + done * 4, n - done);
#endif
    overTail(d, s, done, n);
}

void tintOver(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    int done = 0;
#if defined(LUMARO_WIDE_RUNS)
    if (wideOn()) {
        done = wide::tintOver(d, s, n, c);
    }
#endif
#if defined(__SSE2__)
    done += tintOverVectors<Sse2>(d + done * 4, s + done * 4, n - done, c);
#endif
    tintOverTail(d, s, done, n, c);
}

void tintAdd(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    int done = 0;
#if defined(LUMARO_WIDE_RUNS)
    if (wideOn()) {
        done = wide::tintAdd(d, s, n, c);
    }
#endif
#if defined(__SSE2__)
    done += tintAddVectors<Sse2>(d + done * 4, s + done * 4, n - done, c);
#endif
    tintAddTail(d, s, done, n, c);
}

void fillOver(std::uint8_t* d, int n, Color4B c) {
    int done = 0;
#if defined(LUMARO_WIDE_RUNS)
    if (wideOn()) {
        done = wide::fillOver(d, n, c);
    }
#endif
#if defined(__SSE2__)
    done += fillOverVectors<Sse2>(d + done * 4, n - done, c);
#endif
    fillOverTail(d, done, n, c);
}

} // namespace eng::pixel_runs
