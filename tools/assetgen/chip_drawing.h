#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint.h"

#include <string>
#include <vector>

namespace assetgen {

struct ChipColors {
    Color body;
    Color insert; // the edge spots and the inner ring
    Color ink;    // the value on the inlay
};

struct Denomination {
    long long value;
    std::string name; // as the frame names spell it: "500", "1K", "100M", "1B"
    ChipColors colors;
};

// The seventeen chip values of the game, smallest first, each with its own colour.
const std::vector<Denomination>& chipDenominations();
const Denomination& denominationOf(long long value);

// A chip seen from straight above: rim with edge spots, inner ring, inlay with the value.
void drawChipTop(const Canvas& canvas, double cx, double cy, double r, const ChipColors& colors,
                 const std::string& label);

// A chip lying flat, seen from the front at an angle: the elliptic face (centre cx, cy; radii rx, ry) and
// `thickness` of striped edge below it.
void drawChipLying(const Canvas& canvas, double cx, double cy, double rx, double ry, double thickness,
                   const ChipColors& colors, const std::string& label);

} // namespace assetgen
