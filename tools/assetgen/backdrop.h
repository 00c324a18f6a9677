#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint.h"

#include <cstdint>

namespace assetgen {

// The casino hall behind the lobby screens: a deep coloured glow, fan rays, blurred lights and a pattern of
// fine diamonds. `glow` is the colour at the light's centre, `edge` the colour at the corners.
void drawCasinoBackdrop(const Canvas& canvas, Color glow, Color edge, std::uint32_t seed);

// Small light bulbs along a rounded rectangle, every `spacing` points: the marquee look.
void drawBulbs(const Canvas& canvas, double x, double y, double w, double h, double spacing, double radius, bool lit);

// Light bulbs evenly round a circle; lit ones glow and only every other one is lit, unlit ones are dull.
void drawBulbsOnRing(const Canvas& canvas, double cx, double cy, double radius, int count, bool lit);

// A soft sparkle: a four-point star with a glow, `size` across.
void drawSparkle(const Canvas& canvas, double cx, double cy, double size, Color color);

} // namespace assetgen
