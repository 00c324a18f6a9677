/*
 * Draws the slot symbols and the roulette wheel as vector shapes with cairo, scaled from the size
 * the caller gives, so the same code serves reel pictures and small pay table entries.
 * drawSlotSymbol turns a symbol number into one of the drawing helpers, while drawRouletteWheel
 * paints the whole wheel itself. Shapes are layered from back to front, usually shadow, body,
 * outline and highlights, so the order of the calls matters.
 */
#include "tools/assetgen/symbol_drawing.h"

#include "tools/assetgen/paint.h"
#include "tools/assetgen/text.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// Places the highlight up and to the left, on the side where the fruits' radial gradients are
// brightest.
void fruitShine(cairo_t* cr, double x, double y, double r) {
    ellipsePath(cr, x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.22);
    setColor(cr, hex(0xffffff, 0.55));
    cairo_fill(cr);
}

// The fruit sits 5 % of the size below the given centre to leave room for the leaf. The same
// offset recurs in the shadow, body, dimples and leaf, and must be changed in all of them.
void drawOrange(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double r = s * 0.4;
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cy + s * 0.05, r, 0, 2 * pi);
            cairo_fill(m);
        },
        3, 1, 2, hex(0x000000, 0.5));
    cairo_arc(cr, cx, cy + s * 0.05, r, 0, 2 * pi);
    Pattern::radial(cx - r * 0.3, cy - r * 0.3, 0, r * 1.3,
                    {{0, hex(0xffd060)}, {0.5, hex(0xff8a00)}, {1, hex(0xb04a00)}})
        .set(cr);
    // Keeps the path so that the outline below can stroke the same circle.
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x6a2a00));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Peel dimples.
    Random random(7);
    // The fixed seed puts the dimples in the same places on every run. Distances stop at 0.85 of
    // the radius, which keeps them off the outline.
    for (int i = 0; i < 24; ++i) {
        const double a = random.range(0, 2 * pi);
        const double d = random.range(0, r * 0.85);
        cairo_arc(cr, cx + d * std::cos(a), cy + s * 0.05 + d * std::sin(a), 0.9, 0, 2 * pi);
        setColor(cr, hex(0xa04000, 0.35));
        cairo_fill(cr);
    }
    fruitShine(cr, cx, cy + s * 0.05, r);
    // Leaf.
    cairo_move_to(cr, cx, cy - r + s * 0.05);
    cairo_curve_to(cr, cx + s * 0.1, cy - r - s * 0.12, cx + s * 0.3, cy - r - s * 0.1, cx + s * 0.34,
                   cy - r - s * 0.02);
    // Ends at the point where the leaf began, which closes the shape.
    cairo_curve_to(cr, cx + s * 0.22, cy - r + s * 0.06, cx + s * 0.08, cy - r + s * 0.06, cx, cy - r + s * 0.05);
    Pattern::linear(cx, 0, cx + s * 0.34, 0, {{0, hex(0x1e7a2a)}, {1, hex(0x6ad04a)}}).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x0a3a10));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawCherry(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double r = s * 0.22;
    const double ly = cy + s * 0.2;
    // Stems.
    cairo_move_to(cr, cx - s * 0.2, ly - r * 0.8);
    // Both stems end at one point, right of centre and 0.4 of the size above it. They are drawn
    // before the cherries, which then cover their lower ends.
    cairo_curve_to(cr, cx - s * 0.15, cy - s * 0.1, cx, cy - s * 0.3, cx + s * 0.06, cy - s * 0.4);
    cairo_move_to(cr, cx + s * 0.2, ly - r * 0.8);
    cairo_curve_to(cr, cx + s * 0.15, cy - s * 0.1, cx + s * 0.08, cy - s * 0.3, cx + s * 0.06, cy - s * 0.4);
    setColor(cr, hex(0x2a5a10));
    cairo_set_line_width(cr, s * 0.045);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Shadow and fruit are finished for the left cherry before the right one starts.
    for (double dx : {-0.2, 0.2}) {
        const double x = cx + s * dx;
        dropShadow(
            c,
            [&](cairo_t* m) {
                cairo_arc(m, x, ly, r, 0, 2 * pi);
                cairo_fill(m);
            },
            2, 1, 2, hex(0x000000, 0.5));
        cairo_arc(cr, x, ly, r, 0, 2 * pi);
        Pattern::radial(x - r * 0.3, ly - r * 0.3, 0, r * 1.3,
                        {{0, hex(0xff6a6a)}, {0.5, hex(0xd0101a)}, {1, hex(0x600008)}})
            .set(cr);
        cairo_fill_preserve(cr);
        setColor(cr, hex(0x400004));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        fruitShine(cr, x, ly, r);
    }
}

// Takes width and height separately, as the plate is wide: for 92 x 66 it measures about 79 x 33.
// The dark plate is inset by 3 points and leaves the gold below visible as a frame.
void drawBar(const Canvas& c, double cx, double cy, double w, double h) {
    cairo_t* cr = c.cr();
    const double bw = w * 0.86;
    const double bh = h * 0.5;
    dropShadow(
        c,
        [&](cairo_t* m) {
            roundedRect(m, cx - bw / 2, cy - bh / 2, bw, bh, 6);
            cairo_fill(m);
        },
        3, 1, 2, hex(0x000000, 0.5));
    roundedRect(cr, cx - bw / 2, cy - bh / 2, bw, bh, 6);
    goldGradient(cy - bh / 2, cy + bh / 2).set(cr);
    cairo_fill(cr);
    roundedRect(cr, cx - bw / 2 + 3, cy - bh / 2 + 3, bw - 6, bh - 6, 4);
    Pattern::linear(0, cy - bh / 2, 0, cy + bh / 2, {{0, hex(0x3a3a3a)}, {1, hex(0x050505)}}).set(cr);
    cairo_fill(cr);
    TextStyle style;
    style.size = bh * 0.72;
    style.goldFill = true;
    style.outline = hex(0x000000);
    style.outlineWidth = 1;
    style.letterSpacing = 2;
    drawText(c, "BAR", cx, cy, style);
}

void drawSeven(const Canvas& c, double cx, double cy, double s, Color body) {
    // A broad seven: the serif figure stretched sideways.
    SavedState saved(c.cr());
    // Moves the origin to the symbol's centre before stretching, so that the figure widens about
    // its own middle. That is why cx and cy become 0 afterwards; saved puts the old transform back
    // on return.
    cairo_translate(c.cr(), cx, cy);
    cairo_scale(c.cr(), 1.45, 1.0);
    cx = 0;
    cy = 0;
    TextStyle style;
    style.face = Face::Serif;
    style.size = s * 1.1;
    style.fill = lighter(body, 0.35);
    style.fillBottom = darker(body, 0.35);
    style.outline = hex(0xffffff);
    style.outlineWidth = s * 0.05;
    style.shadow = hex(0x000000, 0.7);
    style.shadowBlur = 3;
    style.shadowDy = 2;
    drawText(c, "7", cx, cy, style);
    // The second pass lays a thin dark edge over the wide white outline, 0.015 against 0.05 of the
    // size. Its shadow is made fully transparent so that the first pass's shadow isn't darkened.
    TextStyle rim = style;
    rim.outline = darker(body, 0.6);
    rim.outlineWidth = s * 0.015;
    rim.shadow = {0, 0, 0, 0};
    drawText(c, "7", cx, cy, rim);
}

void drawCrown(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    const double w = s * 0.9;
    const double h = s * 0.62;
    const double top = cy - h / 2;
    const double bottom = cy + h / 2;
    // The outline is shared by the shadow and the body, so the two can't drift apart. It only
    // builds the path; the caller fills or strokes it.
    auto crown = [&](cairo_t* m) {
        cairo_move_to(m, cx - w * 0.42, bottom);
        cairo_line_to(m, cx - w * 0.5, top + h * 0.15);
        cairo_line_to(m, cx - w * 0.22, top + h * 0.48);
        cairo_line_to(m, cx, top);
        cairo_line_to(m, cx + w * 0.22, top + h * 0.48);
        cairo_line_to(m, cx + w * 0.5, top + h * 0.15);
        cairo_line_to(m, cx + w * 0.42, bottom);
        cairo_close_path(m);
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            crown(m);
            cairo_fill(m);
        },
        3, 1, 2, hex(0x000000, 0.55));
    crown(cr);
    goldGradient(top, bottom).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x5a3a00));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    roundedRect(cr, cx - w * 0.44, bottom - h * 0.2, w * 0.88, h * 0.2, 2);
    Pattern::linear(0, bottom - h * 0.2, 0, bottom, {{0, hex(0xffe07a)}, {1, hex(0xa06a00)}}).set(cr);
    cairo_fill(cr);
    const std::array<std::pair<double, Color>, 3> jewels = {
        {{-0.25, hex(0x2060ff)}, {0.0, hex(0xe01030)}, {0.25, hex(0x10b040)}}};
    // The jewels sit at half the height of the band, which is 0.2 h tall, so it has to be painted
    // first.
    for (const auto& [dx, color] : jewels) {
        cairo_arc(cr, cx + w * dx, bottom - h * 0.1, h * 0.07, 0, 2 * pi);
        setColor(cr, color);
        cairo_fill(cr);
    }
    for (double dx : {-0.5, 0.0, 0.5}) {
        // The middle point is higher than the outer two, so its pearl needs its own height. The
        // exact comparison works because dx comes straight from the list.
        const double py = dx == 0.0 ? top : top + h * 0.15;
        cairo_arc(cr, cx + w * dx, py, h * 0.07, 0, 2 * pi);
        setColor(cr, hex(0xffffff));
        cairo_fill(cr);
    }
}

// The numbers in wheel order, 0 and 00 opposite each other.
const std::array<const char*, 38> wheelNumbers = {
    "0",  "28", "9",  "26", "30", "11", "7", "20", "32", "17", "5", "22", "34", "15", "3", "24", "36", "13", "1",
    "00", "27", "10", "25", "29", "12", "8", "19", "31", "18", "6", "21", "33", "16", "4", "23", "35", "14", "2"};

} // namespace

// Most symbols are fitted to the shorter side, so a 28 x 24 box gives a size of 24; only the bar
// uses both. A number outside 1 to 6 draws nothing.
void drawSlotSymbol(const Canvas& canvas, int id, double cx, double cy, double w, double h) {
    const double s = std::min(w, h);
    switch (id) {
        case 1:
            drawOrange(canvas, cx, cy, s);
            break;
        case 2:
            drawCherry(canvas, cx, cy, s);
            break;
        case 3:
            drawBar(canvas, cx, cy, w, h);
            break;
        case 4:
            drawSeven(canvas, cx, cy, s, hex(0x1a5ad8));
            break;
        case 5:
            drawSeven(canvas, cx, cy, s, hex(0xe01020));
            break;
        case 6:
            drawCrown(canvas, cx, cy, s);
            break;
        default:
            break;
    }
}

// Works from the outside in: wooden rim, gold ring, pockets with their numbers, cone, spokes and
// hub. Each later layer covers the inner edges of the one before, so the order must stay.
void drawRouletteWheel(const Canvas& canvas, double cx, double cy, double r) {
    cairo_t* cr = canvas.cr();
    dropShadow(
        canvas,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cy, r, 0, 2 * pi);
            cairo_fill(m);
        },
        r * 0.05, 0, r * 0.03, hex(0x000000, 0.6));
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    Pattern::radial(cx, cy - r * 0.3, r * 0.2, r * 1.2, {{0, hex(0x8a4a20)}, {1, hex(0x2a1006)}}).set(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.94, 0, 2 * pi);
    goldGradient(cy - r, cy + r).set(cr);
    cairo_set_line_width(cr, r * 0.02);
    cairo_stroke(cr);
    const double outer = r * 0.86;
    const double inner = r * 0.6;
    const double step = 2 * pi / 38;
    for (int i = 0; i < 38; ++i) {
        // Starting half a step early centres pocket 0 at the top; cairo's angles grow clockwise on
        // the canvas, and so do the pockets.
        const double a0 = -pi / 2 + (i - 0.5) * step;
        const double a1 = a0 + step;
        cairo_arc(cr, cx, cy, outer, a0, a1);
        // The inner arc runs backwards from a1 to a0, so the path goes round the ring segment
        // instead of crossing it.
        cairo_arc_negative(cr, cx, cy, inner, a1, a0);
        cairo_close_path(cr);
        // Positions 0 and 19 hold 0 and 00. They are tested first because by parity alone 19 would
        // come out red and 0 black.
        const bool green = i == 0 || i == 19;
        setColor(cr, green ? hex(0x0e8a3a) : (i % 2 == 1 ? hex(0xc01020) : hex(0x141414)));
        cairo_fill(cr);
        SavedState saved(cr);
        cairo_translate(cr, cx, cy);
        // Turns the canvas so that this pocket is at the top. The number can then be drawn at x =
        // 0, about 0.77 r above the centre, and reads upright from outside the wheel. The saved
        // state undoes the turn before the next pocket.
        cairo_rotate(cr, (i * step));
        TextStyle number;
        number.size = r * 0.1;
        number.fill = hex(0xffffff);
        number.maxWidth = r * 0.12;
        drawText(canvas, wheelNumbers[static_cast<std::size_t>(i)], 0, -(outer + inner) / 2 - r * 0.04, number);
    }
    cairo_arc(cr, cx, cy, outer, 0, 2 * pi);
    goldGradient(cy - outer, cy + outer).set(cr);
    cairo_set_line_width(cr, r * 0.015);
    cairo_stroke(cr);
    // The cone and the turret.
    cairo_arc(cr, cx, cy, inner, 0, 2 * pi);
    Pattern::radial(cx - inner * 0.3, cy - inner * 0.3, 0, inner, {{0, hex(0xb06a30)}, {1, hex(0x3a1a08)}}).set(cr);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        SavedState saved(cr);
        cairo_translate(cr, cx, cy);
        // Four arms a quarter turn apart, starting at 45 degrees. They run from the centre to
        // three quarters of the cone's radius, and the hub drawn next hides where they meet.
        cairo_rotate(cr, i * pi / 2 + pi / 4);
        roundedRect(cr, -r * 0.03, -inner * 0.75, r * 0.06, inner * 0.75, r * 0.03);
        goldGradient(-inner * 0.75, 0).set(cr);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.1, 0, 2 * pi);
    Pattern::radial(cx - r * 0.03, cy - r * 0.03, 0, r * 0.1, {{0, hex(0xfff2b0)}, {1, hex(0xa0700a)}}).set(cr);
    cairo_fill(cr);
}

} // namespace assetgen
