#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/font_faces.h"
#include "tools/assetgen/paint.h"

#include <optional>
#include <string>

namespace assetgen {

struct TextStyle {
    Face face = Face::Bold;
    double size = 20;
    Color fill = hex(0xffffff);
    std::optional<Color> fillBottom; // a vertical gradient from `fill` at the top of the letters
    bool goldFill = false;           // the gold gradient instead of `fill`
    Color outline = {0, 0, 0, 0};
    double outlineWidth = 0;
    Color shadow = {0, 0, 0, 0};
    double shadowBlur = 2;
    double shadowDy = 1.5;
    double maxWidth = 0; // when set, the size shrinks until the text fits
    double letterSpacing = 0;
};

struct TextBox {
    double width = 0;
    double height = 0; // of the inked letters
};

// Measures the inked box of the text in this style (after any shrinking to maxWidth).
TextBox measureText(const std::string& utf8, const TextStyle& style);

// Draws the text with its inked box centred on (cx, cy).
void drawText(const Canvas& canvas, const std::string& utf8, double cx, double cy, const TextStyle& style);
// Draws the text with its inked box starting at x and centred on cy.
void drawTextFrom(const Canvas& canvas, const std::string& utf8, double x, double cy, const TextStyle& style);

// Draws the text along a circle of the given radius around (cx, cy), letters upright towards the centre,
// centred on the point straight below the centre (a smile-shaped line of print).
void drawTextOnArc(const Canvas& canvas, const std::string& utf8, double cx, double cy, double radius,
                   const TextStyle& style);

} // namespace assetgen
