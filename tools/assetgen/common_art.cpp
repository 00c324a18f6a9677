// The pieces every casino screen shares: the top bar and its buttons, the grade buttons, the win pile,
// the bet and total captions, the hint finger and the plain casino background.

#include "tools/assetgen/backdrop.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/chip_drawing.h"
#include "tools/assetgen/grade_emblem.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// 480 x 125: a marquee with the casino's name over a leather strip that carries the buttons and the balance
// (their row is 21 points above the bar's lower edge).
void drawTopBar(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    const double strip = 83;
    Pattern::linear(0, 0, 0, strip, {{0, hex(0x2a0d12)}, {0.6, hex(0x4a1520)}, {1, hex(0x1c070b)}}).set(cr);
    cairo_rectangle(cr, 0, 0, w, strip);
    cairo_fill(cr);
    drawBulbs(c, 10, 9, w - 20, strip - 22, 23, 2.3, true);

    TextStyle name;
    name.face = Face::Serif;
    name.size = 38;
    name.goldFill = true;
    name.outline = hex(0x3a1a00);
    name.outlineWidth = 1.5;
    name.shadow = hex(0x000000, 0.8);
    name.shadowBlur = 3;
    name.letterSpacing = 6;
    drawText(c, "LUMARO", w / 2, 36, name);
    TextStyle sub;
    sub.size = 11;
    sub.fill = hex(0xf7e3a0);
    sub.letterSpacing = 4;
    drawText(c, "CASINO", w / 2, 63, sub);

    // The leather strip.
    Pattern::linear(0, strip, 0, h, {{0, hex(0x1a1a1a)}, {0.5, hex(0x101010)}, {1, hex(0x050505)}}).set(cr);
    cairo_rectangle(cr, 0, strip, w, h - strip);
    cairo_fill(cr);
    for (double y : {strip + 1.5, h - 2.0}) {
        goldGradient(y - 1.5, y + 1.5).set(cr);
        cairo_rectangle(cr, 0, y - 1.5, w, 3);
        cairo_fill(cr);
    }
    // Stitching along the strip.
    SavedState saved(cr);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    setColor(cr, hex(0xc9a24a, 0.5));
    cairo_move_to(cr, 0, strip + 6);
    cairo_line_to(cr, w, strip + 6);
    cairo_move_to(cr, 0, h - 7);
    cairo_line_to(cr, w, h - 7);
    cairo_stroke(cr);
}

void drawSquareIconButton(const Canvas& c, Tone tone, Icon icon) {
    drawButtonBody(c, 2, 1, c.width() - 4, c.height() - 5, 9, tone);
    drawIcon(c, icon, c.width() / 2, (c.height() - 4) / 2, c.height() * 0.62);
}

// 190 x 38: the balance field; the amount is written into it right-aligned, and the "+" opens the shop.
void drawBalanceBox(const Canvas& c) {
    const double h = c.height();
    drawInset(c, 14, 4, c.width() - 16, h - 8, (h - 8) / 2);
    drawRoundPlate(c, 17, h / 2, 15, Tone::Green);
    drawIcon(c, Icon::Plus, 17, h / 2, 20);
}

void drawClassButton(const Canvas& c, int grade) {
    const double w = c.width();
    const double h = c.height();
    drawButtonBody(c, 2, 3, w - 4, h - 8, (h - 8) / 2, Tone::Navy);
    TextStyle word;
    word.size = 11;
    word.fill = hex(0xf7e3a0);
    drawText(c, "CLASS", w * 0.64, h / 2 - 1.5, word);
    drawGradeEmblem(c, 20, h / 2 - 1, h - 4, grade);
}

// A small pile of lying chips; the second frame adds glints.
void drawWinPile(const Canvas& c, bool glints) {
    const auto& low = denominationOf(1000).colors;
    const auto& mid = denominationOf(500).colors;
    const auto& top = denominationOf(100000).colors;
    drawChipLying(c, 11, 19, 9, 5.5, 3.5, low, "");
    drawChipLying(c, 24, 21, 9, 5.5, 3.5, mid, "");
    drawChipLying(c, 18, 15, 9, 5.5, 3.5, top, "");
    drawChipLying(c, 18, 10, 9, 5.5, 3.5, low, "");
    if (glints) {
        drawSparkle(c, 27, 7, 10, hex(0xfff2b0));
        drawSparkle(c, 7, 12, 7, hex(0xfff2b0));
    }
}

// A caption plate: the word on the left, the field for the value on the right.
void drawCaptionPlate(const Canvas& c, const std::string& word, double fieldFrom) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2);
    setColor(cr, hex(0x000000, 0.55));
    cairo_fill_preserve(cr);
    goldGradient(0, h).set(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawInset(c, fieldFrom, 3, w - fieldFrom - 3, h - 6, (h - 6) / 2);
    TextStyle style;
    style.size = 13;
    style.goldFill = true;
    style.outline = hex(0x2a1a00);
    style.outlineWidth = 0.6;
    drawText(c, word, fieldFrom / 2 + 1, h / 2, style);
}

// A white gloved hand pointing up.
void drawFinger(const Canvas& c) {
    cairo_t* cr = c.cr();
    auto hand = [](cairo_t* m) {
        roundedRect(m, 20, 4, 13, 40, 6.5); // index finger
        roundedRect(m, 12, 30, 34, 30, 10); // fist
        roundedRect(m, 6, 34, 14, 20, 7);   // thumb
        roundedRect(m, 30, 28, 12, 18, 6);  // middle knuckle
        roundedRect(m, 16, 56, 26, 12, 3);  // cuff
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            hand(m);
            cairo_fill(m);
        },
        3, 2, 3, hex(0x000000, 0.5));
    hand(cr);
    setColor(cr, hex(0x3a2a1a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    Pattern::linear(0, 4, 40, 60, {{0, hex(0xffffff)}, {1, hex(0xe6dccb)}}).set(cr);
    cairo_fill(cr);
    roundedRect(cr, 16, 56, 26, 12, 3);
    Pattern::linear(0, 56, 0, 68, {{0, hex(0xf2c24b)}, {1, hex(0xa06d10)}}).set(cr);
    cairo_fill(cr);
}

} // namespace

void addCommonArt(JobList& jobs) {
    addPicture(jobs, "common/TopUi.webp", 480, 125, drawTopBar);
    addPicture(jobs, "common/BG.webp", 480, 800,
               [](const Canvas& c) { drawCasinoBackdrop(c, hex(0x7a1430), hex(0x12030a), 11); });
    addPicture(jobs, "common/Back.webp", 54, 46,
               [](const Canvas& c) { drawSquareIconButton(c, Tone::Wood, Icon::BackArrow); });
    addPicture(jobs, "common/Option.webp", 54, 46,
               [](const Canvas& c) { drawSquareIconButton(c, Tone::Wood, Icon::Gear); });
    addPicture(jobs, "common/BetUi.webp", 54, 46,
               [](const Canvas& c) { drawSquareIconButton(c, Tone::Wood, Icon::ChipStack); });
    addPicture(jobs, "common/My.webp", 190, 38, drawBalanceBox);
    for (int grade = 0; grade < gradeCount; ++grade) {
        addPicture(jobs, "common/Class" + gradeLetter(grade) + ".webp", 84, 42,
                   [grade](const Canvas& c) { drawClassButton(c, grade); });
    }
    addPicture(jobs, "common/ChipWin0.webp", 36, 32, [](const Canvas& c) { drawWinPile(c, false); });
    addPicture(jobs, "common/ChipWin1.webp", 36, 32, [](const Canvas& c) { drawWinPile(c, true); });
    addPicture(jobs, "common/Bet.webp", 120, 28, [](const Canvas& c) { drawCaptionPlate(c, "BET", 54); });
    addPicture(jobs, "common/Total.webp", 180, 28, [](const Canvas& c) { drawCaptionPlate(c, "TOTAL", 64); });
    addPicture(jobs, "common/Finger.webp", 56, 72, drawFinger);
}

} // namespace assetgen
