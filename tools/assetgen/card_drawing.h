#pragma once

#include "tools/assetgen/canvas.h"

namespace assetgen {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// The suit sign as a path, centred on (cx, cy), `size` high.
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);
bool isRedSuit(Suit suit);

// A card face in the box: white card, rank and suit in the top-left and (turned) bottom-right corners,
// pips for ace to ten, a framed court letter for jack, queen and king. rank: 0 ace ... 12 king.
void drawCardFace(const Canvas& canvas, double x, double y, double w, double h, Suit suit, int rank);

// The back of every card: a white border round a dark red field with a gold lattice.
void drawCardBack(const Canvas& canvas, double x, double y, double w, double h);

} // namespace assetgen
