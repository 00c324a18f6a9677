// The slot machine: its cabinet with three reel windows, the reel backgrounds and their shading, the pay
// table with the six lit entries, the line markers, the win lines, the lights, and its buttons.

#include "tools/assetgen/cabinet_drawing.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/symbol_drawing.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// The machine picture is 470 x 330, centred 62.5 points below the screen's centre. In its own coordinates
// the reel windows are centred at these x and at windowY, 131 apart; the line markers stand in the
// columns at markerX, on the rows at rowY (the middle row first).
constexpr int machineW = 470;
constexpr int machineH = 330;
constexpr double windowX[3] = {104, 235, 366};
constexpr double windowY = 172.5;
constexpr int viewW = 110;
constexpr int viewH = 224;
constexpr double markerX[4] = {39.5, 170, 301, 431.5};
constexpr double rowY[3] = {171.5, 97.5, 245.5};

void drawMachine(const Canvas& c) {
    drawCabinet(c, hex(0x7a0e1e));
    cairo_t* cr = c.cr();
    // The reel bay: a dark recess behind the three windows, framed in gold.
    roundedRect(cr, 24, windowY - viewH / 2.0 - 12, machineW - 48, viewH + 24, 12);
    goldGradient(windowY - viewH / 2.0 - 12, windowY + viewH / 2.0 + 12).set(cr);
    cairo_fill(cr);
    roundedRect(cr, 28, windowY - viewH / 2.0 - 8, machineW - 56, viewH + 16, 10);
    setColor(cr, hex(0x120206));
    cairo_fill(cr);
    // Marker columns on both sides and between the reels.
    for (double x : markerX) {
        for (double y : rowY) {
            cairo_arc(cr, x, y, 13, 0, 2 * pi);
            setColor(cr, hex(0x000000, 0.45));
            cairo_fill(cr);
        }
    }
    // The name plate over the reels.
    roundedRect(cr, 140, 14, machineW - 280, 24, 12);
    setColor(cr, hex(0x000000, 0.4));
    cairo_fill(cr);
    TextStyle plate;
    plate.size = 16;
    plate.goldFill = true;
    plate.outline = hex(0x2a0006);
    plate.outlineWidth = 0.8;
    plate.letterSpacing = 3;
    drawText(c, "LUCKY SEVENS", machineW / 2.0, 26, plate);
}

void drawReelBackground(const Canvas& c) {
    cairo_t* cr = c.cr();
    Pattern::linear(
        0, 0, 0, c.height(),
        {{0, hex(0x9a9a9a)}, {0.2, hex(0xf0f0ea)}, {0.5, hex(0xffffff)}, {0.8, hex(0xf0f0ea)}, {1, hex(0x9a9a9a)}})
        .set(cr);
    cairo_rectangle(cr, 3, 3, c.width() - 6, c.height() - 6);
    cairo_fill(cr);
}

void drawReelShading(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    Pattern::linear(
        0, 0, 0, h,
        {{0, hex(0x000000, 0.75)}, {0.18, hex(0x000000, 0.0)}, {0.82, hex(0x000000, 0.0)}, {1, hex(0x000000, 0.75)}})
        .set(cr);
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    cairo_fill(cr);
    Pattern::linear(0, 0, w, 0, {{0, hex(0xffffff, 0.0)}, {0.25, hex(0xffffff, 0.18)}, {0.4, hex(0xffffff, 0.0)}})
        .set(cr);
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    cairo_fill(cr);
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 4);
    goldGradient(0, h).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The pay table: three rows of two entries; entry n (1..6) pays for three of symbol 7 - n. The entries'
// centres are where the table puts their highlights; their size keeps every entry inside the gold frame.
constexpr double entryX[6] = {105, 320, 107.5, 307.5, 98, 310.5};
constexpr double entryY[6] = {20.5, 22, 66, 71.5, 116.5, 118};
constexpr int entryMultiplier[6] = {30, 10, 10, 7, 5, 5};
constexpr int entryW = 176;
constexpr int entryH = 30;

void drawEntry(const Canvas& c, double cx, double cy, int entry, bool lit) {
    cairo_t* cr = c.cr();
    roundedRect(cr, cx - entryW / 2.0 + 2, cy - entryH / 2.0 + 2, entryW - 4, entryH - 4, 8);
    if (lit) {
        Pattern::linear(0, cy - entryH / 2.0, 0, cy + entryH / 2.0, {{0, hex(0x3a2a6a)}, {1, hex(0x140a2a)}}).set(cr);
        cairo_fill_preserve(cr);
        goldGradient(cy - entryH / 2.0, cy + entryH / 2.0).set(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else {
        setColor(cr, hex(0x000000, 0.35));
        cairo_fill(cr);
    }
    const int symbol = 6 - entry;
    for (int k = 0; k < 3; ++k) {
        drawSlotSymbol(c, symbol, cx - 64 + k * 30, cy, 28, 24);
    }
    TextStyle style;
    style.size = 19;
    style.goldFill = lit;
    style.fill = hex(0x8a8a9a);
    style.outline = hex(0x1a0a00);
    style.outlineWidth = 1;
    drawText(c, "x" + std::to_string(entryMultiplier[entry]), cx + 56, cy, style);
    if (!lit) {
        roundedRect(cr, cx - entryW / 2.0 + 2, cy - entryH / 2.0 + 2, entryW - 4, entryH - 4, 8);
        setColor(cr, hex(0x000000, 0.45));
        cairo_fill(cr);
    }
}

void drawPayTable(const Canvas& c) {
    drawPanel(c, 2, 1, c.width() - 4, c.height() - 2, 12, 2);
    for (int e = 0; e < 6; ++e) {
        drawEntry(c, entryX[e], entryY[e] + 3, e, false);
    }
}

// A line marker: a round stud, dark while its line is not staked, lit in the line's colour, and with a
// "2" when the line's bet is doubled.
void drawMarker(const Canvas& c, Color color, bool lit, bool doubled) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0 - 3;
    const double cx = c.width() / 2.0;
    if (lit) {
        Pattern::radial(cx, cx, 0, cx, {{0, withAlpha(color, 0.8)}, {1, withAlpha(color, 0)}}).set(cr);
        cairo_arc(cr, cx, cx, cx, 0, 2 * pi);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cx, r - 2, 0, 2 * pi);
    if (lit) {
        Pattern::radial(cx - 3, cx - 3, 0, r, {{0, lighter(color, 0.7)}, {1, color}}).set(cr);
    } else {
        Pattern::radial(cx - 3, cx - 3, 0, r, {{0, darker(color, 0.3)}, {1, darker(color, 0.75)}}).set(cr);
    }
    cairo_fill_preserve(cr);
    goldGradient(cx - r, cx + r).set(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (doubled) {
        TextStyle style;
        style.size = r * 1.2;
        style.fill = hex(0xffffff);
        style.outline = darker(color, 0.6);
        style.outlineWidth = 1.2;
        drawText(c, "2", cx, cx, style);
    }
}

// A glowing line from (x0, y0) to (x1, y1).
void drawWinLine(const Canvas& c, double x0, double y0, double x1, double y1, Color color) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_move_to(m, x0, y0);
            cairo_line_to(m, x1, y1);
            cairo_set_line_width(m, 10);
            cairo_set_line_cap(m, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(m);
        },
        4, 0, 0, color);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, lighter(color, 0.6));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

} // namespace

void addSlotArt(JobList& jobs) {
    addPicture(jobs, "slot/Machine.webp", machineW, machineH, drawMachine);
    addPicture(jobs, "slot/Light0.webp", machineW, machineH, [](const Canvas& c) { drawCabinetLights(c, 0); });
    addPicture(jobs, "slot/Light1.webp", machineW, machineH, [](const Canvas& c) { drawCabinetLights(c, 1); });
    addPicture(jobs, "slot/View.webp", viewW, viewH, drawReelBackground);
    addPicture(jobs, "slot/ViewShadow.webp", viewW, viewH, drawReelShading);
    addPicture(jobs, "slot/Made.webp", 420, 142, drawPayTable);
    for (int e = 0; e < 6; ++e) {
        addPicture(jobs, "slot/Made" + std::to_string(e + 1) + ".webp", entryW, entryH,
                   [e](const Canvas& c) { drawEntry(c, entryW / 2.0, entryH / 2.0, e, true); });
    }
    // Rows in gold, the two diagonals in red and blue.
    const Color row = hex(0xf2b020);
    const Color down = hex(0xe03030);
    const Color up = hex(0x3a8ae0);
    addPicture(jobs, "slot/BetPoinOff2.webp", 30, 30, [row](const Canvas& c) { drawMarker(c, row, false, false); });
    addPicture(jobs, "slot/BetPoinOff1.webp", 30, 30, [down](const Canvas& c) { drawMarker(c, down, false, false); });
    addPicture(jobs, "slot/BetPoinOff3.webp", 30, 30, [up](const Canvas& c) { drawMarker(c, up, false, false); });
    addPicture(jobs, "slot/BetPoinOn2.webp", 30, 30, [row](const Canvas& c) { drawMarker(c, row, true, false); });
    addPicture(jobs, "slot/BetPoinOn1.webp", 30, 30, [down](const Canvas& c) { drawMarker(c, down, true, false); });
    addPicture(jobs, "slot/BetPoinOn3.webp", 30, 30, [up](const Canvas& c) { drawMarker(c, up, true, false); });
    addPicture(jobs, "slot/BetPoinOn5.webp", 30, 30, [row](const Canvas& c) { drawMarker(c, row, true, true); });
    addPicture(jobs, "slot/BetPoinOn4.webp", 30, 30, [down](const Canvas& c) { drawMarker(c, down, true, true); });
    addPicture(jobs, "slot/BetPoinOn6.webp", 30, 30, [up](const Canvas& c) { drawMarker(c, up, true, true); });
    // Win lines run between the outer marker columns through the centres of their three symbols: a row, and
    // the two diagonals, whose slope is one row per reel, so they pass the edges half a row beyond the rows.
    const double span = markerX[3] - markerX[0];
    const double drop = span * (rowY[2] - rowY[1]) / (windowX[2] - windowX[0]);
    addPicture(jobs, "slot/LineMade2.webp", static_cast<int>(span) + 20, 24,
               [span, row](const Canvas& c) { drawWinLine(c, 10, 12, 10 + span, 12, row); });
    addPicture(jobs, "slot/LineMade1.webp", static_cast<int>(span) + 20, static_cast<int>(drop) + 20,
               [span, drop, down](const Canvas& c) { drawWinLine(c, 10, 10, 10 + span, 10 + drop, down); });
    addPicture(jobs, "slot/LineMade3.webp", static_cast<int>(span) + 20, static_cast<int>(drop) + 20,
               [span, drop, up](const Canvas& c) { drawWinLine(c, 10, 10 + drop, 10 + span, 10, up); });
    addPicture(jobs, "slot/Double.webp", 104, 54, [](const Canvas& c) { drawButton(c, Tone::Orange, "DOUBLE", 19); });
    addPicture(jobs, "slot/Spin.webp", 116, 58, [](const Canvas& c) { drawButton(c, Tone::Green, "SPIN", 26); });
    addPicture(jobs, "slot/AutoOn.webp", 92, 48, [](const Canvas& c) { drawButton(c, Tone::Teal, "AUTO ON", 15); });
    addPicture(jobs, "slot/AutoOff.webp", 92, 48, [](const Canvas& c) { drawButton(c, Tone::Grey, "AUTO", 18); });
    addPicture(jobs, "video/ButtonBet+.webp", 86, 50, [](const Canvas& c) { drawButton(c, Tone::Blue, "BET +", 18); });
    addPicture(jobs, "video/ButtonBet-.webp", 86, 50, [](const Canvas& c) { drawButton(c, Tone::Blue, "BET -", 18); });
}

} // namespace assetgen
