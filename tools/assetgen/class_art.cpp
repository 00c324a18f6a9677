// The class pictures: the class-information rows and title, the class-select popup's plates, badges, chip
// panel, limits frame and marks, and the level-up banner with its badges and OK button.

#include "tools/assetgen/backdrop.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/grade_emblem.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

TextStyle goldLetters(double size) {
    TextStyle style;
    style.size = size;
    style.goldFill = true;
    style.outline = hex(0x2a1a00);
    // Sizes below 12.8 would get an outline thinner than 0.8, so small lettering is held at that
    // width; size 26 gets 1.625.
    style.outlineWidth = std::max(0.8, size / 16);
    style.shadow = hex(0x000000, 0.7);
    return style;
}

TextStyle plainLetters(double size, Color color) {
    TextStyle style;
    style.size = size;
    style.fill = color;
    style.shadow = hex(0x000000, 0.6);
    style.shadowBlur = 1.5;
    style.shadowDy = 1;
    return style;
}

// A title plate: a gold-framed dark ribbon with gold lettering.
void drawTitlePlate(const Canvas& c, const std::string& title) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    // The outline is kept as a function because cairo's fill clears the path; the shadow, the gold
    // plate and the red inner plate each trace it afresh.
    auto ribbon = [&](cairo_t* m) {
        cairo_move_to(m, 14, 4);
        cairo_line_to(m, w - 14, 4);
        cairo_line_to(m, w - 2, h / 2);
        cairo_line_to(m, w - 14, h - 6);
        cairo_line_to(m, 14, h - 6);
        cairo_line_to(m, 2, h / 2);
        cairo_close_path(m);
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            ribbon(m);
            cairo_fill(m);
        },
        3, 0, 2, hex(0x000000, 0.6));
    ribbon(cr);
    goldGradient(4, h - 6).set(cr);
    cairo_fill(cr);
    SavedState saved(cr);
    cairo_translate(cr, w / 2, h / 2 - 1);
    // Shrinks the ribbon about its own middle, which is one unit above the canvas's because it
    // spans 4 to h - 6. On a 52-high plate its height goes from 42 to 36, leaving a gold rim of 3
    // above and below; the subtracted 6 keeps that rim the same at other heights.
    cairo_scale(cr, (w - 14) / w, (h - 16) / (h - 10));
    cairo_translate(cr, -w / 2, -h / 2 + 1);
    ribbon(cr);
    Pattern::linear(0, 4, 0, h - 6, {{0, hex(0x8a1020)}, {1, hex(0x3a040c)}}).set(cr);
    cairo_fill(cr);
    // Drops the shrink so that the title is placed and sized in plain canvas units. This also
    // discards a transform set by the caller, so the plate has to be drawn at the origin of its
    // canvas; the saved state brings the old matrix back on return.
    cairo_identity_matrix(cr);
    drawText(c, title, w / 2, h / 2 - 1, goldLetters(h * 0.46));
}

// A class-information row: `current` rows glow gold; the grade-0 rows say where every player starts.
void drawClassRow(const Canvas& c, bool current, bool firstGrade) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 1, w - 2, h - 3, 10);
    if (current) {
        Pattern::linear(0, 0, 0, h, {{0, hex(0x7a5a10)}, {0.5, hex(0x4a3206)}, {1, hex(0x2a1c02)}}).set(cr);
    } else {
        Pattern::linear(0, 0, 0, h, {{0, hex(0x1c3a2c)}, {1, hex(0x0a1c14)}}).set(cr);
    }
    // The path is kept so that the border chosen below follows the same rounded edge as the fill.
    cairo_fill_preserve(cr);
    if (current) {
        goldGradient(0, h).set(cr);
        cairo_set_line_width(cr, 2.5);
    } else {
        setColor(cr, hex(0xc9a24a, 0.6));
        cairo_set_line_width(cr, 1);
    }
    cairo_stroke(cr);
    // The caption field on the right, where the game writes the class's starting balance.
    const Color word = current ? hex(0xfff2c8) : hex(0xb8c8bc);
    if (firstGrade) {
        drawText(c, "STARTING CLASS", w * 0.66, h / 2, plainLetters(14, word));
    } else {
        drawText(c, "FROM", w * 0.45, h / 2, plainLetters(12, word));
        // Only rows above the first grade get this field. At 330 x 62 it covers x 181.5 to 313.5
        // and y 18 to 44, centred on the row like the word beside it.
        drawInset(c, w * 0.55, h / 2 - 13, w * 0.4, 26, 13);
    }
}

// The plate behind a badge of the class-select popup, with its heading in the top-left corner.
void drawBadgePlate(const Canvas& c, const std::string& heading, Tone tone) {
    const double w = c.width();
    const double h = c.height();
    drawPanel(c, 2, 2, w - 4, h - 6, 12, 2.5);
    cairo_t* cr = c.cr();
    const ToneColors colors = toneColors(tone);
    // The pill has a fixed size, 62 x 20 from (8, 8), so the heading is centred on (39, 18).
    // Changing the pill means moving the text too, and a longer heading has to fit those 62 units.
    roundedRect(cr, 8, 8, 62, 20, 10);
    Pattern::linear(0, 8, 0, 28, {{0, colors.light}, {1, colors.dark}}).set(cr);
    cairo_fill(cr);
    drawText(c, heading, 39, 18, buttonLetters(tone, 12));
}

void drawEndPlate(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawPanel(c, 2, 2, w - 4, h - 6, 12, 2.5);
    cairo_t* cr = c.cr();
    // A crown over the words.
    const double cx = w / 2 + 10;
    const double cy = 40;
    cairo_move_to(cr, cx - 26, cy + 12);
    cairo_line_to(cr, cx - 30, cy - 12);
    cairo_line_to(cr, cx - 14, cy);
    cairo_line_to(cr, cx, cy - 18);
    cairo_line_to(cr, cx + 14, cy);
    cairo_line_to(cr, cx + 30, cy - 12);
    cairo_line_to(cr, cx + 26, cy + 12);
    cairo_close_path(cr);
    // The gradient starts at the middle point's tip (y 22) and ends at the base (y 52), so the
    // crown shows the whole range of gold.
    goldGradient(cy - 18, cy + 12).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x4a3000));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    drawText(c, "MAX", cx, 74, goldLetters(26));
    drawText(c, "TOP CLASS", cx, 100, plainLetters(12, hex(0xfff2c8)));
}

void drawChipPanel(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawPanel(c, 2, 2, w - 4, h - 6, 12, 2.5);
    drawText(c, "CHIP SET", w / 2, 16, goldLetters(13));
    cairo_t* cr = c.cr();
    for (int i = 0; i < 3; ++i) {
        // The wells are 100 apart around the middle: at width 340 they centre on 70, 170 and 270,
        // and with radius 33 each pair has a gap of 34 between them.
        const double x = w / 2 + (i - 1) * 100;
        cairo_arc(cr, x, 79, 33, 0, 2 * pi);
        Pattern::radial(x, 76, 0, 33, {{0, hex(0x000000, 0.1)}, {0.8, hex(0x000000, 0.45)}, {1, hex(0x000000, 0.2)}})
            .set(cr);
        cairo_fill_preserve(cr);
        setColor(cr, hex(0xc9a24a, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void drawLimitsFrame(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawPanel(c, 2, 2, w - 4, h - 6, 10, 2.5);
    // Both rows are measured from the bottom edge, so a taller canvas gains room above them. At
    // height 76 the centres are 23 and 54, and the 24-high fields cover 11 to 35 and 42 to 66.
    const double minY = h - 53;
    const double maxY = h - 22;
    drawText(c, "MIN BET", 58, minY, goldLetters(15));
    drawText(c, "MAX BET", 58, maxY, goldLetters(15));
    drawInset(c, 108, minY - 12, 154, 24, 12);
    drawInset(c, 108, maxY - 12, 154, 24, 12);
}

void drawCheckMark(const Canvas& c) {
    cairo_t* cr = c.cr();
    auto tick = [](cairo_t* m) {
        cairo_move_to(m, 6, 18);
        cairo_line_to(m, 16, 28);
        cairo_line_to(m, 34, 7);
    };
    // Round caps and joins stay set for both strokes on the canvas below; the shadow draws through
    // the context it is handed and sets its own width and cap there.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    dropShadow(
        c,
        [&](cairo_t* m) {
            tick(m);
            cairo_set_line_width(m, 10);
            cairo_set_line_cap(m, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(m);
        },
        2, 0, 2, hex(0x000000, 0.6));
    tick(cr);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // Stroking cleared the path, so the tick is traced again. The green line is 6 wide over a
    // white one of 10, which leaves a white border of 2 on each side.
    tick(cr);
    Pattern::linear(0, 5, 0, 30, {{0, hex(0x7cf08a)}, {1, hex(0x129a2c)}}).set(cr);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void drawArrow(const Canvas& c, Color color) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    auto arrow = [&](cairo_t* m) {
        cairo_move_to(m, 3, h * 0.3);
        cairo_line_to(m, w * 0.55, h * 0.3);
        cairo_line_to(m, w * 0.55, 3);
        cairo_line_to(m, w - 3, h / 2);
        cairo_line_to(m, w * 0.55, h - 3);
        cairo_line_to(m, w * 0.55, h * 0.7);
        cairo_line_to(m, 3, h * 0.7);
        cairo_close_path(m);
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            arrow(m);
            cairo_fill(m);
        },
        2, 0, 1.5, hex(0x000000, 0.6));
    arrow(cr);
    setColor(cr, hex(0x3a2000));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first and keeps the path, then the fill covers its inner half, so 0.75 of
    // the 1.5 width remains visible around the arrow.
    cairo_stroke_preserve(cr);
    Pattern::linear(0, 0, 0, h, {{0, lighter(color, 0.5)}, {1, color}}).set(cr);
    cairo_fill(cr);
}

void drawNowTag(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    // A radius of half the height turns the ends into half circles: at 56 x 22 the tag is 54 x 19
    // with radius 9.5.
    roundedRect(cr, 1, 1, w - 2, h - 3, (h - 3) / 2);
    Pattern::linear(0, 0, 0, h, {{0, hex(0xff6b5e)}, {1, hex(0xa01010)}}).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawText(c, "NOW", w / 2, h / 2 - 1, buttonLetters(Tone::Red, 12));
}

// The level-up banner; the two frames differ in the arrow's light and the sparkles, and blink in turn.
void drawLevelUpBanner(const Canvas& c, bool second) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    const double cx = w / 2;
    // The rays, the badge wells and the arrow all take this height as their centre, so they move
    // together if it changes.
    const double badgeY = h / 2 + 5;
    // Rays behind.
    {
        SavedState saved(cr);
        const int rays = 16;
        for (int i = 0; i < rays; ++i) {
            // Rays start 22.5 degrees apart and are 11.25 wide. The second frame is shifted by
            // half a step, 11.25 degrees, so its rays fill the gaps of the first and the light
            // seems to turn as the frames alternate.
            const double a0 = 2 * pi * (i + (second ? 0.5 : 0.0)) / rays;
            const double a1 = a0 + pi / rays;
            cairo_move_to(cr, cx, badgeY);
            cairo_line_to(cr, cx + 300 * std::cos(a0), badgeY + 300 * std::sin(a0));
            cairo_line_to(cr, cx + 300 * std::cos(a1), badgeY + 300 * std::sin(a1));
            cairo_close_path(cr);
        }
        // One fill covers all sixteen wedges gathered in the path. The colour has faded out at
        // 200, well before the wedges end at 300, so their straight outer edges never show.
        Pattern::radial(cx, badgeY, 20, 200, {{0, hex(0xffe27a, 0.5)}, {1, hex(0xffe27a, 0)}}).set(cr);
        cairo_fill(cr);
    }
    drawPanel(c, 22, 62, w - 44, h - 96, 18, 4);
    // The heading ribbon over the top edge.
    Canvas ribbon(w - 40, 70);
    // The title plate sizes itself to its whole canvas, so it is drawn on one of its own and then
    // pasted. It reaches from y 22 to 92 and so overlaps the panel's top edge at 62, which is why
    // the panel is drawn first.
    drawTitlePlate(ribbon, "CLASS UP!");
    c.paint(ribbon, 20, 22);
    // Wells for the old and the new badge.
    for (double dx : {-75.0, 75.0}) {
        // At width 394 the wells centre on x 122 and 272, with 30 units between them. The 44-wide
        // arrow overlaps each by 7, where their glow has nearly faded.
        cairo_arc(cr, cx + dx, badgeY, 60, 0, 2 * pi);
        Pattern::radial(cx + dx, badgeY, 0, 60, {{0, hex(0xffffff, 0.18)}, {1, hex(0xffffff, 0)}}).set(cr);
        cairo_fill(cr);
    }
    // The arrow between them.
    Canvas arrow(44, 34);
    drawArrow(arrow, second ? hex(0xffb000) : hex(0xd88a00));
    c.paint(arrow, cx - 22, badgeY - 17, second ? 1.0 : 0.75);
    drawText(c, "CONGRATULATIONS", cx, h - 60, goldLetters(18));
    // Each frame starts from its own constant seed, so the sparkles sit in different places and
    // seem to twinkle when the frames alternate.
    Random random(second ? 31 : 17);
    for (int i = 0; i < 10; ++i) {
        drawSparkle(c, random.range(40, w - 40), random.range(70, h - 60), random.range(8, 18), hex(0xfff2b0));
    }
}

} // namespace

void addClassArt(JobList& jobs) {
    addPicture(jobs, "class/ClassInfo.webp", 300, 52, [](const Canvas& c) { drawTitlePlate(c, "CLASS INFO"); });
    // The digit in the name encodes the two flags: add 1 for the current class and 2 for the first
    // grade, so Class3 is a current first-grade row. Swapping the arguments would put the wrong
    // picture under a name.
    addPicture(jobs, "class/Class0.webp", 330, 62, [](const Canvas& c) { drawClassRow(c, false, false); });
    addPicture(jobs, "class/Class1.webp", 330, 62, [](const Canvas& c) { drawClassRow(c, true, false); });
    addPicture(jobs, "class/Class2.webp", 330, 62, [](const Canvas& c) { drawClassRow(c, false, true); });
    addPicture(jobs, "class/Class3.webp", 330, 62, [](const Canvas& c) { drawClassRow(c, true, true); });
    for (int grade = 0; grade < gradeCount; ++grade) {
        const std::string letter = gradeLetter(grade);
        // The grade is captured by value because the loop variable will have moved on or gone by
        // the time a stored job draws. Each grade gets two pictures of the same emblem, 54 across
        // here and 102 for the level-up banner.
        addPicture(jobs, "class/Class" + letter + ".webp", 64, 58,
                   [grade](const Canvas& c) { drawGradeEmblem(c, 32, 28, 54, grade); });
        addPicture(jobs, "levelup/Class" + letter + ".webp", 110, 110,
                   [grade](const Canvas& c) { drawGradeEmblem(c, 55, 54, 102, grade); });
    }
    addPicture(jobs, "class/SelectBet.webp", 340, 118, drawChipPanel);
    addPicture(jobs, "class/Now.webp", 150, 124, [](const Canvas& c) { drawBadgePlate(c, "NOW", Tone::Green); });
    addPicture(jobs, "class/Next.webp", 150, 124, [](const Canvas& c) { drawBadgePlate(c, "NEXT", Tone::Blue); });
    addPicture(jobs, "class/End.webp", 150, 124, drawEndPlate);
    addPicture(jobs, "class/MaxBet.webp", 300, 76, drawLimitsFrame);
    addPicture(jobs, "class/Check.webp", 40, 36, drawCheckMark);
    addPicture(jobs, "class/Arrow.webp", 40, 28, [](const Canvas& c) { drawArrow(c, hex(0xf2b020)); });
    addPicture(jobs, "class/NowText.webp", 56, 22, drawNowTag);
    // Both frames have the same size and layout, so one can replace the other in place without the
    // panel or the heading jumping.
    addPicture(jobs, "levelup/Up00.webp", 394, 357, [](const Canvas& c) { drawLevelUpBanner(c, false); });
    addPicture(jobs, "levelup/Up01.webp", 394, 357, [](const Canvas& c) { drawLevelUpBanner(c, true); });
    addPicture(jobs, "levelup/ButtonOk.webp", 160, 58, [](const Canvas& c) { drawButton(c, Tone::Green, "OK"); });
}

} // namespace assetgen
