// The game select screen: one tall picture button per table (normal and pressed) and the chip shop button.

#include "tools/assetgen/card_drawing.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/chip_drawing.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/symbol_drawing.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// Draws the card upright on a canvas of its own, then lays that picture down turned by the given
// degrees around its centre at (cx, cy). Positive degrees turn clockwise, since y grows downwards.
void placeCard(const Canvas& c, Suit suit, int rank, double cx, double cy, double w, double degrees) {
    const double h = w * 1.4;
    const Canvas card = drawPicture(static_cast<int>(w), static_cast<int>(h),
                                    [&](const Canvas& k) { drawCardFace(k, 0, 0, w, h, suit, rank); });
    // Cairo applies the last transformation to the points first: the card's middle moves to the
    // origin, the card turns there, and then it moves to its place. In another order it would
    // swing around a different point.
    auto place = [&](cairo_t* m) {
        cairo_translate(m, cx, cy);
        cairo_rotate(m, degrees * pi / 180);
        cairo_translate(m, -w / 2, -h / 2);
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            place(m);
            roundedRect(m, 0, 0, w, h, w * 0.09);
            cairo_fill(m);
        },
        3, 2, 3, hex(0x000000, 0.6));
    // The scenes go on drawing on this same context, so the turn must not outlast the card.
    SavedState saved(c.cr());
    place(c.cr());
    // Has to follow place(), because cairo fixes a source to the transformation in force when it
    // is set; set earlier, the picture would not turn with the card.
    cairo_set_source_surface(c.cr(), card.surface(), 0, 0);
    cairo_paint(c.cr());
}

void chipPile(const Canvas& c, double cx, double cy, long long value, int count) {
    // Works from the bottom up, so each chip overlaps the one below. With cy 170 and a count of 3
    // the chips lie at y 170, 164 and 158; a count of 0 draws nothing.
    for (int k = 0; k < count; ++k) {
        drawChipLying(c, cx, cy - k * 6, 18, 10, 5, denominationOf(value).colors, k == count - 1 ? "" : "");
    }
}

// Like the other scenes, this one uses fixed pixels for a 150 wide canvas with its middle at x 75.
// drawGameButton paints the result 14 lower than the numbers here say.
void blackjackScene(const Canvas& c) {
    placeCard(c, Suit::Spades, 0, 56, 100, 58, -12);
    placeCard(c, Suit::Hearts, 12, 94, 104, 58, 10);
    chipPile(c, 40, 170, 500, 3);
    chipPile(c, 110, 172, 5000, 2);
    TextStyle big;
    big.size = 38;
    big.goldFill = true;
    big.outline = hex(0x3a1a00);
    big.outlineWidth = 2;
    big.shadow = hex(0x000000, 0.8);
    // Drawn last so that the number stays on top of the cards and chips.
    drawText(c, "21", 75, 160, big);
}

void baccaratScene(const Canvas& c) {
    placeCard(c, Suit::Diamonds, 8, 52, 96, 54, -10);
    placeCard(c, Suit::Clubs, 12, 98, 96, 54, 10);
    TextStyle word;
    word.size = 13;
    word.fill = hex(0xfff2c8);
    word.shadow = hex(0x000000, 0.7);
    // Each word shares its x with the chip pile beneath it, 46 on the left and 104 on the right,
    // so they have to be moved together.
    drawText(c, "PLAYER", 46, 158, word);
    drawText(c, "BANKER", 104, 158, word);
    chipPile(c, 46, 185, 1000, 2);
    chipPile(c, 104, 185, 100000, 3);
}

void videoPokerScene(const Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 16, 40, 118, 120, 10);
    goldGradient(40, 160).set(cr);
    cairo_fill(cr);
    // Inset by 5 on each side of the gold plate, which leaves a gold border around the blue
    // screen.
    roundedRect(cr, 21, 45, 108, 110, 7);
    Pattern::linear(0, 45, 0, 155, {{0, hex(0x123a9a)}, {1, hex(0x06164a)}}).set(cr);
    cairo_fill(cr);
    // Ranks count from zero with the ace first, so this is ten, jack, queen, king and ace, the
    // hand named below.
    const int ranks[5] = {9, 10, 11, 12, 0};
    for (int i = 0; i < 5; ++i) {
        // The centres run from 36 to 114 with the third card on 75. At 26 wide and 19.5 apart the
        // cards overlap by 6.5, and the row spans 23 to 127, just inside the screen's 21 to 129.
        placeCard(c, Suit::Spades, ranks[i], 36 + i * 19.5, 96, 26, 0);
    }
    TextStyle word;
    word.size = 12;
    word.goldFill = true;
    word.outline = hex(0x000000);
    word.outlineWidth = 0.6;
    drawText(c, "ROYAL FLUSH", 75, 136, word);
    chipPile(c, 75, 190, 10000, 3);
}

void rouletteScene(const Canvas& c) {
    drawRouletteWheel(c, 75, 105, 62);
    cairo_arc(c.cr(), 104, 62, 5, 0, 2 * pi);
    // The highlight's centre is 2 up and left of the ball's own, which makes it look round and lit
    // from that side.
    Pattern::radial(102, 60, 0, 5, {{0, hex(0xffffff)}, {1, hex(0xa0a0a0)}}).set(c.cr());
    cairo_fill(c.cr());
    chipPile(c, 30, 190, 500, 2);
    chipPile(c, 120, 190, 50000, 3);
}

void slotScene(const Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 10, 50, 130, 104, 10);
    goldGradient(50, 154).set(cr);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // Reels start at 16, 56 and 96 and are 38 wide, leaving gaps of 2 and a margin of 6 to
        // either side of the plate.
        const double x = 16 + i * 40;
        roundedRect(cr, x, 58, 38, 88, 4);
        Pattern::linear(0, 58, 0, 146, {{0, hex(0x9a9a9a)}, {0.5, hex(0xffffff)}, {1, hex(0x9a9a9a)}}).set(cr);
        cairo_fill(cr);
        drawSlotSymbol(c, 5, x + 19, 102, 36, 40);
    }
    // The line comes after the reels so that it crosses the symbols; it is 2 high from y 101,
    // centred on their y of 102.
    setColor(cr, hex(0xff2020, 0.8));
    cairo_rectangle(cr, 12, 101, 126, 2);
    cairo_fill(cr);
    chipPile(c, 75, 192, 100000, 3);
}

// A tall framed picture: the table's colours, its scene, its name on a ribbon. The pressed look is darker
// with a lit frame.
void drawGameButton(const Canvas& c, const std::string& name, Color feltTop, Color feltBottom,
                    const std::function<void(const Canvas&)>& scene, bool pressed) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    dropShadow(
        c,
        [&](cairo_t* m) {
            roundedRect(m, 4, 4, w - 8, h - 10, 14);
            cairo_fill(m);
        },
        4, 0, 3, hex(0x000000, 0.7));
    roundedRect(cr, 4, 4, w - 8, h - 10, 14);
    goldGradient(4, h - 6).set(cr);
    cairo_fill(cr);
    {
        SavedState saved(cr);
        // The inner area lies 4 inside the gold plate on every side, so the clip leaves a gold rim
        // that neither the scene nor the ribbon can paint over.
        roundedRect(cr, 8, 8, w - 16, h - 18, 11);
        cairo_clip(cr);
        Pattern::radial(w / 2, h * 0.4, 10, h * 0.7, {{0, feltTop}, {1, feltBottom}}).set(cr);
        cairo_paint(cr);
        addGrain(c, 0.04, 13);
        // The scene gets a canvas of its own, so it can count from the top left corner and be
        // shifted down as a whole.
        Canvas art(static_cast<int>(w), static_cast<int>(h));
        scene(art);
        c.paint(art, 0, 14);
        // Name ribbon.
        Canvas ribbon(static_cast<int>(w), 44);
        drawButtonBody(ribbon, 6, 4, w - 12, 34, 10, Tone::Red);
        TextStyle style = buttonLetters(Tone::Red, 17);
        style.maxWidth = w - 26;
        drawText(ribbon, name, w / 2, 20, style);
        // On the 272 high button the ribbon's canvas covers y 212 to 256, above the clip's lower
        // edge at 262.
        c.paint(ribbon, 0, h - 60);
        // Comes after the scene and the ribbon to darken both, while the clip keeps the rim
        // bright.
        if (pressed) {
            setColor(cr, hex(0x000000, 0.35));
            cairo_paint(cr);
        }
    }
    if (pressed) {
        // Drawn once the clipped block has ended, since this 3 wide line runs from 4.5 to 7.5 at
        // the left, on the rim and outside the clip.
        roundedRect(cr, 6, 6, w - 12, h - 14, 12);
        setColor(cr, hex(0xfff2b0));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void drawShopButton(const Canvas& c) {
    const double w = c.width();
    // The body is 6 shorter than the canvas and starts at y 2, so its middle is 2 + h / 2. On the
    // 70 high picture that is 34, and the corner radius of 32 makes the ends fully round.
    const double h = c.height() - 6;
    drawButtonBody(c, 3, 2, w - 6, h, h / 2, Tone::Gold);
    for (int k = 0; k < 3; ++k) {
        // The two piles mirror each other, 46 from either end, and rise together from y 44 to 38
        // and 32.
        drawChipLying(c, 46, 2 + h / 2 + 10 - k * 6, 18, 9, 5, denominationOf(100000).colors, "");
        drawChipLying(c, w - 46, 2 + h / 2 + 10 - k * 6, 18, 9, 5, denominationOf(500).colors, "");
    }
    TextStyle style = buttonLetters(Tone::Gold, 26);
    style.letterSpacing = 2;
    drawText(c, "CHIP SHOP", w / 2, 2 + h / 2, style);
}

} // namespace

void addSelectArt(JobList& jobs) {
    struct Game {
        const char* file;
        const char* name;
        Color top;
        Color bottom;
        void (*scene)(const Canvas&);
    };
    static const Game games[] = {
        {"Blackjack", "BLACKJACK", hex(0x1b9a55), hex(0x03351a), blackjackScene},
        {"Baccarat", "BACCARAT", hex(0xb0203a), hex(0x3a040e), baccaratScene},
        {"VideoPoker", "VIDEO POKER", hex(0x2a5ad0), hex(0x061a4a), videoPokerScene},
        {"Roulette", "ROULETTE", hex(0x168a4a), hex(0x022a14), rouletteScene},
        {"SlotMachine", "SLOTS", hex(0x8a2ad0), hex(0x22063a), slotScene},
    };
    for (const auto& g : games) {
        for (int pressed = 0; pressed < 2; ++pressed) {
            // The suffix tells the states apart: Blackjack00 is the normal picture and Blackjack01
            // the pressed one.
            const std::string name = std::string("mode_select/") + g.file + (pressed ? "01" : "00") + ".webp";
            // The entry and the state are captured by value, so each job keeps its own. The scenes
            // are laid out for this width of 150; changing it means moving their coordinates too.
            addPicture(jobs, name, 150, 272, [g, pressed](const Canvas& c) {
                drawGameButton(c, g.name, g.top, g.bottom, g.scene, pressed == 1);
            });
        }
    }
    addPicture(jobs, "mode_select/Shop.webp", 300, 70, drawShopButton);
}

} // namespace assetgen
