#pragma once

#include "engine/types.h"

#include <cstdint>

namespace eng::pixel_runs {

// The whole of each blending run, on 256-bit registers first.
struct WideLoops {
    void (*over)(std::uint8_t* d, const std::uint8_t* s, int n);
    void (*tintOver)(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c);
    void (*tintAdd)(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c);
    void (*fillOver)(std::uint8_t* d, int n, Color4B c);
    void (*tint)(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c);
    void (*additiveGain)(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c);
    void (*addSaturated)(std::uint8_t* d, const std::uint8_t* s, int n);
};

// nullptr where this build or this processor has no 256-bit registers.
const WideLoops* wideLoops();

} // namespace eng::pixel_runs
