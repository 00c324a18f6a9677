/*
 * Paints light-themed decoration straight onto a canvas with cairo: a full hall background, bulbs
 * along a rectangle or a ring, and a sparkle. The backdrop is built in layers, each laid over the
 * ones before, so the order of its blocks decides what shows through. Its only random input is the
 * generator made from the seed, which places and tints the blurred lights. The other functions add
 * to what the canvas already holds and take positions and sizes in its coordinates.
 */
#include "tools/assetgen/backdrop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

void drawCasinoBackdrop(const Canvas& canvas, Color glow, Color edge, std::uint32_t seed) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    const double cx = w / 2;
    const double cy = h * 0.42;
    Pattern::radial(cx, cy, 0, std::hypot(w, h) * 0.62, {{0, glow}, {0.55, mix(glow, edge, 0.7)}, {1, edge}}).set(cr);
    cairo_paint(cr);

    // Fan rays from the light.
    {
        SavedState saved(cr);
        const int rays = 24;
        // Twelve wedges, each one slot of 15 degrees wide, with gaps of the same width: i = 0
        // covers 3.75 to 18.75 degrees and i = 2 starts at 33.75.
        for (int i = 0; i < rays; i += 2) {
            const double a0 = 2 * std::numbers::pi * (i + 0.25) / rays;
            const double a1 = 2 * std::numbers::pi * (i + 1.25) / rays;
            // The full diagonal is longer than the way from the light to any corner, so the
            // wedges' outer ends fall outside the picture.
            const double len = std::hypot(w, h);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + len * std::cos(a0), cy + len * std::sin(a0));
            cairo_line_to(cr, cx + len * std::cos(a1), cy + len * std::sin(a1));
            cairo_close_path(cr);
        }
        Pattern::radial(cx, cy, 0, std::hypot(w, h) * 0.6,
                        {{0, hex(0xffffff, 0)}, {0.2, hex(0xffffff, 0.06)}, {1, hex(0xffffff, 0)}})
            .set(cr);
        cairo_fill(cr);
    }

    // A fine diamond pattern, strongest towards the edges.
    {
        SavedState saved(cr);
        const double step = 24;
        cairo_set_line_width(cr, 1);
        // The lines run at 45 degrees, so each moves h across on its way down. Starting at -h lets
        // them reach the left edge's far corner too.
        for (double d = -h; d < w + h; d += step) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + h, h);
            cairo_move_to(cr, d, h);
            cairo_line_to(cr, d + h, 0);
        }
        Pattern::radial(cx, cy, std::min(w, h) * 0.2, std::hypot(w, h) * 0.6,
                        {{0, hex(0xf2c24b, 0)}, {1, hex(0xf2c24b, 0.12)}})
            .set(cr);
        // Both directions are stroked as one path, so the crossings don't come out brighter than
        // the lines.
        cairo_stroke(cr);
    }

    // Blurred lights far away.
    Random random(seed);
    Canvas lights(canvas.width(), canvas.height());
    for (int i = 0; i < 36; ++i) {
        // The order of the random draws is part of the picture: one more draw, or two swapped,
        // changes the lights that follow even with the same seed.
        const double x = random.range(0, w);
        const double y = random.range(0, h);
        const double r = random.range(6, 22);
        const Color c = mix(hex(0xffd27a), glow, random.uniform() * 0.6);
        Pattern::radial(x, y, 0, r, {{0, withAlpha(c, random.range(0.18, 0.4))}, {1, withAlpha(c, 0)}})
            .set(lights.cr());
        cairo_arc(lights.cr(), x, y, r, 0, 2 * std::numbers::pi);
        cairo_fill(lights.cr());
    }
    canvas.paint(lights, 0, 0);
    // Darker corners.
    Pattern::radial(cx, h / 2, std::min(w, h) * 0.45, std::hypot(w, h) * 0.6,
                    {{0, hex(0x000000, 0)}, {1, hex(0x000000, 0.55)}})
        .set(cr);
    // This shade is centred on the canvas, not on the light at 0.42 of the height, and comes last
    // so that it dims the rays, diamonds and lights as well.
    cairo_paint(cr);
}

// The spacing is only a wish: each side is split into the nearest whole number of equal gaps so
// that a bulb stands on every corner. A width of 100 with a spacing of 30 gives 3 gaps of 33.3.
// Lit halos reach 2.6 radii beyond the rectangle, so leave that much margin.
void drawBulbs(const Canvas& canvas, double x, double y, double w, double h, double spacing, double radius, bool lit) {
    cairo_t* cr = canvas.cr();
    auto bulb = [&](double bx, double by) {
        if (lit) {
            Pattern::radial(bx, by, 0, radius * 2.6, {{0, hex(0xfff2b0, 0.7)}, {1, hex(0xffd050, 0)}}).set(cr);
            cairo_arc(cr, bx, by, radius * 2.6, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        }
        cairo_arc(cr, bx, by, radius, 0, 2 * std::numbers::pi);
        if (lit) {
            Pattern::radial(bx - radius * 0.3, by - radius * 0.3, 0, radius,
                            {{0, hex(0xffffff)}, {0.6, hex(0xfff0a0)}, {1, hex(0xf0b020)}})
                .set(cr);
        } else {
            Pattern::radial(bx - radius * 0.3, by - radius * 0.3, 0, radius, {{0, hex(0xb09060)}, {1, hex(0x503010)}})
                .set(cr);
        }
        cairo_fill(cr);
    };
    // At least one gap, so a side shorter than half the spacing doesn't lead to a division by zero
    // below.
    const int nx = std::max(1, static_cast<int>(std::lround(w / spacing)));
    const int ny = std::max(1, static_cast<int>(std::lround(h / spacing)));
    for (int i = 0; i <= nx; ++i) {
        bulb(x + w * i / nx, y);
        bulb(x + w * i / nx, y + h);
    }
    // The corners were drawn with the top and bottom rows, so the sides leave out both ends.
    for (int j = 1; j < ny; ++j) {
        bulb(x, y + h * j / ny);
        bulb(x + w, y + h * j / ny);
    }
}

void drawBulbsOnRing(const Canvas& canvas, double cx, double cy, double radius, int count, bool lit) {
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < count; ++i) {
        // The half step keeps the top of the ring between two bulbs: with 12 bulbs the first
        // stands 15 degrees clockwise of the top.
        const double a = 2 * std::numbers::pi * i / count - std::numbers::pi / 2 + std::numbers::pi / count;
        const double x = cx + radius * std::cos(a);
        const double y = cy + radius * std::sin(a);
        // When lit, the odd bulbs draw nothing and whatever lies beneath stays visible there. An
        // odd count puts two lit bulbs side by side where the ring closes.
        const bool on = lit && i % 2 == 0;
        if (on) {
            Pattern::radial(x, y, 0, 12, {{0, hex(0xfff2b0, 0.9)}, {1, hex(0xffd050, 0)}}).set(cr);
            cairo_arc(cr, x, y, 12, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
            cairo_arc(cr, x, y, 4.2, 0, 2 * std::numbers::pi);
            Pattern::radial(x - 1, y - 1, 0, 4.2, {{0, hex(0xffffff)}, {1, hex(0xf0b020)}}).set(cr);
            cairo_fill(cr);
        } else if (!lit) {
            cairo_arc(cr, x, y, 4.2, 0, 2 * std::numbers::pi);
            Pattern::radial(x - 1, y - 1, 0, 4.2, {{0, hex(0xd0b070)}, {1, hex(0x6a4a10)}}).set(cr);
            cairo_fill(cr);
        }
    }
}

void drawSparkle(const Canvas& canvas, double cx, double cy, double size, Color color) {
    cairo_t* cr = canvas.cr();
    Pattern::radial(cx, cy, 0, size * 0.5, {{0, withAlpha(color, 0.8)}, {1, withAlpha(color, 0)}}).set(cr);
    cairo_arc(cr, cx, cy, size * 0.5, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // The star's arms reach as far as the halo. It is white whatever the colour given, which tints
    // only the glow.
    starPath(cr, cx, cy, size * 0.5, size * 0.08, 4);
    setColor(cr, hex(0xffffff));
    cairo_fill(cr);
}

} // namespace assetgen
