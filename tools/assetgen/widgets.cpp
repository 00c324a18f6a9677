/*
 * Paints the shared look of buttons, panels, fields, felt, wood and round plates straight onto a
 * caller's canvas with cairo. Each shape is built from back to front: where there is a shadow it
 * goes down first, then a gold shape, then a smaller body that leaves the gold showing as a rim,
 * then gloss or lines. toneColors feeds the button bodies, round plates and lettering, so a word's
 * outline matches the body it sits on. Nothing is kept between calls, and the grained surfaces
 * take their variation from the seed passed in.
 */
#include "tools/assetgen/widgets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

ToneColors toneColors(Tone tone) {
    switch (tone) {
        case Tone::Green:
            return {hex(0x5fd068), hex(0x0e6b22), hex(0x063d12)};
        case Tone::Red:
            return {hex(0xff6b5e), hex(0x9e1010), hex(0x4a0505)};
        case Tone::Blue:
            return {hex(0x6cb8ff), hex(0x1140a0), hex(0x08204f)};
        case Tone::Gold:
            return {hex(0xffe27a), hex(0xc07d0c), hex(0x5a3500)};
        case Tone::Purple:
            return {hex(0xc58bff), hex(0x5a1d9c), hex(0x2a0b4d)};
        case Tone::Orange:
            return {hex(0xffb24a), hex(0xc04c00), hex(0x5a2200)};
        case Tone::Teal:
            return {hex(0x5fe0d0), hex(0x0b6e6a), hex(0x053633)};
        case Tone::Grey:
            return {hex(0xd0d4d8), hex(0x5c6168), hex(0x2a2d31)};
        case Tone::Wood:
            return {hex(0x9a5a2c), hex(0x3d1c09), hex(0x1f0d03)};
        case Tone::Navy:
            return {hex(0x3d5a8a), hex(0x0d1a33), hex(0x050b17)};
    }
    // The switch has no default, so a compiler can warn when a new tone lacks a case. This return
    // serves values outside the enum.
    return {hex(0xffffff), hex(0x000000), hex(0x000000)};
}

// The shadow is shifted 2 units down and blurred, so it falls outside the given box. Callers have
// to leave canvas below it, as drawButton does.
void drawButtonBody(const Canvas& canvas, double x, double y, double w, double h, double radius, Tone tone) {
    cairo_t* cr = canvas.cr();
    const ToneColors colors = toneColors(tone);
    dropShadow(
        canvas,
        [&](cairo_t* m) {
            roundedRect(m, x, y, w, h, radius);
            cairo_fill(m);
        },
        2.5, 0, 2, hex(0x000000, 0.55));

    // Gold rim, then the body inside it.
    const double rim = std::clamp(h * 0.07, 1.5, 3.0);
    roundedRect(cr, x, y, w, h, radius);
    goldGradient(y, y + h).set(cr);
    cairo_fill(cr);
    // The corner radius shrinks by the rim so both curves stay parallel, and it stops at zero for
    // nearly square boxes. With h = 49 the rim is 3.43 clamped to 3; with h = 18 it is 1.26 raised
    // to 1.5.
    roundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, std::max(0.0, radius - rim));
    Pattern::linear(0, y + rim, 0, y + h - rim,
                    {{0, colors.light}, {0.5, mix(colors.light, colors.dark, 0.55)}, {1, colors.dark}})
        .set(cr);
    // Keeps the path so the ink line below can stroke the same edge; a plain fill would clear it.
    cairo_fill_preserve(cr);
    setColor(cr, withAlpha(colors.ink, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // Gloss on the upper half.
    {
        SavedState saved(cr);
        roundedRect(cr, x + rim + 1, y + rim + 1, w - 2 * rim - 2, (h - 2 * rim) * 0.48,
                    std::max(0.0, radius - rim - 1));
        Pattern::linear(0, y + rim, 0, y + rim + (h - 2 * rim) * 0.48,
                        {{0, hex(0xffffff, 0.55)}, {1, hex(0xffffff, 0.05)}})
            .set(cr);
        cairo_fill(cr);
    }
}

// Outlines are a twelfth of the size but at least 1 unit, so small words keep their edge: size 21
// gives 1.75, and anything under 12 gives 1.
TextStyle buttonLetters(Tone tone, double size) {
    TextStyle style;
    style.size = size;
    style.fill = hex(0xffffff);
    style.fillBottom = hex(0xfff2c8);
    style.outline = toneColors(tone).ink;
    style.outlineWidth = std::max(1.0, size / 12);
    style.shadow = hex(0x000000, 0.6);
    style.shadowBlur = 2;
    style.shadowDy = 1.5;
    return style;
}

void drawButton(const Canvas& canvas, Tone tone, const std::string& label, double fontSize) {
    const double w = canvas.width();
    const double h = canvas.height();
    // The body starts at 1 and is 5 shorter than the canvas, which leaves 4 rows under it for the
    // shadow. A 54-high canvas gets a 49-high body with fully round ends.
    const double bodyH = h - 5;
    drawButtonBody(canvas, 2, 1, w - 4, bodyH, bodyH / 2, tone);
    if (!label.empty()) {
        // A size of zero or less means 46% of the body height, about 22.5 for a body of 49. The
        // width limit keeps words off the round ends: 150 wide gives 150 - 34.3 = 115.7.
        TextStyle style = buttonLetters(tone, fontSize > 0 ? fontSize : bodyH * 0.46);
        style.maxWidth = w - bodyH * 0.7;
        drawText(canvas, label, w / 2, 1 + bodyH / 2, style);
    }
}

void drawPanel(const Canvas& canvas, double x, double y, double w, double h, double radius, double frame) {
    cairo_t* cr = canvas.cr();
    dropShadow(
        canvas,
        [&](cairo_t* m) {
            roundedRect(m, x, y, w, h, radius);
            cairo_fill(m);
        },
        3, 0, 2, hex(0x000000, 0.6));
    roundedRect(cr, x, y, w, h, radius);
    goldGradient(y, y + h).set(cr);
    cairo_fill(cr);
    const double inner = frame;
    // Each inner outline gives up as much radius as it is inset, so with radius 12 and frame 2.5
    // the corners go 12, 9.5, then 7 for the thin line.
    roundedRect(cr, x + inner, y + inner, w - 2 * inner, h - 2 * inner, std::max(0.0, radius - inner));
    Pattern::linear(0, y, 0, y + h, {{0, hex(0x1d4a36)}, {0.5, hex(0x0f2e22)}, {1, hex(0x081c14)}}).set(cr);
    cairo_fill(cr);
    // A thin second gold line just inside the frame.
    roundedRect(cr, x + inner + 2.5, y + inner + 2.5, w - 2 * inner - 5, h - 2 * inner - 5,
                std::max(0.0, radius - inner - 2.5));
    setColor(cr, hex(0xe8c15a, 0.55));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawInset(const Canvas& canvas, double x, double y, double w, double h, double radius) {
    cairo_t* cr = canvas.cr();
    roundedRect(cr, x, y, w, h, radius);
    Pattern::linear(0, y, 0, y + h, {{0, hex(0x02080a)}, {1, hex(0x14241e)}}).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xd9b44a, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Inner shadow along the top edge.
    SavedState saved(cr);
    // The clip keeps the top shade inside the rounded corners, since cairo_paint would otherwise
    // cover the whole canvas.
    roundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::max(0.0, radius - 1));
    cairo_clip(cr);
    Pattern::linear(0, y, 0, y + 5, {{0, hex(0x000000, 0.6)}, {1, hex(0x000000, 0)}}).set(cr);
    cairo_paint(cr);
}

void drawFelt(const Canvas& canvas, double x, double y, double w, double h, std::uint32_t seed) {
    cairo_t* cr = canvas.cr();
    {
        SavedState saved(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        setColor(cr, hex(0x0a5a30));
        cairo_paint(cr);
        Pattern::radial(x + w / 2, y + h * 0.42, 0, std::max(w, h) * 0.75,
                        {{0, hex(0x1b9a55)}, {0.45, hex(0x0e7a40)}, {1, hex(0x03351a)}})
            .set(cr);
        cairo_paint(cr);
    }
    // The size is rounded up so a fractional box is still covered; the clip below trims the
    // overhang.
    Canvas grain(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    // Mid grey is close to neutral under soft light, so only the grain's departures from it
    // lighten or darken the felt. Another base colour would tint the whole field.
    setColor(grain.cr(), hex(0x808080));
    cairo_paint(grain.cr());
    addGrain(grain, 0.5, seed);
    SavedState saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOFT_LIGHT);
    canvas.paint(grain, x, y, 0.35);
}

void drawWood(const Canvas& canvas, double x, double y, double w, double h, std::uint32_t seed) {
    cairo_t* cr = canvas.cr();
    SavedState saved(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    Pattern::linear(0, y, 0, y + h, {{0, hex(0x6b3a1c)}, {0.5, hex(0x4a2410)}, {1, hex(0x2b1306)}}).set(cr);
    cairo_paint(cr);
    Random random(seed);
    cairo_set_line_width(cr, 1);
    // One streak for every 2.5 units of height: 100 gives 40, and a box lower than 2.5 gets none.
    const int lines = static_cast<int>(h / 2.5);
    for (int i = 0; i < lines; ++i) {
        // The random draws come from one sequence, so adding or reordering one changes the later
        // streaks for the same seed.
        const double ly = y + random.range(0, h);
        const double amp = random.range(0.5, 2.5);
        const double phase = random.range(0, 6.28);
        const double period = random.range(60, 180);
        cairo_move_to(cr, x, ly);
        for (double lx = x; lx <= x + w; lx += 6) {
            // The wave repeats every period units along x. Streaks near an edge can swing up to
            // 2.5 units past the box, where the clip cuts them.
            cairo_line_to(cr, lx, ly + amp * std::sin(phase + (lx - x) / period * 6.28));
        }
        setColor(cr, random.uniform() < 0.5 ? hex(0x1a0a02, random.range(0.15, 0.35))
                                            : hex(0xa0683a, random.range(0.08, 0.2)));
        cairo_stroke(cr);
    }
}

void drawRoundPlate(const Canvas& canvas, double cx, double cy, double r, Tone tone) {
    cairo_t* cr = canvas.cr();
    const ToneColors colors = toneColors(tone);
    dropShadow(
        canvas,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cy, r, 0, 2 * std::numbers::pi);
            cairo_fill(m);
        },
        3, 0, 2, hex(0x000000, 0.55));
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    goldGradient(cy - r, cy + r).set(cr);
    cairo_fill(cr);
    const double rim = std::max(2.0, r * 0.09);
    cairo_arc(cr, cx, cy, r - rim, 0, 2 * std::numbers::pi);
    Pattern::radial(cx, cy - r * 0.35, 0, r * 1.2,
                    {{0, colors.light}, {0.6, mix(colors.light, colors.dark, 0.6)}, {1, colors.dark}})
        .set(cr);
    cairo_fill(cr);
    SavedState saved(cr);
    // The gloss ellipse runs from 0.84 r above the centre down to the centre, the same span as its
    // gradient, so it fades out at its lower edge.
    ellipsePath(cr, cx, cy - r * 0.42, r * 0.68, r * 0.42);
    Pattern::linear(0, cy - r * 0.84, 0, cy, {{0, hex(0xffffff, 0.5)}, {1, hex(0xffffff, 0.0)}}).set(cr);
    cairo_fill(cr);
}

} // namespace assetgen
