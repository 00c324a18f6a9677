#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint.h"

namespace assetgen {

// The body of a game machine filling the canvas: a lacquered cabinet in `body` colour with a gold trim and
// a row of bulbs sockets round its edge.
void drawCabinet(const Canvas& canvas, Color body);

// The cabinet's bulbs, every other one lit; `phase` 0 or 1 picks which half. Same size as the cabinet, so
// the lights lie exactly on it.
void drawCabinetLights(const Canvas& canvas, int phase);

} // namespace assetgen
