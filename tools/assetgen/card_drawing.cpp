/*
 * Draws playing cards as vector shapes, sized from the box they are given, so one routine serves
 * any card size. A face is built from the outside in: card, index in two corners, then a middle
 * that depends on the rank, either a court panel, one large sign or a grid of pips. Suit signs on
 * the face go through fillSuit, which places and colours the outline from suitPath. Ranks run from
 * 0 to 12 and index the name table unchecked, so callers must keep to that range.
 */
#include "tools/assetgen/card_drawing.h"

#include "tools/assetgen/paint.h"
#include "tools/assetgen/text.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

const char* const rankNames[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Pip places for two to ten, as (column 0 / 0.5 / 1, row 0..1) of the pip field.
const std::vector<std::pair<double, double>>& pipLayout(int count) {
    // The index is the number of pips, so entry 0 is just a filler; drawCardFace asks for 2 to 10.
    // The table is built once and lives on, which keeps the returned reference valid.
    static const std::array<std::vector<std::pair<double, double>>, 11> layouts = {{
        {},
        {{0.5, 0.5}},
        {{0.5, 0}, {0.5, 1}},
        {{0.5, 0}, {0.5, 0.5}, {0.5, 1}},
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}},
        {{0, 0}, {1, 0}, {0, 1.0 / 3}, {1, 1.0 / 3}, {0.5, 0.5}, {0, 2.0 / 3}, {1, 2.0 / 3}, {0, 1}, {1, 1}},
        {{0, 0},
         {1, 0},
         {0.5, 1.0 / 6},
         {0, 1.0 / 3},
         {1, 1.0 / 3},
         {0, 2.0 / 3},
         {1, 2.0 / 3},
         {0.5, 5.0 / 6},
         {0, 1},
         {1, 1}},
    }};
    return layouts[count];
}

Color suitColor(Suit suit) {
    return isRedSuit(suit) ? hex(0xc8102e) : hex(0x141414);
}

void fillSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, bool upsideDown) {
    SavedState saved(cr);
    // Moving the origin to the sign's centre first makes the half turn happen on the spot;
    // rotating first would swing the sign round the canvas corner.
    cairo_translate(cr, cx, cy);
    if (upsideDown) {
        cairo_rotate(cr, pi);
    }
    suitPath(cr, suit, 0, 0, size);
    setColor(cr, suitColor(suit));
    cairo_fill(cr);
}

// The corner index: rank above a small suit sign, in a column `w` wide starting at the card's corner.
void drawIndex(const Canvas& canvas, double x, double y, double w, double h, Suit suit, int rank) {
    // Index measures are in fiftieths of the card's width. The text is centred at 5.6 units and at
    // most 9.6 wide, so it ends at 10.4, short of the middle field that starts at 12.
    const double unit = w / 50.0;
    const double column = 5.6 * unit;
    TextStyle style;
    style.face = Face::Bold;
    style.size = 11.5 * unit;
    style.fill = suitColor(suit);
    style.maxWidth = 9.6 * unit;
    // Rank 9 is the ten, the one name with two characters; they are pulled together to fit the
    // column.
    style.letterSpacing = rank == 9 ? -1.2 * unit : 0;
    drawText(canvas, rankNames[rank], x + column, y + 7.5 * unit, style);
    (void)h;
    fillSuit(canvas.cr(), suit, x + column, y + 17 * unit, 7 * unit, false);
}

void drawCourt(const Canvas& canvas, double fx, double fy, double fw, double fh, Suit suit, int rank) {
    cairo_t* cr = canvas.cr();
    const bool red = isRedSuit(suit);
    // Black suits get a blue frame and letter here, not the near-black of suitColor, which still
    // colours the small sign below.
    const Color frame = red ? hex(0xc8102e) : hex(0x1d3f8f);
    roundedRect(cr, fx, fy, fw, fh, fw * 0.08);
    Pattern::linear(0, fy, 0, fy + fh, {{0, hex(0xfff6d8)}, {1, hex(0xf3dc9a)}}).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, frame);
    cairo_set_line_width(cr, std::max(1.0, fw * 0.05));
    cairo_stroke(cr);
    // A crown for the king and queen, a band for the jack.
    const double cx = fx + fw / 2;
    const double crownY = fy + fh * 0.2;
    const double cw = fw * 0.56;
    cairo_new_path(cr);
    if (rank == 10) {
        roundedRect(cr, cx - cw / 2, crownY - fh * 0.04, cw, fh * 0.08, fh * 0.03);
    } else {
        // The loop puts a tip at each even i and a notch at each odd one, both ends being tips. So
        // 3 gives the king i = 0 to 6, that is 4 tips and 3 notches, and 5 gives the queen 6 tips.
        const int spikes = rank == 12 ? 3 : 5;
        cairo_move_to(cr, cx - cw / 2, crownY + fh * 0.06);
        for (int i = 0; i <= spikes * 2; ++i) {
            const double px = cx - cw / 2 + cw * i / (spikes * 2);
            const double py = i % 2 == 0 ? crownY - fh * 0.07 : crownY;
            cairo_line_to(cr, px, py);
        }
        cairo_line_to(cr, cx + cw / 2, crownY + fh * 0.06);
        cairo_close_path(cr);
    }
    goldGradient(crownY - fh * 0.08, crownY + fh * 0.06).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x6b4a08));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);

    TextStyle letter;
    letter.face = Face::Serif;
    letter.size = fh * 0.48;
    letter.fill = frame;
    letter.outline = hex(0xffffff, 0.9);
    letter.outlineWidth = 0.5;
    // The parts are stacked by share of the panel's height: crown tips at 13% and base at 26%, the
    // letter centred at 52%, the suit sign from 74% to 92%.
    drawText(canvas, rankNames[rank], cx, fy + fh * 0.52, letter);
    fillSuit(cr, suit, cx, fy + fh * 0.83, fh * 0.18, false);
}

} // namespace

bool isRedSuit(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    SavedState saved(cr);
    // The shapes below are written in a box from -0.5 to 0.5 with y pointing down, and the scale
    // brings them to size. Cairo keeps path points as already transformed, so the path stays in
    // place when the state is restored, and a later stroke keeps its own line width.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    cairo_new_sub_path(cr);
    switch (suit) {
        case Suit::Hearts:
            cairo_move_to(cr, 0, 0.5);
            cairo_curve_to(cr, -0.12, 0.34, -0.5, 0.12, -0.5, -0.16);
            cairo_curve_to(cr, -0.5, -0.42, -0.18, -0.56, 0, -0.3);
            cairo_curve_to(cr, 0.18, -0.56, 0.5, -0.42, 0.5, -0.16);
            cairo_curve_to(cr, 0.5, 0.12, 0.12, 0.34, 0, 0.5);
            cairo_close_path(cr);
            break;
        case Suit::Diamonds:
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, 0.1, -0.3, 0.25, -0.12, 0.38, 0);
            cairo_curve_to(cr, 0.25, 0.12, 0.1, 0.3, 0, 0.5);
            cairo_curve_to(cr, -0.1, 0.3, -0.25, 0.12, -0.38, 0);
            cairo_curve_to(cr, -0.25, -0.12, -0.1, -0.3, 0, -0.5);
            cairo_close_path(cr);
            break;
        case Suit::Spades:
            cairo_move_to(cr, 0, -0.5);
            cairo_curve_to(cr, 0.12, -0.32, 0.5, -0.14, 0.5, 0.1);
            cairo_curve_to(cr, 0.5, 0.34, 0.2, 0.42, 0.04, 0.24);
            cairo_curve_to(cr, 0.06, 0.36, 0.12, 0.44, 0.2, 0.5);
            cairo_line_to(cr, -0.2, 0.5);
            cairo_curve_to(cr, -0.12, 0.44, -0.06, 0.36, -0.04, 0.24);
            cairo_curve_to(cr, -0.2, 0.42, -0.5, 0.34, -0.5, 0.1);
            cairo_curve_to(cr, -0.5, -0.14, -0.12, -0.32, 0, -0.5);
            cairo_close_path(cr);
            break;
        case Suit::Clubs:
            // Three circles and a stem, each a subpath of its own so that no line joins them. All
            // four run clockwise, so under the winding rule their overlaps stay filled.
            cairo_arc(cr, 0, -0.24, 0.22, 0, 2 * pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -0.25, 0.08, 0.22, 0, 2 * pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.25, 0.08, 0.22, 0, 2 * pi);
            cairo_close_path(cr);
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -0.06, 0.0);
            cairo_line_to(cr, 0.06, 0.0);
            cairo_curve_to(cr, 0.06, 0.3, 0.12, 0.42, 0.2, 0.5);
            cairo_line_to(cr, -0.2, 0.5);
            cairo_curve_to(cr, -0.12, 0.42, -0.06, 0.3, -0.06, 0.0);
            cairo_close_path(cr);
            break;
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawCardFace(const Canvas& canvas, double x, double y, double w, double h, Suit suit, int rank) {
    cairo_t* cr = canvas.cr();
    const double radius = w * 0.09;
    // The half-pixel inset puts the one-pixel border in the middle of a pixel row when the box has
    // whole coordinates, which keeps it sharp and inside the box.
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    Pattern::linear(0, y, 0, y + h, {{0, hex(0xffffff)}, {1, hex(0xeeeae2)}}).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a8a8a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    drawIndex(canvas, x, y, w, h, suit, rank);
    {
        SavedState saved(cr);
        // Together the three steps are a half turn about the card's centre: the corner (x, y)
        // lands on (x + w, y + h). The same drawIndex call can then be repeated with unchanged
        // coordinates.
        cairo_translate(cr, x + w, y + h);
        cairo_rotate(cr, pi);
        cairo_translate(cr, -x, -y);
        drawIndex(canvas, x, y, w, h, suit, rank);
    }

    // The middle field, clear of both corner columns.
    const double unit = w / 50.0;
    const double fx = x + 12 * unit;
    const double fw = w - 24 * unit;
    const double fy = y + 6 * unit;
    const double fh = h - 12 * unit;
    if (rank >= 10) {
        drawCourt(canvas, fx, fy, fw, fh, suit, rank);
        return;
    }
    if (rank == 0) {
        fillSuit(cr, suit, x + w / 2, y + h / 2, w * 0.5, false);
        return;
    }
    const int count = rank + 1;
    // Width limits the pip to 42% of the field so that two columns stay apart, and height limits
    // it further as rows are added. On a 50 x 70 card the field is 26 x 58: a seven gets 10.9,
    // held by the width, a ten 9.6, held by the height.
    const double pip = std::min(fw * 0.42, fh * (count >= 9 ? 0.165 : count >= 7 ? 0.2 : 0.23));
    // The pip places are centres, so the limits move in by half a pip to keep whole signs inside
    // the field.
    const double left = fx + pip / 2;
    const double right = fx + fw - pip / 2;
    const double top = fy + pip / 2 + unit;
    const double bottom = fy + fh - pip / 2 - unit;
    for (const auto& [col, row] : pipLayout(count)) {
        const double px = left + (right - left) * col;
        const double py = top + (bottom - top) * row;
        // Pips below the middle stand on their heads; those exactly on the middle row stay
        // upright.
        fillSuit(cr, suit, px, py, pip, row > 0.5);
    }
}

void drawCardBack(const Canvas& canvas, double x, double y, double w, double h) {
    cairo_t* cr = canvas.cr();
    const double radius = w * 0.09;
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    setColor(cr, hex(0xfbfaf6));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a8a8a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double m = w * 0.08;
    const double ix = x + m;
    const double iy = y + m;
    const double iw = w - 2 * m;
    const double ih = h - 2 * m;
    SavedState saved(cr);
    roundedRect(cr, ix, iy, iw, ih, radius * 0.6);
    // The path is kept for the red fill that follows. The clip lasts to the end of the function
    // and trims the lattice lines, which run past the field on both sides.
    cairo_clip_preserve(cr);
    Pattern::linear(0, iy, 0, iy + ih, {{0, hex(0xb3132b)}, {1, hex(0x6e0715)}}).set(cr);
    cairo_fill(cr);
    // A lattice of fine gold diagonals.
    const double step = w * 0.14;
    cairo_set_line_width(cr, std::max(0.6, w * 0.018));
    setColor(cr, hex(0xf2c24b, 0.55));
    // Each line goes ih across and ih down, so it slopes at 45 degrees. Starting at -ih, a full
    // height left of the field, is what fills the lower left corner for one direction and the
    // upper left for the other.
    for (double d = -ih; d < iw + ih; d += step) {
        cairo_move_to(cr, ix + d, iy);
        cairo_line_to(cr, ix + d + ih, iy + ih);
        cairo_move_to(cr, ix + d, iy + ih);
        cairo_line_to(cr, ix + d + ih, iy);
    }
    // The whole lattice is one stroke, so the half-transparent gold does not get denser where
    // lines cross.
    cairo_stroke(cr);
    // A gold medallion in the middle.
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    ellipsePath(cr, cx, cy, iw * 0.3, iw * 0.3);
    setColor(cr, hex(0x6e0715));
    cairo_fill_preserve(cr);
    goldGradient(cy - iw * 0.3, cy + iw * 0.3).set(cr);
    cairo_set_line_width(cr, std::max(1.0, w * 0.03));
    cairo_stroke(cr);
    starPath(cr, cx, cy, iw * 0.2, iw * 0.08, 4);
    goldGradient(cy - iw * 0.2, cy + iw * 0.2).set(cr);
    cairo_fill(cr);
    roundedRect(cr, ix + 1, iy + 1, iw - 2, ih - 2, radius * 0.5);
    setColor(cr, hex(0xf2c24b, 0.9));
    // The lower limit keeps the line visible on small cards: it takes over below a width of 40.
    cairo_set_line_width(cr, std::max(0.8, w * 0.02));
    cairo_stroke(cr);
}

} // namespace assetgen
