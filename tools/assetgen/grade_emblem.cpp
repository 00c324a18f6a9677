/*
 * Maps a grade number to its letter and colour, and paints the emblem from them in layers, back to
 * front. A shadow comes first, then a gold shield, a smaller coloured shield that leaves the gold
 * visible as a rim, a gloss and finally the letter. One path helper builds the shadow, rim, face
 * and gloss clip, so their outlines keep the same proportions.
 */
#include "tools/assetgen/grade_emblem.h"

#include "tools/assetgen/text.h"

#include <array>
#include <cmath>
#include <numbers>

namespace assetgen {

const std::string& gradeLetter(int grade) {
    static const std::array<std::string, gradeCount> letters = {"D", "C", "B", "A", "S", "SS"};
    // at() checks the range: grade 6 throws std::out_of_range, and so does -1, which the cast
    // turns into a huge index.
    return letters.at(static_cast<std::size_t>(grade));
}

Color gradeColor(int grade) {
    static const std::array<Color, gradeCount> colors = {hex(0xb06a32), hex(0x8d99a8), hex(0x2e9e4a),
                                                         hex(0x2f6fd6), hex(0x8a3fd1), hex(0xd42a2a)};
    return colors.at(static_cast<std::size_t>(grade));
}

namespace {

// A shield: flat top with rounded shoulders, sides curving to a point at the bottom.
void shieldPath(cairo_t* cr, double cx, double cy, double w, double h) {
    const double top = cy - h / 2;
    const double bottom = cy + h / 2;
    const double l = cx - w / 2;
    const double r = cx + w / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l + w * 0.12, top);
    cairo_line_to(cr, r - w * 0.12, top);
    cairo_curve_to(cr, r - w * 0.04, top, r, top + h * 0.04, r, top + h * 0.12);
    cairo_curve_to(cr, r, top + h * 0.55, cx + w * 0.2, bottom - h * 0.1, cx, bottom);
    cairo_curve_to(cr, cx - w * 0.2, bottom - h * 0.1, l, top + h * 0.55, l, top + h * 0.12);
    cairo_curve_to(cr, l, top + h * 0.04, l + w * 0.04, top, l + w * 0.12, top);
    cairo_close_path(cr);
}

} // namespace

void drawGradeEmblem(const Canvas& canvas, double cx, double cy, double size, int grade) {
    cairo_t* cr = canvas.cr();
    const double w = size * 0.86;
    const double h = size;
    dropShadow(
        canvas,
        [&](cairo_t* m) {
            // The same path and size as the gold shield below, so the shadow follows its outline.
            shieldPath(m, cx, cy, w, h);
            cairo_fill(m);
        },
        size * 0.05, 0, size * 0.03, hex(0x000000, 0.6));
    shieldPath(cr, cx, cy, w, h);
    goldGradient(cy - h / 2, cy + h / 2).set(cr);
    cairo_fill(cr);
    const double rim = size * 0.07;
    const Color c = gradeColor(grade);
    // For size 100 the rim is 7, so the face is 72 wide and 83.9 high inside a shield of 86 by
    // 100. Its centre sits 1.05 lower, which leaves gold 7 wide at the sides and bottom and 9.1 at
    // the top.
    shieldPath(cr, cx, cy + rim * 0.15, w - 2 * rim, h - 2.3 * rim);
    Pattern::linear(0, cy - h / 2, 0, cy + h / 2, {{0, lighter(c, 0.45)}, {0.55, c}, {1, darker(c, 0.5)}}).set(cr);
    cairo_fill(cr);
    // Gloss over the upper part.
    {
        SavedState saved(cr);
        // The ellipse is centred above the face's top edge, so without this clip the gloss would
        // spill over the gold rim.
        shieldPath(cr, cx, cy + rim * 0.15, w - 2 * rim, h - 2.3 * rim);
        cairo_clip(cr);
        ellipsePath(cr, cx, cy - h * 0.42, w * 0.55, h * 0.36);
        Pattern::linear(0, cy - h * 0.7, 0, cy - h * 0.1, {{0, hex(0xffffff, 0.55)}, {1, hex(0xffffff, 0)}}).set(cr);
        cairo_fill(cr);
    }
    TextStyle letter;
    letter.face = Face::Bold;
    // "SS" needs room for two letters: at size 100 it is set at 42 instead of 54, with the letters
    // drawn 3 closer together.
    letter.size = grade == 5 ? size * 0.42 : size * 0.54;
    letter.goldFill = true;
    letter.outline = hex(0x2a1a00);
    // Below a size of about 33 the 3% outline would be thinner than 1, so it stays at 1.
    letter.outlineWidth = std::max(1.0, size * 0.03);
    letter.shadow = hex(0x000000, 0.7);
    letter.shadowBlur = size * 0.03;
    letter.shadowDy = size * 0.02;
    letter.letterSpacing = grade == 5 ? -size * 0.03 : 0;
    drawText(canvas, gradeLetter(grade), cx, cy - h * 0.03, letter);
}

} // namespace assetgen
