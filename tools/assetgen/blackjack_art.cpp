// The blackjack table: felt, print, shoe, betting circles, seat panels, the bottom bar shared with the other
// tables, the action buttons, the hand markers and results, the pointers and guides.

#include "tools/assetgen/backdrop.h"
#include "tools/assetgen/card_drawing.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// In the table picture (480 x 697, its top 103 points below the screen's top) the players' betting circles
// lie on one arc around this point.
constexpr double arcX = 240;
constexpr double arcY = 67;
// The arc's lowest point is at y = 67 + 350 = 417 in the table picture. The printed lines and the
// insurance text take their radii from this value, so they move along with it.
constexpr double circleArc = 350;
// The padded edge on the dealer's side.
constexpr double railTop = 126;
constexpr double railBottom = 146;

// Painted from back to front: hall, felt, rail with its shadow, chip tray, then the print on the
// felt. The rail has to follow the hall and the felt because it hides where both of them end.
void drawTable(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    // The hall behind the dealer.
    Pattern::linear(0, 0, 0, railTop, {{0, hex(0x12040a)}, {1, hex(0x3a0c18)}}).set(cr);
    // Two points further than the rail's top edge, so no gap can show between hall and rail.
    cairo_rectangle(cr, 0, 0, w, railTop + 2);
    cairo_fill(cr);
    // Twelve strips of 40 points fill the fixed width of 480. Each is dark at its sides and light
    // in the middle, like the folds of a curtain.
    for (int i = 0; i < 12; ++i) {
        const double x = i * 40 + 20;
        Pattern::linear(x - 20, 0, x + 20, 0,
                        {{0, hex(0x000000, 0.25)}, {0.5, hex(0xffffff, 0.05)}, {1, hex(0x000000, 0.25)}})
            .set(cr);
        cairo_rectangle(cr, x - 20, 0, 40, railTop);
        cairo_fill(cr);
    }
    // The felt starts 4 points above the rail's lower edge, at 142, and runs to the bottom of the
    // picture. The rail is painted over that overlap.
    drawFelt(c, 0, railBottom - 4, w, h - railBottom + 4, 41);
    // The padded rail on the dealer's side.
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_rectangle(m, 0, railTop, w, railBottom - railTop);
            cairo_fill(m);
        },
        4, 0, 4, hex(0x000000, 0.7));
    Pattern::linear(0, railTop, 0, railBottom, {{0, hex(0x5a2a12)}, {0.4, hex(0x8a4a22)}, {1, hex(0x2a1006)}}).set(cr);
    cairo_rectangle(cr, 0, railTop, w, railBottom - railTop);
    cairo_fill(cr);
    goldGradient(railBottom - 2, railBottom + 1).set(cr);
    cairo_rectangle(cr, 0, railBottom - 2, w, 2.5);
    cairo_fill(cr);
    // The dealer's chip tray in the middle of the rail.
    roundedRect(cr, arcX - 70, railTop + 2, 140, 16, 4);
    setColor(cr, hex(0x1a0a04));
    cairo_fill(cr);
    const Color trayChips[] = {hex(0xc81e1e), hex(0x1e5ac8), hex(0x1d9a3c), hex(0x26262a),
                               hex(0x7a2ac8), hex(0xe8c21e), hex(0xf2f2ee)};
    // The count must match the colours in the array. The chips stand 19 apart and are 17 wide,
    // from x = 174 to 305, inside the tray that runs from 170 to 310.
    for (int i = 0; i < 7; ++i) {
        roundedRect(cr, arcX - 66 + i * 19, railTop + 4, 17, 12, 3);
        Pattern::linear(0, railTop + 4, 0, railTop + 16,
                        {{0, lighter(trayChips[i], 0.3)}, {1, darker(trayChips[i], 0.4)}})
            .set(cr);
        cairo_fill(cr);
    }
    // Printed lines of the players' arc.
    setColor(cr, hex(0xf2d27a, 0.55));
    cairo_set_line_width(cr, 2);
    // The radii are 302 and 400, so the betting circles' arc of 350 runs between the two lines.
    for (double r : {circleArc - 48, circleArc + 50}) {
        cairo_new_path(cr);
        // Cairo's angles grow clockwise on the screen, so 0.12 pi to 0.88 pi is the lower part of
        // the circle. Both ends lie beyond the picture's sides, so the lines run right off the
        // table.
        cairo_arc(cr, arcX, arcY, r, pi * 0.12, pi * 0.88);
        cairo_stroke(cr);
    }
    // Suits printed near the far corners.
    const Suit suits[4] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    for (int i = 0; i < 4; ++i) {
        // The remainder picks the column, x = 40 or 440, and the quotient the row, y = 200 or 240:
        // spades and clubs end up on the left, hearts and diamonds on the right.
        suitPath(cr, suits[i], 40 + (i % 2) * 400, 200 + (i / 2) * 40, 24);
        setColor(cr, hex(0xf2d27a, 0.18));
        cairo_fill(cr);
    }
}

// The table's print, over the felt: the pay rule and the dealer's rule under the dealer's cards and the
// insurance line inside the players' arc. This picture is 440 x 280 and lies with its middle 76 points above
// the screen's centre, so the players' arc has its centre 14 points above the picture's top.
void drawTablePrint(const Canvas& c) {
    const double cx = c.width() / 2.0;
    // Must agree with arcY. The table picture puts the arc's centre at 103 + 67 = 170 from the
    // screen's top; here, with the screen's middle at 400, it is 400 - 76 - 140 - 14 = 170.
    const double cy = -14;
    TextStyle big;
    big.size = 18;
    big.goldFill = true;
    big.outline = hex(0x2a1a00, 0.6);
    big.outlineWidth = 0.6;
    big.letterSpacing = 2;
    drawTextOnArc(c, "BLACKJACK PAYS 3 TO 2", cx, cy, 176, big);
    TextStyle small;
    small.size = 10;
    small.fill = hex(0xf2d27a, 0.85);
    small.letterSpacing = 0.5;
    drawTextOnArc(c, "DEALER MUST DRAW TO 16 AND STAND ON ALL 17s", cx, cy, 190, small);
    TextStyle insurance;
    insurance.size = 13;
    insurance.fill = hex(0xf2d27a, 0.75);
    insurance.letterSpacing = 2;
    // The radius is 278, which is 24 inside the inner printed line. Its lowest point is at y = 264
    // of 280, so there is little room to enlarge circleArc before this text leaves the picture.
    drawTextOnArc(c, "INSURANCE PAYS 2 TO 1", cx, cy, circleArc - 72, insurance);
}

void drawBettingCircle(const Canvas& c) {
    cairo_t* cr = c.cr();
    // The middle is taken from the width for both directions, so the picture must be square. At 70
    // points the gold ring has a radius of 32 and its 3-point line still fits inside the edge.
    const double cx = c.width() / 2.0;
    const double r = cx - 3;
    cairo_arc(cr, cx, cx, r, 0, 2 * pi);
    setColor(cr, hex(0x000000, 0.18));
    cairo_fill(cr);
    cairo_arc(cr, cx, cx, r, 0, 2 * pi);
    goldGradient(0, 2 * cx).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cx, r - 6, 0, 2 * pi);
    setColor(cr, hex(0xf2d27a, 0.6));
    cairo_set_line_width(cr, 1);
    const double dash[] = {4, 3};
    // The dash pattern stays set on the context, so the dashed ring is drawn last; a solid line
    // added after it would need the dashes cleared first.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
}

// The panel of a computer seat: its face in the frame on the left, the name to its right and the money
// in the strip along the bottom.
void drawSeatPanel(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    drawPanel(c, 1, 1, w - 2, h - 3, 8, 2);
    // The frame ends at y = 36 and, with the picture 54 high, the money strip begins at 37. A
    // lower panel would make the two overlap.
    roundedRect(cr, 3, 3, 33, 33, 4);
    setColor(cr, hex(0x000000, 0.5));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xc9a24a, 0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    drawInset(c, 5, h - 17, w - 10, 13, 6.5);
}

void drawPointBox(const Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 1, c.width() - 2, c.height() - 3, 7);
    setColor(cr, hex(0x000000, 0.7));
    // Keeping the path lets the gold line follow exactly the outline that was just filled.
    cairo_fill_preserve(cr);
    goldGradient(0, c.height()).set(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Shares its 76 x 76 size with drawShoeFront. The front paints only the part below 0.55 of the
// height, so with one laid over the other the pack drawn here stays in view.
void drawShoeBack(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    dropShadow(
        c,
        [&](cairo_t* m) {
            roundedRect(m, 4, 3, w - 8, h - 8, 6);
            cairo_fill(m);
        },
        3, 1, 3, hex(0x000000, 0.6));
    roundedRect(cr, 4, 3, w - 8, h - 8, 6);
    Pattern::linear(0, 3, 0, h - 5, {{0, hex(0x8a1a22)}, {1, hex(0x3a060a)}}).set(cr);
    cairo_fill_preserve(cr);
    goldGradient(3, h - 5).set(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The pack inside, backs up, seen edge-on in layers.
    for (int i = 0; i < 9; ++i) {
        // Each layer is 6 high but only 3.2 below the last, so it covers the lower part of the one
        // before and leaves a thin edge. The layers also narrow, from 56 to 46.4 points, and the
        // ninth ends at y = 41.6, just above the lip at 41.8.
        const double y = 10 + i * 3.2;
        roundedRect(cr, 10 + i * 0.6, y, w - 20 - i * 1.2, 6, 2);
        setColor(cr, i % 2 ? hex(0xf4f0e6) : hex(0xb3132b));
        cairo_fill(cr);
    }
}

void drawShoeFront(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    // The slanted lip over the mouth, with the notch the cards slide out of.
    auto lip = [&](cairo_t* m) {
        cairo_move_to(m, 4, h * 0.55);
        cairo_line_to(m, w - 4, h * 0.55);
        cairo_line_to(m, w - 4, h - 5);
        cairo_line_to(m, w * 0.72, h - 5);
        // The negative direction takes the arc from the right end over the top to the left, which
        // cuts the notch up into the lip; cairo_arc would bulge downwards instead. Its centre and
        // radius must fit the line before it: 0.47 + 0.25 = 0.72 of the width.
        cairo_arc_negative(m, w * 0.47, h - 5, w * 0.25, 0, pi);
        cairo_line_to(m, 4, h - 5);
        cairo_close_path(m);
    };
    lip(cr);
    Pattern::linear(0, h * 0.55, 0, h, {{0, hex(0x2a2a30, 0.85)}, {1, hex(0x0a0a0e, 0.9)}}).set(cr);
    cairo_fill_preserve(cr);
    goldGradient(h * 0.55, h).set(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A shine along the lip's upper edge, set in from the sides and the top so that it leaves the
    // gold line clear.
    Pattern::linear(0, h * 0.55, 0, h * 0.7, {{0, hex(0xffffff, 0.35)}, {1, hex(0xffffff, 0)}}).set(cr);
    cairo_rectangle(cr, 6, h * 0.55 + 1.5, w - 12, h * 0.12);
    cairo_fill(cr);
}

void drawMarker(const Canvas& c, Tone tone, const std::string& word) {
    const double w = c.width();
    // Four points are held back from the height. A marker 28 high gets a body of 24, with half of
    // that as the corner radius for fully round ends, and letters of about 14.
    const double h = c.height() - 4;
    drawButtonBody(c, 1, 1, w - 2, h, h / 2, tone);
    drawText(c, word, w / 2, 1 + h / 2, buttonLetters(tone, h * 0.58));
}

// The two versions share every measurement and only swap colours, gold letters on black or dark
// letters on gold, so one can replace the other without the sign appearing to move.
void drawBlackjackSign(const Canvas& c, bool second) {
    const double w = c.width();
    const double h = c.height() - 4;
    cairo_t* cr = c.cr();
    dropShadow(
        c,
        [&](cairo_t* m) {
            roundedRect(m, 2, 2, w - 4, h - 2, 8);
            cairo_fill(m);
        },
        3, 0, 2, hex(0x000000, 0.6));
    roundedRect(cr, 2, 2, w - 4, h - 2, 8);
    if (second) {
        goldGradient(2, h).set(cr);
    } else {
        Pattern::linear(0, 2, 0, h, {{0, hex(0x2a2a2a)}, {1, hex(0x000000)}}).set(cr);
    }
    cairo_fill_preserve(cr);
    goldGradient(2, h).set(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle style;
    style.size = h * 0.5;
    style.letterSpacing = 1;
    if (second) {
        style.fill = hex(0x1a0a00);
    } else {
        style.goldFill = true;
    }
    style.outline = second ? hex(0xfff2c8) : hex(0x000000);
    style.outlineWidth = 0.8;
    style.maxWidth = w - 14;
    // The plate runs from y = 2 to h, so its middle is 1 + h / 2: for a picture 40 high, h is 36
    // and the word is centred at 19.
    drawText(c, "BLACKJACK", w / 2, 1 + h / 2, style);
}

// The letters take their size from the picture's height, 44 giving about 34 points, and the width
// limit keeps 5 points free on each side. The two colours run from the top of the letters to the
// bottom.
void drawResultWord(const Canvas& c, const std::string& word, Color top, Color bottom, Color outline) {
    TextStyle style;
    style.size = c.height() * 0.78;
    style.fill = top;
    style.fillBottom = bottom;
    style.outline = outline;
    style.outlineWidth = 2.5;
    style.shadow = hex(0x000000, 0.8);
    style.shadowBlur = 3;
    style.shadowDy = 2;
    style.letterSpacing = 2;
    style.maxWidth = c.width() - 10;
    drawText(c, word, c.width() / 2.0, c.height() / 2.0, style);
}

void drawBurst(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    starPath(cr, cx, cx, cx - 2, cx * 0.55, 16);
    // The colour fades to nothing at the radius cx, just past the star's tips at cx - 2, so the
    // points melt away instead of ending sharply.
    Pattern::radial(cx, cx, 0, cx, {{0, hex(0xfff6c0, 0.95)}, {0.6, hex(0xffc030, 0.7)}, {1, hex(0xff8000, 0.0)}})
        .set(cr);
    cairo_fill(cr);
}

// The line is 4 points in from each edge to leave room for the glow. In a picture of 98 x 62 it
// traces a rectangle of 90 x 54, exactly the size of the seat panel's picture, so resize the two
// together.
void drawTurnFrame(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    dropShadow(
        c,
        [&](cairo_t* m) {
            roundedRect(m, 4, 4, w - 8, h - 8, 10);
            cairo_set_line_width(m, 4);
            cairo_stroke(m);
        },
        3, 0, 0, hex(0xfff080, 1.0));
    roundedRect(cr, 4, 4, w - 8, h - 8, 10);
    setColor(cr, hex(0xfff6c0));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// With a width of 82 the ring's radius is 34, just outside the betting circle's gold ring of 32,
// so it surrounds that circle when both share a centre. The picture must be square, since the
// height isn't looked at.
void drawGlowRing(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cx, cx - 7, 0, 2 * pi);
            cairo_set_line_width(m, 5);
            cairo_stroke(m);
        },
        3, 0, 0, hex(0xfff080));
    cairo_arc(cr, cx, cx, cx - 7, 0, 2 * pi);
    setColor(cr, hex(0xfffbe0));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The bet pointer: a bubble with the words and its tail pointing down and to the left, at the circle.
void drawBetPointer(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    // The shape is used twice, for the shadow and for the bubble itself, so both keep the same
    // outline.
    auto bubble = [&](cairo_t* m) {
        roundedRect(m, 14, 2, w - 16, 30, 12);
        cairo_move_to(m, 20, 26);
        cairo_line_to(m, 2, c.height() - 2.0);
        cairo_line_to(m, 34, 30);
        cairo_close_path(m);
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            bubble(m);
            cairo_fill(m);
        },
        2, 1, 2, hex(0x000000, 0.6));
    bubble(cr);
    setColor(cr, hex(0x6a4a00));
    cairo_set_line_width(cr, 2);
    // The outline goes first and keeps its path for the fill, which then covers the inner half of
    // the 2-point line and leaves it thinner.
    cairo_stroke_preserve(cr);
    Pattern::linear(0, 2, 0, 32, {{0, hex(0xffe890)}, {1, hex(0xf0a820)}}).set(cr);
    cairo_fill(cr);
    TextStyle style;
    style.size = 15;
    style.fill = hex(0x4a1a00);
    // Centred on the bubble, not the picture: the body runs from x = 14 to w - 2, so its middle is
    // (w + 12) / 2, or 41 for a width of 70.
    drawText(c, "BET", (w + 12) / 2, 17, style);
}

void drawChipCursor(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0;
    // The ring sits 2 points above the middle. Its radius of 30 is the same as that of the chip
    // wells in drawBottomBar.
    const double cy = c.height() / 2.0 - 2;
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_arc(m, cx, cy, 30, 0, 2 * pi);
            cairo_set_line_width(m, 5);
            cairo_stroke(m);
        },
        3, 0, 0, hex(0xffe040));
    cairo_arc(cr, cx, cy, 30, 0, 2 * pi);
    goldGradient(cy - 30, cy + 30).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The bar under every table: the caption strip (its middle 24 points below the top), the chip tray (77 below)
// and the buttons' shelf (149 below).
void drawBottomBar(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    drawWood(c, 0, 0, w, h, 77);
    Pattern::linear(0, 0, 0, h, {{0, hex(0x000000, 0.0)}, {1, hex(0x000000, 0.45)}}).set(cr);
    // Darkens the wood towards the bottom. It covers the whole picture, so it has to come before
    // the edge, the strip and the tray or it would dull them too.
    cairo_paint(cr);
    // The padded edge along the top.
    Pattern::linear(0, 0, 0, 9, {{0, hex(0x6a3a1e)}, {1, hex(0x1a0a04)}}).set(cr);
    cairo_rectangle(cr, 0, 0, w, 9);
    cairo_fill(cr);
    goldGradient(8, 11).set(cr);
    cairo_rectangle(cr, 0, 8, w, 2);
    cairo_fill(cr);
    // The caption strip.
    cairo_rectangle(cr, 0, 10, w, 29);
    setColor(cr, hex(0x000000, 0.35));
    cairo_fill(cr);
    // The chip tray with five wells.
    const double trayY = 77;
    // The tray spans y = 42 to 112, which leaves 3 points below the caption strip that ends at 39.
    roundedRect(cr, 10, trayY - 35, w - 20, 70, 14);
    Pattern::linear(0, trayY - 35, 0, trayY + 35, {{0, hex(0x000000, 0.65)}, {1, hex(0x000000, 0.3)}}).set(cr);
    cairo_fill_preserve(cr);
    setColor(cr, hex(0xc9a24a, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // The wells are 90 apart around the middle: at a width of 480 their centres are at 60,
        // 150, 240, 330 and 420. They lie 2 points below the tray's middle.
        cairo_arc(cr, w / 2 - 180 + 90 * i, trayY + 2, 30, 0, 2 * pi);
        setColor(cr, hex(0x000000, 0.35));
        cairo_fill(cr);
    }
    // The line above the buttons' shelf is measured from the bottom, the tray from the top. At a
    // height of 187 the line is at 116, only 4 below the tray, so a shorter bar would push it into
    // the tray.
    goldGradient(h - 72, h - 69).set(cr);
    cairo_rectangle(cr, 0, h - 71, w, 1.5);
    cairo_fill(cr);
}

} // namespace

// Ties each output name to a size and a drawing function. The fixed coordinates in those functions
// are worked out for the sizes given here, so a changed size means checking its function too. Some
// names belong to the roulette and baccarat folders, because those pictures are shared or drawn in
// the same style.
void addBlackjackArt(JobList& jobs) {
    addPicture(jobs, "blackjack_table/Table.webp", 480, 697, drawTable);
    addPicture(jobs, "blackjack_table/WaterMark.webp", 440, 280, drawTablePrint);
    addPicture(jobs, "roulette/BgCommand.webp", 480, 187, drawBottomBar);
    addPicture(jobs, "blackjack_table/ChipZone.webp", 70, 70, drawBettingCircle);
    addPicture(jobs, "blackjack_table/Info.webp", 90, 54, drawSeatPanel);
    addPicture(jobs, "blackjack_table/PointBox.webp", 44, 24, drawPointBox);
    addPicture(jobs, "blackjack_table/CardShoe1.webp", 76, 76, drawShoeBack);
    addPicture(jobs, "blackjack_table/CardShoe2.webp", 76, 76, drawShoeFront);
    // The card back fills the whole picture, so its size is written twice and both must change
    // together.
    addPicture(jobs, "blackjack_table/CardShoe3.webp", 34, 48, [](const Canvas& c) { drawCardBack(c, 0, 0, 34, 48); });

    // One row of the tables below. The height isn't part of it: each loop gives its own, 54 for
    // buttons and 28 for markers.
    struct Button {
        const char* name;
        int width;
        Tone tone;
        const char* word;
    };
    static const Button buttons[] = {
        {"baccarat/ButtonRebet.webp", 104, Tone::Teal, "REBET"},
        {"blackjack_table/ButtonDoublex2.webp", 104, Tone::Gold, "x2"},
        {"blackjack_table/ButtonDeal.webp", 150, Tone::Green, "DEAL"},
        {"blackjack_table/ButtonDouble.webp", 104, Tone::Orange, "DOUBLE"},
        {"blackjack_table/ButtonSplit.webp", 104, Tone::Purple, "SPLIT"},
        {"blackjack_table/ButtonStand.webp", 104, Tone::Red, "STAND"},
        {"blackjack_table/ButtonHit.webp", 104, Tone::Blue, "HIT"},
    };
    for (const auto& b : buttons) {
        // The row is copied into the callback. Its pointers lead to string literals, which last as
        // long as the program, so the callback can run after this function has returned.
        addPicture(jobs, b.name, b.width, 54, [b](const Canvas& c) { drawButton(c, b.tone, b.word, 21); });
    }
    // Hand markers have the same tones as the buttons for the same action, such as blue for HIT;
    // BUST has no button and is grey.
    static const Button markers[] = {
        {"blackjack_table/Stand.webp", 72, Tone::Red, "STAND"},
        {"blackjack_table/Bust.webp", 72, Tone::Grey, "BUST"},
        {"blackjack_table/Hit.webp", 72, Tone::Blue, "HIT"},
        {"blackjack_table/Double.webp", 72, Tone::Orange, "DOUBLE"},
        {"blackjack_table/Split.webp", 72, Tone::Purple, "SPLIT"},
    };
    for (const auto& m : markers) {
        addPicture(jobs, m.name, m.width, 28, [m](const Canvas& c) { drawMarker(c, m.tone, m.word); });
    }
    addPicture(jobs, "blackjack_table/BlackJack1.webp", 124, 40, [](const Canvas& c) { drawBlackjackSign(c, false); });
    addPicture(jobs, "blackjack_table/BlackJack2.webp", 124, 40, [](const Canvas& c) { drawBlackjackSign(c, true); });
    addPicture(jobs, "blackjack_table/Win1.webp", 104, 44,
               [](const Canvas& c) { drawResultWord(c, "WIN", hex(0xfff6b0), hex(0xf0a000), hex(0x5a2a00)); });
    // Square, because drawBurst takes its centre and radius from the width alone.
    addPicture(jobs, "blackjack_table/Win2.webp", 120, 120, drawBurst);
    addPicture(jobs, "blackjack_table/Lose.webp", 104, 44,
               [](const Canvas& c) { drawResultWord(c, "LOSE", hex(0xd8dce0), hex(0x7a8088), hex(0x2a0a0a)); });
    addPicture(jobs, "blackjack_table/Push.webp", 104, 44,
               [](const Canvas& c) { drawResultWord(c, "PUSH", hex(0xc8e8ff), hex(0x3a8ae0), hex(0x08204f)); });
    addPicture(jobs, "blackjack_table/Cursor.webp", 98, 62, drawTurnFrame);
    addPicture(jobs, "blackjack_table/Guide1.webp", 82, 82, drawGlowRing);
    addPicture(jobs, "blackjack_table/Guide2.webp", 70, 54, drawBetPointer);
    addPicture(jobs, "blackjack_table/ChipCursor.webp", 72, 74, drawChipCursor);
}

} // namespace assetgen
