/*
 * Paints casino chips with cairo in two views, from straight above and lying flat, and holds the
 * table that ties a chip value to its name and colours. Callers look up a denomination, then pass
 * its colours and a label to one of the two drawing functions, which keep nothing between calls.
 * Both views are built by overpainting, so the order of steps counts: body, edge spots, inlay,
 * label, and the outline last. Proportions follow the radii, which lets the same code serve
 * sprites of different sizes.
 */
#include "tools/assetgen/chip_drawing.h"

#include "tools/assetgen/text.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assetgen {

const std::vector<Denomination>& chipDenominations() {
    // Built on the first call and kept until exit, so references into it stay valid; if several
    // threads arrive first, the language lets one build it while the others wait. A new row also
    // yields a stack sprite, since the chip sheet loops over this table, but a rack sprite needs
    // its value in the rack's own list.
    static const std::vector<Denomination> table = {
        {10, "10", {hex(0xb9bec4), hex(0x3a5da8), hex(0x1f2f55)}},
        {50, "50", {hex(0xe07b1f), hex(0xffffff), hex(0x5a2a00)}},
        {100, "100", {hex(0xf2f2ee), hex(0x2b59c3), hex(0x1b2f66)}},
        {500, "500", {hex(0xc81e1e), hex(0xffffff), hex(0x5c0808)}},
        {1000, "1K", {hex(0x1e5ac8), hex(0xffffff), hex(0x0b2460)}},
        {5000, "5K", {hex(0x1d9a3c), hex(0xffffff), hex(0x07441a)}},
        {10000, "10K", {hex(0x26262a), hex(0xf2c24b), hex(0x000000)}},
        {50000, "50K", {hex(0x7a2ac8), hex(0xffffff), hex(0x33105c)}},
        {100000, "100K", {hex(0xe8c21e), hex(0x1e1e1e), hex(0x4a3800)}},
        {500000, "500K", {hex(0xe0509a), hex(0xffffff), hex(0x5e0f38)}},
        {1000000, "1M", {hex(0x17a89e), hex(0xffffff), hex(0x04403c)}},
        {5000000, "5M", {hex(0x8a2a1a), hex(0xf2c24b), hex(0x3a0c04)}},
        {10000000, "10M", {hex(0x1a2a6a), hex(0xf2c24b), hex(0x070d26)}},
        {50000000, "50M", {hex(0x86c41e), hex(0x1e3a08), hex(0x2a4a04)}},
        {100000000, "100M", {hex(0xd4a017), hex(0x2a1a00), hex(0x3a2600)}},
        {500000000, "500M", {hex(0xaab2bc), hex(0x7a1020), hex(0x2a2f36)}},
        {1000000000, "1B", {hex(0xb0123a), hex(0xf7d774), hex(0x40040f)}},
    };
    return table;
}

// Matches the value exactly and never rounds: 500 finds its row, while 200 or 0 throws.
const Denomination& denominationOf(long long value) {
    for (const auto& d : chipDenominations()) {
        if (d.value == value) {
            return d;
        }
    }
    throw std::invalid_argument("no chip of value " + std::to_string(value));
}

namespace {

constexpr double pi = std::numbers::pi;

// The inlay's lettering: the value in the chip's ink, shrunk to fit.
void letterInlay(const Canvas& canvas, double cx, double cy, double width, double size, const ChipColors& colors,
                 const std::string& label) {
    if (label.empty()) {
        return;
    }
    TextStyle style;
    style.size = size;
    style.fill = colors.ink;
    style.maxWidth = width;
    drawText(canvas, label, cx, cy, style);
}

} // namespace

void drawChipTop(const Canvas& canvas, double cx, double cy, double r, const ChipColors& colors,
                 const std::string& label) {
    cairo_t* cr = canvas.cr();
    // Rim.
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    // The light's centre lies half a radius up and left (0.3 and 0.4 give 0.5), so the far side of
    // the rim is 1.5 r away, just where the darkest stop sits.
    Pattern::radial(cx - r * 0.3, cy - r * 0.4, 0, r * 1.5,
                    {{0, lighter(colors.body, 0.35)}, {0.6, colors.body}, {1, darker(colors.body, 0.45)}})
        .set(cr);
    cairo_fill(cr);
    // Edge spots: eight blocks around the rim.
    for (int i = 0; i < 8; ++i) {
        SavedState saved(cr);
        cairo_translate(cr, cx, cy);
        // The first block sits at 22.5 degrees and the rest follow in steps of 45. Each spans 0.70
        // r to 0.98 r from the centre, and even its outer corners, at about 0.989 r, stay inside
        // the rim.
        cairo_rotate(cr, i * pi / 4 + pi / 8);
        cairo_rectangle(cr, -r * 0.13, -r * 0.98, r * 0.26, r * 0.28);
        setColor(cr, colors.insert);
        cairo_fill(cr);
    }
    // Dashed inner ring.
    {
        SavedState saved(cr);
        cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * pi);
        setColor(cr, withAlpha(colors.insert, 0.9));
        cairo_set_line_width(cr, std::max(1.0, r * 0.06));
        const double dash[] = {r * 0.16, r * 0.1};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
    }
    // Inlay.
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * pi);
    Pattern::radial(cx - r * 0.15, cy - r * 0.2, 0, r * 0.7,
                    {{0, hex(0xffffff)}, {0.8, lighter(colors.body, 0.78)}, {1, lighter(colors.body, 0.55)}})
        .set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, darker(colors.body, 0.3));
    cairo_set_line_width(cr, std::max(0.8, r * 0.04));
    cairo_stroke(cr);
    // The text may be 1.0 r wide on an inlay 1.2 r across, which leaves a margin of 0.1 r at each
    // side.
    letterInlay(canvas, cx, cy, r * 1.0, r * 0.5, colors, label);
    // Outline and a soft highlight.
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * pi);
    setColor(cr, darker(colors.body, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawChipLying(const Canvas& canvas, double cx, double cy, double rx, double ry, double thickness,
                   const ChipColors& colors, const std::string& label) {
    cairo_t* cr = canvas.cr();
    // The edge: the lower half of the face ellipse swept down by the thickness.
    {
        SavedState saved(cr);
        cairo_new_path(cr);
        // The inner save and restore undo only the scaling. The points already added keep their
        // place, so both arcs join into one path in canvas units.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, pi);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy + thickness);
        cairo_scale(cr, rx, ry);
        cairo_arc_negative(cr, 0, 0, 1, pi, 0);
        cairo_restore(cr);
        cairo_close_path(cr);
        // Keeps the path for the fill below, while the clip trims the stripes, which are drawn
        // taller than the edge.
        cairo_clip_preserve(cr);
        Pattern::linear(
            cx - rx, 0, cx + rx, 0,
            {{0, darker(colors.body, 0.55)}, {0.35, darker(colors.body, 0.1)}, {1, darker(colors.body, 0.6)}})
            .set(cr);
        cairo_fill(cr);
        // Stripes of the edge spots, spaced around the visible half.
        for (int i = 0; i < 6; ++i) {
            // Angles run from 15 to 165 degrees in steps of 30. The sine narrows stripes towards
            // the sides as on a round edge: with rx 13.8 the middle ones are 2.4 wide, and the
            // outermost would be 0.64 but are held at 1.
            const double a = pi * (i + 0.5) / 6;
            const double x = cx + rx * std::cos(a);
            const double w = std::max(1.0, rx * 0.18 * std::sin(a));
            cairo_rectangle(cr, x - w / 2, cy - ry, w, ry * 2 + thickness * 2);
            setColor(cr, withAlpha(colors.insert, 0.9));
            cairo_fill(cr);
        }
    }
    // The face.
    ellipsePath(cr, cx, cy, rx, ry);
    Pattern::linear(0, cy - ry, 0, cy + ry, {{0, lighter(colors.body, 0.25)}, {1, darker(colors.body, 0.15)}}).set(cr);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        SavedState saved(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        // Rotating inside the scaled unit circle makes the spots follow the ellipse, flattened as
        // the face is.
        cairo_rotate(cr, i * pi / 4 + pi / 8);
        cairo_rectangle(cr, -0.13, -0.98, 0.26, 0.28);
        setColor(cr, colors.insert);
        cairo_fill(cr);
    }
    ellipsePath(cr, cx, cy, rx * 0.6, ry * 0.6);
    Pattern::linear(0, cy - ry * 0.6, 0, cy + ry * 0.6, {{0, hex(0xffffff)}, {1, lighter(colors.body, 0.6)}}).set(cr);
    cairo_fill(cr);
    if (!label.empty()) {
        SavedState saved(cr);
        TextStyle style;
        style.size = ry * 0.62;
        style.fill = colors.ink;
        style.maxWidth = rx * 1.0;
        cairo_translate(cr, cx, cy);
        // Flattens the lettering with the face, but 1.25 times less so that it stays legible:
        // radii 13.8 and 9.5 give a height factor of 0.86.
        cairo_scale(cr, 1.0, ry / rx * 1.25);
        drawText(canvas, label, 0, 0, style);
    }
    ellipsePath(cr, cx, cy, rx - 0.4, ry - 0.4);
    setColor(cr, darker(colors.body, 0.55));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

} // namespace assetgen
