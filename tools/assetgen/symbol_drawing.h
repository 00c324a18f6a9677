#pragma once

#include "tools/assetgen/canvas.h"

namespace assetgen {

// The slot machine's symbols by id: 1 orange, 2 cherry, 3 bar, 4 blue seven, 5 red seven, 6 crown.
// Each is drawn to fill a box of w x h centred on (cx, cy).
void drawSlotSymbol(const Canvas& canvas, int id, double cx, double cy, double w, double h);

// A double-zero roulette wheel seen from above: 38 pockets, numbers, wooden rim and the centre turret.
void drawRouletteWheel(const Canvas& canvas, double cx, double cy, double r);

} // namespace assetgen
