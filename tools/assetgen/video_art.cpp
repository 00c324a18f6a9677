// The video poker machine: cabinet and screen, marquee frames, sign and pay table, hold markers and buttons,
// the extra hands' buy buttons and frames, the rank lights and the rank sheet "gfx/rank.plist", the lights
// and the play buttons.

#include "tools/assetgen/cabinet_drawing.h"
#include "tools/assetgen/card_drawing.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/sprite_sheet.h"
#include "tools/assetgen/widgets.h"

#include <array>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// The machine picture is 470 x 360, centred 62.5 points below the screen's centre. The cabinet fills its top
// 345 rows and the rows below stay clear, so the cabinet reaches higher without growing into the bet labels
// under it; its screen holds the four extra hands at the top, clear of the lit bulbs, and the main hand below.
constexpr int machineW = 470;
constexpr int machineH = 360;
constexpr int cabinetH = 345;

// The hand names by pay code, and what each pays per unit.
const std::array<const char*, 10> handNames = {"NO WIN",         "JACKS OR BETTER", "TWO PAIR",   "THREE OF A KIND",
                                               "STRAIGHT",       "FLUSH",           "FULL HOUSE", "FOUR OF A KIND",
                                               "STRAIGHT FLUSH", "ROYAL FLUSH"};
constexpr std::array<int, 10> payMultiplier = {0, 1, 2, 3, 4, 5, 7, 10, 20, 50};

TextStyle screenLetters(double size, Color color) {
    TextStyle style;
    style.size = size;
    style.fill = color;
    style.outline = hex(0x000000);
    style.outlineWidth = std::max(0.6, size / 18);
    style.shadow = hex(0x000000, 0.6);
    style.shadowBlur = 1.5;
    style.shadowDy = 1;
    return style;
}

void drawMachineBody(const Canvas& c) {
    drawCabinet(c, hex(0x123a8a));
    cairo_t* cr = c.cr();
    const double w = c.width();
    // The screen.
    roundedRect(cr, 18, 18, w - 36, 267, 12);
    goldGradient(18, 285).set(cr);
    cairo_fill(cr);
    roundedRect(cr, 22, 22, w - 44, 259, 10);
    Pattern::radial(w / 2, 150, 20, 300, {{0, hex(0x0c2a7a)}, {1, hex(0x030a24)}}).set(cr);
    cairo_fill(cr);
    // Faint scan lines.
    SavedState saved(cr);
    roundedRect(cr, 22, 22, w - 44, 259, 10);
    cairo_clip(cr);
    for (double y = 22; y < 281; y += 3) {
        cairo_rectangle(cr, 22, y, w - 44, 1);
    }
    setColor(cr, hex(0x000000, 0.12));
    cairo_fill(cr);
    cairo_reset_clip(cr);
    // The plate under the screen.
    roundedRect(cr, 120, 299, w - 240, 26, 13);
    setColor(cr, hex(0x000000, 0.4));
    cairo_fill(cr);
    TextStyle plate;
    plate.size = 15;
    plate.goldFill = true;
    plate.outline = hex(0x00082a);
    plate.outlineWidth = 0.8;
    plate.letterSpacing = 3;
    drawText(c, "JACKS OR BETTER", w / 2, 312, plate);
}

void drawMachine(const Canvas& c) {
    c.paint(drawPicture(machineW, cabinetH, drawMachineBody), 0, 0);
}

void drawMachineLights(const Canvas& c, int phase) {
    c.paint(drawPicture(machineW, cabinetH, [phase](const Canvas& body) { drawCabinetLights(body, phase); }), 0, 0);
}

void drawMarquee(const Canvas& c, int frame) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    const Color backs[3] = {hex(0x5a0a8a), hex(0x8a0a2a), hex(0x0a4a8a)};
    roundedRect(cr, 2, 2, w - 4, h - 4, 16);
    goldGradient(2, h - 2).set(cr);
    cairo_fill(cr);
    roundedRect(cr, 6, 6, w - 12, h - 12, 13);
    Pattern::linear(0, 6, 0, h - 6, {{0, lighter(backs[frame], 0.2)}, {1, darker(backs[frame], 0.5)}}).set(cr);
    cairo_fill(cr);
    for (int i = 0; i < 22; ++i) {
        const bool lit = (i + frame) % 3 == 0;
        for (double y : {11.0, h - 11}) {
            const double x = 16 + i * (w - 32) / 21;
            cairo_arc(cr, x, y, 2.8, 0, 6.2832);
            setColor(cr, lit ? hex(0xfff2b0) : hex(0x8a6a2a));
            cairo_fill(cr);
        }
    }
    TextStyle title;
    title.face = Face::Serif;
    title.size = 38;
    title.goldFill = frame != 1;
    title.fill = hex(0xffffff);
    title.outline = hex(0x1a0a00);
    title.outlineWidth = 1.5;
    title.shadow = frame == 1 ? hex(0xffe060, 1.0) : hex(0x000000, 0.8);
    title.shadowBlur = frame == 1 ? 6 : 3;
    title.shadowDy = frame == 1 ? 0 : 2;
    title.letterSpacing = 3;
    drawText(c, "VIDEO POKER", w / 2, h / 2, title);
}

// The sign and the pay table take turns on the plate under the machine's screen.
void drawSign(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawPanel(c, 2, 2, w - 4, h - 6, 12, 2.5);
    drawText(c, "JACKS OR BETTER", w / 2, h * 0.36, screenLetters(20, hex(0xffe27a)));
    drawText(c, "HOLD CARDS, DRAW, WIN UP TO x50", w / 2, h * 0.72, screenLetters(11, hex(0xffffff)));
}

void drawPayTable(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawPanel(c, 2, 2, w - 4, h - 6, 12, 2.5);
    for (int code = 9; code >= 1; --code) {
        const int slot = 9 - code;
        const double x = 12 + (slot % 3) * (w - 24) / 3;
        const double y = 12 + (slot / 3) * 15;
        TextStyle name = screenLetters(10, hex(0xffffff));
        name.maxWidth = 100;
        drawTextFrom(c, handNames[static_cast<std::size_t>(code)], x + 2, y, name);
        TextStyle pay = screenLetters(11, hex(0xffe27a));
        drawTextFrom(c, "x" + std::to_string(payMultiplier[static_cast<std::size_t>(code)]), x + 112, y, pay);
    }
    (void)h;
}

void drawRankLight(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    Pattern::linear(0, 0, 0, h, {{0, hex(0xff5a8a, 0.9)}, {1, hex(0x8a0a3a, 0.9)}}).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xfff2b0));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

Canvas rankPicture(int w, int h, int code) {
    return drawPicture(w, h, [&](const Canvas& c) {
        TextStyle style = screenLetters(h * 0.7, code == 0 ? hex(0xc0c8d0) : hex(0xfff6c0));
        style.maxWidth = w - 8;
        drawText(c, handNames[static_cast<std::size_t>(code)], w / 2.0, h / 2.0, style);
    });
}

void drawHeld(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawButtonBody(c, 1, 1, w - 2, h - 4, (h - 4) / 2, Tone::Red);
    drawText(c, "HELD", w / 2, (h - 2) / 2, buttonLetters(Tone::Red, 13));
}

// The bought-hand frame's place is 11 points below its hand's cards: its box rounds the cards in the picture's
// top rows and the rows below stay clear, so the box ends above the buy button of the hand under it.
constexpr int boughtFrameBoxH = 52;
constexpr int boughtFrameCardsRise = 11;

void drawBoughtFrame(const Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, c.width() - 4, boughtFrameBoxH - 4, 8);
    setColor(cr, hex(0xffffff, 0.06));
    cairo_fill_preserve(cr);
    goldGradient(0, boughtFrameBoxH).set(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

} // namespace

void addVideoPokerArt(JobList& jobs) {
    addPicture(jobs, "video/Machine.webp", machineW, machineH, drawMachine);
    addPicture(jobs, "video/Light0.webp", machineW, machineH, [](const Canvas& c) { drawMachineLights(c, 0); });
    addPicture(jobs, "video/Light1.webp", machineW, machineH, [](const Canvas& c) { drawMachineLights(c, 1); });
    for (int frame = 0; frame < 3; ++frame) {
        addPicture(jobs, "video/Ani" + std::to_string(frame) + ".webp", 440, 76,
                   [frame](const Canvas& c) { drawMarquee(c, frame); });
    }
    addPicture(jobs, "video/VideoPoker.webp", 440, 56, drawSign);
    addPicture(jobs, "video/PorkerRanking.webp", 440, 56, drawPayTable);
    // The rank lights are slim strips over the lower edge of their hand's cards, so the cards stay readable.
    addPicture(jobs, "video/Rank000.webp", 270, 24, drawRankLight);
    addPicture(jobs, "video/Rank100.webp", 172, 16, drawRankLight);
    addPicture(jobs, "video/HoldBig.webp", 60, 22, drawHeld);
    addPicture(jobs, "video/ButtonHold.webp", 74, 38, [](const Canvas& c) { drawButton(c, Tone::Gold, "HOLD", 16); });
    addPicture(jobs, "video/MoreDeal1.webp", 176, 48,
               [](const Canvas& c) { drawButton(c, Tone::Purple, "+ EXTRA HAND", 16); });
    addPicture(jobs, "video/MoreDeal2.webp", 180, boughtFrameBoxH + 2 * boughtFrameCardsRise, drawBoughtFrame);
    addPicture(jobs, "video/ButtonRebet.webp", 104, 54,
               [](const Canvas& c) { drawButton(c, Tone::Teal, "REBET", 21); });
    addPicture(jobs, "video/ButtonDeal.webp", 150, 54, [](const Canvas& c) { drawButton(c, Tone::Green, "DEAL", 21); });
    addPicture(jobs, "video/ButtonChange.webp", 150, 54,
               [](const Canvas& c) { drawButton(c, Tone::Orange, "CHANGE", 21); });
    addPicture(jobs, "video/ButtonOk.webp", 150, 54, [](const Canvas& c) { drawButton(c, Tone::Green, "OK", 21); });
    jobs.add("gfx/rank.plist", [](OutputDir& out) {
        std::vector<SheetFrame> frames;
        for (int code = 0; code <= 9; ++code) {
            char name[32];
            std::snprintf(name, sizeof name, "Rank%.3d.webp", code);
            frames.push_back({name, rankPicture(250, 20, code)});
            std::snprintf(name, sizeof name, "Rank1%.2d.webp", code);
            frames.push_back({name, rankPicture(160, 14, code)});
        }
        writeSpriteSheet(out, "gfx/rank.plist", "rank.png", frames);
    });
}

} // namespace assetgen
