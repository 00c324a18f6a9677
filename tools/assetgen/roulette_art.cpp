// The roulette screen: the felt, the wheel (bowl, track with its eight deflectors, and the turning pocket
// ring), the ball, the betting board with its highlights, the result discs, the history strip, the
// information popup and the buttons.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// The number in each wheel place, in pocket-index order (37 stands for 00).
constexpr std::array<int, 38> pocketNumbers = {0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
                                               37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};
constexpr double pocketPitch = 360.0 / 38;

Color pocketColor(int index) {
    if (index == 0 || index == 19) {
        return hex(0x0e8a3a);
    }
    return index % 2 == 0 ? hex(0xc01020) : hex(0x141414);
}

bool isRedNumber(int n) {
    for (int i = 0; i < 38; ++i) {
        if (pocketNumbers[static_cast<std::size_t>(i)] == n) {
            return i != 0 && i != 19 && i % 2 == 0;
        }
    }
    return false;
}

std::string numberText(int n) {
    return n == 37 ? "00" : std::to_string(n);
}

// A point at `degrees` anticlockwise from the positive x axis, `r` from (cx, cy), in picture coordinates.
double px(double cx, double r, double degrees) {
    return cx + r * std::cos(degrees * pi / 180);
}
double py(double cy, double r, double degrees) {
    return cy - r * std::sin(degrees * pi / 180);
}

// The wheel's three pictures are centred on the wheel centre. Its bowl is this big; the ball runs round the
// track at radius 150 (5 points above the centre) and rests in the pockets at radius 87.72.
constexpr int bowlSize = 360;
constexpr int ringSize = 244;
constexpr double restRadius = 87.72;

void drawBowl(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    const double r = cx - 2;
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cx, r, 0, 2 * pi);
            cairo_fill(m);
        },
        5, 0, 4, hex(0x000000, 0.7));
    cairo_arc(cr, cx, cx, r, 0, 2 * pi);
    Pattern::radial(cx, cx - r * 0.2, r * 0.3, r * 1.1, {{0, hex(0x8a4a22)}, {0.7, hex(0x5a2a10)}, {1, hex(0x2a1004)}})
        .set(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, cx, r - 4, 0, 2 * pi);
    goldGradient(0, 2 * cx).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The well the pocket ring turns in.
    cairo_arc(cr, cx, cx, 134, 0, 2 * pi);
    Pattern::radial(cx, cx, 100, 134, {{0, hex(0x1a0a04)}, {1, hex(0x3a1a08)}}).set(cr);
    cairo_fill(cr);
}

// The polished track the ball runs on, and the eight diamond deflectors where it drops off the track.
void drawTrack(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    const double cy = cx - 5; // the ball's path is centred 5 points above the wheel centre
    cairo_arc(cr, cx, cy, 164, 0, 2 * pi);
    cairo_arc_negative(cr, cx, cy, 136, 2 * pi, 0);
    Pattern::radial(cx, cy, 136, 164,
                    {{0, hex(0x3a2414)}, {0.45, hex(0xa87a4a)}, {0.55, hex(0xc89a62)}, {1, hex(0x4a2a14)}})
        .set(cr);
    cairo_fill(cr);
    // The deflectors' places on the layer, and the wheel centre there.
    constexpr double wheelX = -64;
    constexpr double wheelY = 240;
    constexpr double deflectors[8][2] = {{77, 289},   {-5, 376},   {-114, 381}, {-195, 305},
                                         {-201, 194}, {-127, 114}, {-14, 109},  {65, 179}};
    for (const auto& d : deflectors) {
        const double x = cx + (d[0] - wheelX);
        const double y = cx - (d[1] - wheelY);
        const double angle = std::atan2(-(y - cy), x - cx);
        SavedState saved(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -angle);
        cairo_move_to(cr, -9, 0);
        cairo_line_to(cr, 0, -4.5);
        cairo_line_to(cr, 9, 0);
        cairo_line_to(cr, 0, 4.5);
        cairo_close_path(cr);
        Pattern::linear(0, -4.5, 0, 4.5, {{0, hex(0xffffff)}, {0.5, hex(0xc0c4cc)}, {1, hex(0x6a707a)}}).set(cr);
        cairo_fill(cr);
    }
}

// The turning pocket ring: pocket p is centred 94.5 - 9.473 p degrees anticlockwise from the positive x
// axis before the wheel turns, numbered and coloured by its index.
void drawPocketRing(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    const double outer = cx - 2;
    const double numbersInner = restRadius + 12;
    const double pocketsInner = restRadius - 12;
    cairo_arc(cr, cx, cx, outer, 0, 2 * pi);
    setColor(cr, hex(0x2a1206));
    cairo_fill(cr);
    for (int p = 0; p < 38; ++p) {
        const double centre = 94.5 - pocketPitch * p;
        const double a0 = -(centre + pocketPitch / 2) * pi / 180;
        const double a1 = -(centre - pocketPitch / 2) * pi / 180;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cx, outer - 2, a0, a1);
        cairo_arc_negative(cr, cx, cx, numbersInner, a1, a0);
        cairo_close_path(cr);
        setColor(cr, pocketColor(p));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cx, numbersInner, a0, a1);
        cairo_arc_negative(cr, cx, cx, pocketsInner, a1, a0);
        cairo_close_path(cr);
        setColor(cr, darker(pocketColor(p), 0.35));
        cairo_fill(cr);
        // Frets between the pockets.
        cairo_move_to(cr, px(cx, pocketsInner, centre + pocketPitch / 2),
                      py(cx, pocketsInner, centre + pocketPitch / 2));
        cairo_line_to(cr, px(cx, outer - 2, centre + pocketPitch / 2), py(cx, outer - 2, centre + pocketPitch / 2));
        goldGradient(0, 2 * cx).set(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        SavedState saved(cr);
        cairo_translate(cr, px(cx, (outer + numbersInner) / 2, centre), py(cx, (outer + numbersInner) / 2, centre));
        cairo_rotate(cr, (90 - centre) * pi / 180);
        TextStyle number;
        number.size = 10;
        number.fill = hex(0xffffff);
        number.maxWidth = 13;
        drawText(c, numberText(pocketNumbers[static_cast<std::size_t>(p)]), 0, 0, number);
    }
    for (double r : {outer - 1, numbersInner, pocketsInner}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cx, r, 0, 2 * pi);
        goldGradient(0, 2 * cx).set(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The cone and the turret.
    cairo_arc(cr, cx, cx, pocketsInner - 1, 0, 2 * pi);
    Pattern::radial(cx - 15, cx - 15, 0, pocketsInner, {{0, hex(0xb87a40)}, {1, hex(0x4a2008)}}).set(cr);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        SavedState saved(cr);
        cairo_translate(cr, cx, cx);
        cairo_rotate(cr, i * pi / 2 + pi / 4);
        roundedRect(cr, -3, -pocketsInner * 0.8, 6, pocketsInner * 0.8, 3);
        goldGradient(-pocketsInner, 0).set(cr);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cx, 11, 0, 2 * pi);
    Pattern::radial(cx - 3, cx - 3, 0, 11, {{0, hex(0xfff2b0)}, {1, hex(0xa0700a)}}).set(cr);
    cairo_fill(cr);
}

void drawBall(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double r = c.width() / 2.0 - 0.5;
    cairo_arc(cr, r + 0.5, r + 0.5, r, 0, 2 * pi);
    Pattern::radial(r - 1.5, r - 1.5, 0, r * 1.3, {{0, hex(0xffffff)}, {0.5, hex(0xe0e0e8)}, {1, hex(0x7a7a86)}})
        .set(cr);
    cairo_fill(cr);
}

// The board: 352 x 480, its middle 240 points above the layer's origin. In its own coordinates the number
// grid's cells are 64 x 32 from (110, 53), rows 1-2-3 at the top; 0 and 00 above; the outside bets to the
// left, the low and high halves to the right and the columns below.
constexpr double gridX = 110;
constexpr double gridY = 53;
constexpr double cellW = 64;
constexpr double cellH = 32;

void cell(cairo_t* cr, double x, double y, double w, double h, Color fill) {
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xf4ead0, 0.9));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

TextStyle boardLetters(double size, Color fill = hex(0xffffff)) {
    TextStyle style;
    style.size = size;
    style.fill = fill;
    style.outline = hex(0x000000, 0.5);
    style.outlineWidth = 0.7;
    return style;
}

void uprightText(const Canvas& c, const std::string& text, double cx, double cy, double size, double maxLength) {
    SavedState saved(c.cr());
    cairo_translate(c.cr(), cx, cy);
    cairo_rotate(c.cr(), -pi / 2);
    TextStyle style = boardLetters(size);
    style.maxWidth = maxLength;
    drawText(c, text, 0, 0, style);
}

void diamond(cairo_t* cr, double cx, double cy, double w, double h, Color fill) {
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy);
    cairo_line_to(cr, cx, cy + h / 2);
    cairo_line_to(cr, cx - w / 2, cy);
    cairo_close_path(cr);
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xffffff));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drawBoard(const Canvas& c) {
    cairo_t* cr = c.cr();
    const Color felt = hex(0x0c6a34, 0.0);
    // 0 and 00.
    cell(cr, gridX, 4, cellW * 1.5, 48, hex(0x0e8a3a, 0.9));
    cell(cr, gridX + cellW * 1.5, 4, cellW * 1.5, 48, hex(0x0e8a3a, 0.9));
    drawText(c, "0", gridX + cellW * 0.75, 28, boardLetters(24));
    drawText(c, "00", gridX + cellW * 2.25, 28, boardLetters(24));
    // The numbers.
    for (int r = 0; r < 12; ++r) {
        for (int col = 0; col < 3; ++col) {
            const int n = 3 * r + col + 1;
            const double x = gridX + cellW * col;
            const double y = gridY + cellH * r;
            cell(cr, x, y, cellW, cellH, felt);
            cairo_arc(cr, x + cellW / 2, y + cellH / 2, 12.5, 0, 2 * pi);
            setColor(cr, isRedNumber(n) ? hex(0xc01020) : hex(0x141414));
            cairo_fill(cr);
            drawText(c, std::to_string(n), x + cellW / 2, y + cellH / 2, boardLetters(14));
        }
    }
    // The columns below the grid.
    // A column's chips lie in the middle of its box, so its odds stand to their right.
    for (int col = 0; col < 3; ++col) {
        cell(cr, gridX + cellW * col, gridY + cellH * 12, cellW, 35, felt);
        TextStyle odds = boardLetters(13);
        odds.maxWidth = 20;
        drawText(c, "2:1", gridX + cellW * col + cellW - 13, gridY + cellH * 12 + 17.5, odds);
    }
    // Low and high on the right.
    cell(cr, 302, 53, 48, 191, felt);
    cell(cr, 302, 244, 48, 193, felt);
    // The chips of the outside bets lie in the middle of their boxes and grow upwards, so every name is
    // written in the part of its box below them.
    uprightText(c, "1 - 18", 326, 200, 15, 76);
    uprightText(c, "19 - 36", 326, 392, 15, 76);
    // The dozens and the even-money bets on the left.
    const double dozens[3][2] = {{54, 181}, {181, 308}, {310, 437}};
    const char* dozenNames[3] = {"1st 12", "2nd 12", "3rd 12"};
    for (int i = 0; i < 3; ++i) {
        cell(cr, 59, dozens[i][0], 48, dozens[i][1] - dozens[i][0], felt);
        uprightText(c, dozenNames[i], 83, dozens[i][1] - 29, 15, 48);
    }
    const double evens[4][2] = {{54, 149}, {149, 244}, {244, 339}, {339, 434}};
    for (int i = 0; i < 4; ++i) {
        cell(cr, 8, evens[i][0], 48, evens[i][1] - evens[i][0], felt);
    }
    uprightText(c, "EVEN", 32, 131, 15, 31);
    diamond(cr, 32, 196.5, 30, 60, hex(0xc01020));
    diamond(cr, 32, 291.5, 30, 60, hex(0x141414));
    uprightText(c, "ODD", 32, 416, 15, 31);
    // The board's name in the free corner by the zeros.
    TextStyle name = boardLetters(13, hex(0xf2d27a));
    drawText(c, "DOUBLE", 57, 18, name);
    drawText(c, "ZERO", 57, 36, name);
}

void drawHighlight(const Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 2, 2, c.width() - 4, c.height() - 4, 4);
    setColor(cr, hex(0xfff080, 0.45));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xfffbe0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawResultDisc(const Canvas& c, Color color) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cx, cx - 4, 0, 2 * pi);
            cairo_fill(m);
        },
        3, 0, 2, hex(0x000000, 0.6));
    cairo_arc(cr, cx, cx, cx - 4, 0, 2 * pi);
    goldGradient(0, 2 * cx).set(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, cx, cx - 9, 0, 2 * pi);
    Pattern::radial(cx - 10, cx - 12, 0, cx, {{0, lighter(color, 0.35)}, {1, darker(color, 0.3)}}).set(cr);
    cairo_fill(cr);
}

// The history strip: a tab row along the top (all that shows above the bottom bar while it is closed) and
// three rows of cells for black, green and red results, whose labels the game writes 14, 43 and 73 above the
// bottom.
void drawHistoryStrip(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    cairo_rectangle(cr, 0, 0, w, h);
    Pattern::linear(0, 0, 0, h, {{0, hex(0x1a2a24)}, {1, hex(0x08120e)}}).set(cr);
    cairo_fill(cr);
    goldGradient(0, 22).set(cr);
    cairo_rectangle(cr, 0, 0, w, 22);
    cairo_fill(cr);
    TextStyle title;
    title.size = 13;
    title.fill = hex(0x3a2000);
    title.letterSpacing = 2;
    drawText(c, "HISTORY", w / 2, 11, title);
    // Each row holds a cell for every one of the 16 results, centred where the game writes result k.
    const Color rows[3] = {hex(0x141414), hex(0x0e8a3a), hex(0xc01020)};
    const double rowY[3] = {14, 43, 73};
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 0, h - rowY[i] - 14.5, w, 29);
        setColor(cr, withAlpha(rows[i], 0.2));
        cairo_fill(cr);
        for (int k = 0; k < 16; ++k) {
            const double x = k == 0 ? 15 : 16 + 30 * k;
            roundedRect(cr, x - 13.5, h - rowY[i] - 12.5, 27, 25, 4);
            setColor(cr, withAlpha(rows[i], 0.85));
            cairo_fill_preserve(cr);
            setColor(cr, hex(0xf4ead0, 0.35));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

void drawInfoPopup(const Canvas& c) {
    const double w = c.width();
    drawPanel(c, 2, 2, w - 4, c.height() - 6, 16, 3);
    TextStyle title;
    title.size = 26;
    title.goldFill = true;
    title.outline = hex(0x2a1a00);
    title.outlineWidth = 1;
    drawText(c, "PAYOUTS", w / 2, 36, title);
    struct Line {
        const char* bet;
        const char* pays;
    };
    const Line lines[] = {{"STRAIGHT UP", "35 : 1"}, {"SPLIT", "17 : 1"},       {"STREET", "11 : 1"},
                          {"CORNER", "8 : 1"},       {"FIVE NUMBERS", "6 : 1"}, {"SIX LINE", "5 : 1"},
                          {"DOZEN", "2 : 1"},        {"COLUMN", "2 : 1"},       {"RED / BLACK", "1 : 1"},
                          {"EVEN / ODD", "1 : 1"},   {"1-18 / 19-36", "1 : 1"}};
    double y = 82;
    for (const auto& line : lines) {
        TextStyle bet;
        bet.size = 18;
        bet.fill = hex(0xffffff);
        drawTextFrom(c, line.bet, 34, y, bet);
        TextStyle pays = bet;
        pays.fill = hex(0xffe27a);
        const double width = measureText(line.pays, pays).width;
        drawTextFrom(c, line.pays, w - 34 - width, y, pays);
        y += 38;
    }
    TextStyle note;
    note.face = Face::Regular;
    note.size = 13;
    note.fill = hex(0xc8d8cc);
    drawText(c, "Drag chips from the rack onto the board.", w / 2, y + 6, note);
}

void drawInfoButton(const Canvas& c) {
    drawRoundPlate(c, c.width() / 2.0, c.height() / 2.0 - 1, c.height() / 2.0 - 3, Tone::Blue);
    TextStyle style = buttonLetters(Tone::Blue, 24);
    style.face = Face::Serif;
    drawText(c, "i", c.width() / 2.0, c.height() / 2.0 - 1, style);
}

} // namespace

void addRouletteArt(JobList& jobs) {
    addPicture(jobs, "roulette/BgGreen.webp", 480, 800, [](const Canvas& c) { drawFelt(c, 0, 0, 480, 800, 61); });
    addPicture(jobs, "roulette/Roulette1.webp", bowlSize, bowlSize, drawBowl);
    addPicture(jobs, "roulette/Roulette2.webp", bowlSize, bowlSize, drawTrack);
    addPicture(jobs, "roulette/Roulette3.webp", ringSize, ringSize, drawPocketRing);
    addPicture(jobs, "roulette/Ball.webp", 12, 12, drawBall);
    addPicture(jobs, "roulette/Table.webp", 352, 480, drawBoard);
    addPicture(jobs, "roulette/Select3.webp", 96, 48, drawHighlight);
    addPicture(jobs, "roulette/Select4.webp", 64, 32, drawHighlight);
    addPicture(jobs, "roulette/ViewGreen.webp", 76, 76, [](const Canvas& c) { drawResultDisc(c, hex(0x0e8a3a)); });
    addPicture(jobs, "roulette/ViewRed.webp", 76, 76, [](const Canvas& c) { drawResultDisc(c, hex(0xc01020)); });
    addPicture(jobs, "roulette/ViewBlack.webp", 76, 76, [](const Canvas& c) { drawResultDisc(c, hex(0x202020)); });
    addPicture(jobs, "roulette/History.webp", 480, 110, drawHistoryStrip);
    addPicture(jobs, "roulette/Info.webp", 400, 560, drawInfoPopup);
    addPicture(jobs, "roulette/InfoButton.webp", 56, 44, drawInfoButton);
    addPicture(jobs, "roulette/ButtonRebet.webp", 104, 54,
               [](const Canvas& c) { drawButton(c, Tone::Teal, "REBET", 21); });
    addPicture(jobs, "roulette/ButtonAuto1.webp", 104, 54,
               [](const Canvas& c) { drawButton(c, Tone::Grey, "AUTO", 21); });
    addPicture(jobs, "roulette/ButtonAuto2.webp", 104, 54,
               [](const Canvas& c) { drawButton(c, Tone::Orange, "AUTO ON", 18); });
    addPicture(jobs, "roulette/ButtonSpin.webp", 150, 54,
               [](const Canvas& c) { drawButton(c, Tone::Green, "SPIN", 21); });
}

} // namespace assetgen
