/*
 * Sends each blending call to one of two sets of loops that give the same bytes: the wide table,
 * or the narrower loops of the included kernels. One pointer shared by all calls holds the choice,
 * and null means narrower.
 */
#include "engine/pixel_runs.h"

#include "engine/pixel_runs_wide.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::pixel_runs {

namespace {

#include "engine/pixel_run_kernels.h"

// Returned by reference so useWideVectors can replace the pointer; the first call sets it from
// what the processor supports.
const WideLoops*& activeWide() {
    static const WideLoops* loops = wideLoops();
    return loops;
}

} // namespace

// Asks the processor, not the current choice, so it stays true after a switch off.
bool wideVectorsAvailable() {
    return wideLoops() != nullptr;
}

void useWideVectors(bool on) {
    // Without wide registers this stores null even when on is true.
    activeWide() = on ? wideLoops() : nullptr;
}

void over(std::uint8_t* d, const std::uint8_t* s, int n) {
    if (const WideLoops* wide = activeWide()) {
        wide->over(d, s, n);
    } else {
        // From pixel 0: with SSE2 a run of 10 does 8 in registers and 2 by bytes.
        overRest(d, s, 0, n);
    }
}

void tintOver(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    if (const WideLoops* wide = activeWide()) {
        wide->tintOver(d, s, n, c);
    } else {
        tintOverRest(d, s, 0, n, c);
    }
}

void tintAdd(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    if (const WideLoops* wide = activeWide()) {
        wide->tintAdd(d, s, n, c);
    } else {
        tintAddRest(d, s, 0, n, c);
    }
}

void fillOver(std::uint8_t* d, int n, Color4B c) {
    if (const WideLoops* wide = activeWide()) {
        wide->fillOver(d, n, c);
    } else {
        fillOverRest(d, 0, n, c);
    }
}

void tint(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    if (const WideLoops* wide = activeWide()) {
        wide->tint(d, s, n, c);
    } else {
        tintRest(d, s, 0, n, c);
    }
}

void additiveGain(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c) {
    if (const WideLoops* wide = activeWide()) {
        wide->additiveGain(d, s, n, c);
    } else {
        // The gain's alpha byte is 0, so addSaturated leaves the pixel's alpha alone.
        additiveGainRest(d, s, 0, n, c);
    }
}

void addSaturated(std::uint8_t* d, const std::uint8_t* s, int n) {
    if (const WideLoops* wide = activeWide()) {
        wide->addSaturated(d, s, n);
    } else {
        addSaturatedRest(d, s, 0, n);
    }
}

} // namespace eng::pixel_runs
