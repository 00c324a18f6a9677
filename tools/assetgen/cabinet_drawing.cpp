/*
 * Paints a machine's body in layers from the shadow up, and separately the glow of its lit bulbs.
 * Both drawings take their bulb positions from bulbPlaces, which depends on nothing but the canvas
 * size, so equal sizes give equal places. The list's order round the edge matters too, since the
 * lights pick bulbs by odd or even index.
 */
#include "tools/assetgen/cabinet_drawing.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

constexpr double inset = 9;

// The sockets along the cabinet's edge, clockwise from the top-left corner.
std::vector<std::pair<double, double>> bulbPlaces(double w, double h) {
    // Each side is split into equal gaps as near 26 pixels as fit: a width of 220 leaves 202, so 8
    // gaps of 25.25. A side adds its first corner and leaves its last to the next side, so no
    // corner comes twice. The total, 2 (nx + ny), is even, so odd and even bulbs alternate across
    // the starting corner as well.
    std::vector<std::pair<double, double>> out;
    const double spacing = 26;
    const int nx = static_cast<int>(std::lround((w - 2 * inset) / spacing));
    const int ny = static_cast<int>(std::lround((h - 2 * inset) / spacing));
    for (int i = 0; i < nx; ++i) {
        out.emplace_back(inset + (w - 2 * inset) * i / nx, inset);
    }
    for (int j = 0; j < ny; ++j) {
        out.emplace_back(w - inset, inset + (h - 2 * inset) * j / ny);
    }
    for (int i = nx; i > 0; --i) {
        out.emplace_back(inset + (w - 2 * inset) * i / nx, h - inset);
    }
    for (int j = ny; j > 0; --j) {
        out.emplace_back(inset, inset + (h - 2 * inset) * j / ny);
    }
    return out;
}

} // namespace

void drawCabinet(const Canvas& canvas, Color body) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    dropShadow(
        canvas,
        [&](cairo_t* m) {
            roundedRect(m, 2, 2, w - 4, h - 6, 20);
            cairo_fill(m);
        },
        4, 0, 3, hex(0x000000, 0.7));
    roundedRect(cr, 2, 2, w - 4, h - 6, 20);
    goldGradient(2, h - 4).set(cr);
    cairo_fill(cr);
    // Set 4 pixels inside the gold shape on every side, which leaves the gold visible as the trim.
    roundedRect(cr, 6, 6, w - 12, h - 14, 17);
    Pattern::linear(0, 6, 0, h - 8, {{0, lighter(body, 0.25)}, {0.5, body}, {1, darker(body, 0.5)}}).set(cr);
    cairo_fill(cr);
    // A sheen across the lacquer.
    SavedState saved(cr);
    roundedRect(cr, 6, 6, w - 12, h - 14, 17);
    cairo_clip(cr);
    Pattern::linear(0, 0, w, h, {{0, hex(0xffffff, 0.12)}, {0.4, hex(0xffffff, 0.0)}, {1, hex(0x000000, 0.15)}})
        .set(cr);
    cairo_paint(cr);
    for (const auto& [x, y] : bulbPlaces(w, h)) {
        cairo_arc(cr, x, y, 3.6, 0, 2 * std::numbers::pi);
        Pattern::radial(x - 1, y - 1, 0, 3.6, {{0, hex(0xc8a870)}, {1, hex(0x5a3a10)}}).set(cr);
        cairo_fill(cr);
    }
}

void drawCabinetLights(const Canvas& canvas, int phase) {
    cairo_t* cr = canvas.cr();
    const auto places = bulbPlaces(canvas.width(), canvas.height());
    for (std::size_t i = 0; i < places.size(); ++i) {
        // A phase other than 0 or 1 matches no bulb and draws nothing.
        if (static_cast<int>(i % 2) != phase) {
            continue;
        }
        const auto [x, y] = places[i];
        Pattern::radial(x, y, 0, 11, {{0, hex(0xfff2b0, 0.85)}, {1, hex(0xffd050, 0)}}).set(cr);
        cairo_arc(cr, x, y, 11, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        // The same radius as the socket in drawCabinet, so a lit bulb covers it exactly.
        cairo_arc(cr, x, y, 3.6, 0, 2 * std::numbers::pi);
        Pattern::radial(x - 1, y - 1, 0, 3.6, {{0, hex(0xffffff)}, {1, hex(0xf0b020)}}).set(cr);
        cairo_fill(cr);
    }
}

} // namespace assetgen
