// The bonus wheel screen: title and headings, the multiplier wheel with its frame and lights, the chip
// reel's zone and amount pictures, the multiplier zone and pictures, and the Spin, Get and Skip buttons.

#include "tools/assetgen/backdrop.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/chip_drawing.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// The multiplier of each wheel sector.
constexpr int sectorMultipliers[8] = {2, 5, 10, 3, 2, 5, 2, 3};

// Wheel sectors and the drawMultiplier pictures both take their colour here, so a multiplier looks
// the same in both. The default branch serves x10, the one value in use without a case of its own.
Color multiplierColor(int multiplier) {
    switch (multiplier) {
        case 2:
            return hex(0x2f6fd6);
        case 3:
            return hex(0x2e9e4a);
        case 5:
            return hex(0xd42a2a);
        default:
            return hex(0xe8a81e);
    }
}

// The outline is a twentieth of the letter size but at least one pixel: size 44 gives 2.2, sizes
// under 20 give 1. Several callers override single fields afterwards.
TextStyle bigGold(double size) {
    TextStyle style;
    style.size = size;
    style.goldFill = true;
    style.outline = hex(0x3a1a00);
    style.outlineWidth = std::max(1.0, size / 20);
    style.shadow = hex(0x000000, 0.8);
    style.shadowBlur = 3;
    style.shadowDy = 2;
    return style;
}

// The wheel turns clockwise under a pointer at the top, and stops turned by sector x 45 + 22.5 degrees.
// So sector s is drawn centred 45 s + 22.5 degrees anticlockwise from the top: turning the wheel clockwise
// by that angle brings it under the pointer.
double sectorCentreClockwiseFromTop(int sector) {
    // Sector 0 lies at -22.5 degrees, just left of the top; sector 7 at -337.5, which is 22.5
    // degrees to the right of it.
    return -(sector * 45.0 + 22.5);
}

void drawWheel(const Canvas& c) {
    cairo_t* cr = c.cr();
    // Centre and radius come from the width alone, so the canvas must be square: 320 pixels give
    // centre 160 and radius 158. The 2 spare pixels hold the outer half of the rim's line.
    const double cx = c.width() / 2.0;
    const double r = cx - 2;
    for (int s = 0; s < 8; ++s) {
        // Cairo measures angles from the positive x axis, clockwise on screen, so the top is minus
        // a quarter turn. Sector 0 gets its centre at -112.5 degrees and spans -135 to -90.
        const double centre = sectorCentreClockwiseFromTop(s) * pi / 180 - pi / 2;
        const double a0 = centre - pi / 8;
        const double a1 = centre + pi / 8;
        cairo_move_to(cr, cx, cx);
        cairo_arc(cr, cx, cx, r, a0, a1);
        cairo_close_path(cr);
        const Color color = multiplierColor(sectorMultipliers[s]);
        Pattern::radial(cx, cx, r * 0.2, r, {{0, lighter(color, 0.35)}, {1, darker(color, 0.25)}}).set(cr);
        cairo_fill_preserve(cr);
        goldGradient(0, 2 * r).set(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The multiplier, reading outwards along the sector's middle.
        SavedState saved(cr);
        cairo_translate(cr, cx, cx);
        // Adding the quarter turn back leaves the angle from the top, so the sector's middle now
        // points straight up and the label needs only a negative y. The saved state undoes this on
        // each pass, or the rotations would add up.
        cairo_rotate(cr, centre + pi / 2);
        TextStyle label = bigGold(sectorMultipliers[s] == 10 ? 34 : 38);
        label.fill = hex(0xffffff);
        label.goldFill = false;
        label.fillBottom = hex(0xfff2c8);
        label.outline = darker(color, 0.6);
        label.outlineWidth = 2.5;
        drawText(c, "x" + std::to_string(sectorMultipliers[s]), 0, -r * 0.66, label);
    }
    cairo_arc(cr, cx, cx, r, 0, 2 * pi);
    goldGradient(0, 2 * r).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawWheelFrame(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    const double outer = cx - 4;
    // Half the width of the 320-pixel wheel picture, so the wheel's radius of 158 fits the
    // opening. On the 344 canvas the outer radius is 168, a ring 8 pixels wide.
    const double inner = 160;
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cx, outer, 0, 2 * pi);
            // The inner circle runs the opposite way, so under the winding rule the two cancel
            // inside it and only the ring is filled.
            cairo_arc_negative(m, cx, cx, inner, 2 * pi, 0);
            cairo_fill(m);
        },
        4, 0, 3, hex(0x000000, 0.7));
    cairo_arc(cr, cx, cx, outer, 0, 2 * pi);
    cairo_arc_negative(cr, cx, cx, inner, 2 * pi, 0);
    Pattern::linear(0, 0, 0, 2 * cx, {{0, hex(0x8a1a2a)}, {1, hex(0x3a0410)}}).set(cr);
    cairo_fill(cr);
    for (double rr : {outer - 1, inner + 1}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cx, rr, 0, 2 * pi);
        goldGradient(0, 2 * cx).set(cr);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Centre, radius 164 and count 24 must stay equal to those in drawWheelLight, or the two
    // pictures' bulbs would not coincide.
    drawBulbsOnRing(c, cx, cx, (outer + inner) / 2, 24, false);
    // The hub.
    cairo_arc(cr, cx, cx, 30, 0, 2 * pi);
    goldGradient(cx - 30, cx + 30).set(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, cx, 24, 0, 2 * pi);
    Pattern::radial(cx - 6, cx - 8, 0, 26, {{0, hex(0xff6a6a)}, {1, hex(0x7a0010)}}).set(cr);
    cairo_fill(cr);
    starPath(cr, cx, cx, 16, 7, 5);
    goldGradient(cx - 16, cx + 16).set(cr);
    cairo_fill(cr);
    // The pointer at the top, pointing into the wheel.
    auto pointer = [&](cairo_t* m) {
        // One outline serves both the shadow and the gold. Its tip at y 40 is 132 pixels from the
        // centre, so it reaches 28 pixels into the opening.
        cairo_move_to(m, cx - 16, 2);
        cairo_line_to(m, cx + 16, 2);
        cairo_line_to(m, cx, 40);
        cairo_close_path(m);
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            pointer(m);
            cairo_fill(m);
        },
        2, 0, 2, hex(0x000000, 0.7));
    pointer(cr);
    goldGradient(2, 40).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x4a2a00));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawWheelLight(const Canvas& c) {
    const double cx = c.width() / 2.0;
    drawBulbsOnRing(c, cx, cx, (cx - 4 + 160) / 2, 24, true);
}

void drawChipZoneBack(const Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, c.width() - 4, c.height() - 4, 12);
    Pattern::linear(0, 0, 0, c.height(), {{0, hex(0x050a08)}, {0.5, hex(0x1c2a24)}, {1, hex(0x050a08)}}).set(cr);
    cairo_fill(cr);
}

// The frame over the chip reel: gold border, glass shading at the top and bottom of the 284 x 64 window,
// and two markers at the middle line.
void drawChipZoneFrame(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    const double wx = (w - 284) / 2;
    const double wy = (h - 64) / 2;
    // The window lies inside both the rectangle and the inner box, so even-odd filling leaves it
    // open, while the clip rounds the outer corners. The rule is set before the state is saved, so
    // restoring does not undo it and it is put back by hand below.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    goldGradient(0, h).set(cr);
    {
        SavedState saved(cr);
        roundedRect(cr, 1, 1, w - 2, h - 2, 12);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, w, h);
        roundedRect(cr, wx, wy, 284, 64, 8);
        cairo_fill(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The shading is fully clear from 30% to 70% of the window; with its top at y 8, that is y
    // 27.2 to 52.8.
    Pattern::linear(
        0, wy, 0, wy + 64,
        {{0, hex(0x000000, 0.75)}, {0.3, hex(0x000000, 0)}, {0.7, hex(0x000000, 0)}, {1, hex(0x000000, 0.75)}})
        .set(cr);
    roundedRect(cr, wx, wy, 284, 64, 8);
    cairo_fill(cr);
    for (double side : {0.0, 1.0}) {
        const double x = side == 0.0 ? wx : wx + 284;
        const double dir = side == 0.0 ? 1 : -1;
        cairo_move_to(cr, x, h / 2 - 7);
        cairo_line_to(cr, x + dir * 9, h / 2);
        cairo_line_to(cr, x, h / 2 + 7);
        cairo_close_path(cr);
        setColor(cr, hex(0xff3030));
        cairo_fill(cr);
    }
}

std::string withSeparators(long long value) {
    std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three. For 10000 that is
        // at i = 2, giving 10,000; for 500 it would be at i = 0, which the first test rules out.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// One cell of the chip reel, 215 x 40: a chip and the amount.
void drawChipAmount(const Canvas& c, long long amount) {
    const auto& d = denominationOf(amount);
    drawChipTop(c, 22, 20, 17, d.colors, "");
    TextStyle style = bigGold(26);
    // Centred on x 125, 160 pixels reach from 45 to 205, clear of the chip's right edge at 39
    // however long the amount is.
    style.maxWidth = 160;
    drawText(c, withSeparators(amount), 125, 20, style);
}

void drawMultiplierZone(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawPanel(c, 2, 2, w - 4, h - 6, 12, 3);
    (void)h;
}

void drawMultiplier(const Canvas& c, int multiplier) {
    TextStyle style = bigGold(40);
    style.goldFill = false;
    style.fill = lighter(multiplierColor(multiplier), 0.55);
    style.fillBottom = multiplierColor(multiplier);
    style.outline = hex(0xffffff);
    style.outlineWidth = 2;
    drawText(c, "x" + std::to_string(multiplier), c.width() / 2.0, c.height() / 2.0, style);
}

void drawGetButton(const Canvas& c) {
    const double w = c.width();
    const double h = c.height() - 6;
    drawButtonBody(c, 3, 2, w - 6, h, h / 2, Tone::Gold);
    // The word in a green badge at the right end; the prize is written over the middle.
    drawButtonBody(c, w - 84, 10, 72, h - 16, (h - 16) / 2, Tone::Green);
    // The centre of the badge: on the 320 x 76 canvas it starts at x 236 and is 72 wide, so its
    // middle is 272; vertically 10 + 27 equals 2 + 35.
    drawText(c, "GET", w - 48, 2 + h / 2, buttonLetters(Tone::Green, 24));
}

} // namespace

void addBonusArt(JobList& jobs) {
    addPicture(jobs, "bonusgame/Title.webp", 400, 100, [](const Canvas& c) {
        drawButtonBody(c, 10, 14, 380, 72, 20, Tone::Red);
        TextStyle style = bigGold(44);
        style.letterSpacing = 2;
        drawText(c, "BONUS WHEEL", 200, 49, style);
    });
    addPicture(jobs, "bonusgame/TextEveryday.webp", 360, 44, [](const Canvas& c) {
        TextStyle style = bigGold(30);
        style.goldFill = false;
        style.fill = hex(0xffffff);
        style.fillBottom = hex(0xffe27a);
        drawText(c, "EVERYDAY BONUS", 180, 22, style);
    });
    addPicture(jobs, "bonusgame/TextChance.webp", 360, 44, [](const Canvas& c) {
        TextStyle style = bigGold(30);
        style.goldFill = false;
        style.fill = hex(0xffffff);
        style.fillBottom = hex(0x9ae0ff);
        drawText(c, "CHANCE BONUS", 180, 22, style);
    });
    addPicture(jobs, "bonusgame/Circle02.webp", 320, 320, drawWheel);
    addPicture(jobs, "bonusgame/Circle01.webp", 344, 344, drawWheelFrame);
    addPicture(jobs, "bonusgame/CircleLight.webp", 344, 344, drawWheelLight);
    addPicture(jobs, "bonusgame/ChipZone01.webp", 300, 80, drawChipZoneBack);
    addPicture(jobs, "bonusgame/ChipZone02.webp", 300, 80, drawChipZoneFrame);
    for (long long amount : {500LL, 1000LL, 5000LL, 10000LL, 50000LL, 100000LL, 500000LL, 1000000LL, 5000000LL}) {
        // The file name carries the plain digits, ChipNum5000, while the picture shows 5,000. The
        // amount is captured by value, so each job keeps its own.
        addPicture(jobs, "bonusgame/ChipNum" + std::to_string(amount) + ".webp", 215, 40,
                   [amount](const Canvas& c) { drawChipAmount(c, amount); });
    }
    addPicture(jobs, "bonusgame/MultipleZone.webp", 110, 80, drawMultiplierZone);
    // These are the distinct values of sectorMultipliers; a value new to the wheel needs an entry
    // here to get its picture.
    for (int m : {2, 3, 5, 10}) {
        addPicture(jobs, "bonusgame/Multiple" + std::to_string(m) + ".webp", 92, 56,
                   [m](const Canvas& c) { drawMultiplier(c, m); });
    }
    addPicture(jobs, "bonusgame/ButtonSpin.webp", 260, 76,
               [](const Canvas& c) { drawButton(c, Tone::Green, "SPIN", 36); });
    addPicture(jobs, "bonusgame/ButtonGet.webp", 320, 76, drawGetButton);
    addPicture(jobs, "bonusgame/ButtonSkip.webp", 110, 44, [](const Canvas& c) { drawButton(c, Tone::Grey, "SKIP"); });
}

} // namespace assetgen
