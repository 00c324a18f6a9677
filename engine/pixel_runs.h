#pragma once

#include "engine/types.h"

#include <cstdint>

// The rasteriser's blending of runs of pixels (RGBA8, R first in memory), each rounded exactly as
// x y / 255 to the nearest: the same pixels on every machine, whichever vector registers it has.
namespace eng::pixel_runs {

// Straight-alpha "over" of n texels s on n pixels d: colour s a + d (1 - a), alpha a + da (1 - a).
void over(std::uint8_t* d, const std::uint8_t* s, int n);
// The same after tinting each texel by c.
void tintOver(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c);
// Each colour byte gains the tinted texel's colour x alpha, up to 255; the pixel's alpha stays.
void tintAdd(std::uint8_t* d, const std::uint8_t* s, int n, Color4B c);
// A constant colour of alpha c.a over n pixels.
void fillOver(std::uint8_t* d, int n, Color4B c);

// The two halves of tintOver and tintAdd, for texels that are used for several rows of pixels: tint(t, s)
// then over(d, t) is tintOver(d, s); additiveGain(g, s) then addSaturated(d, g) is tintAdd(d, s). The
// output may be the input.
void tint(std::uint8_t* out, const std::uint8_t* s, int n, Color4B c);
void additiveGain(std::uint8_t* out, const std::uint8_t* s, int n, Color4B c);
// Each byte of d gains the byte of s, up to 255.
void addSaturated(std::uint8_t* d, const std::uint8_t* s, int n);

// 256-bit vector registers are used where the machine has them; tests switch them off to check that the
// narrower ones give the same pixels.
bool wideVectorsAvailable();
void useWideVectors(bool on);

} // namespace eng::pixel_runs
