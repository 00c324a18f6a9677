// The out-of-chips screen: the casino front with its neon sign, the message, the three choices, and the
// special offer with its turning shine.

#include "tools/assetgen/backdrop.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/chip_drawing.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// Where the neon sign hangs on the casino front; the lit sign "allin/Casino01.webp" is put exactly there.
constexpr double signX = 272;
// The board is 112 by 44 around this centre, so it spans 216 to 328 across and 6 to 50 down, clear
// of the roof's peak at 58.
constexpr double signY = 28;

// The dark and the lit word share their size and letter spacing, so the lit picture covers the
// dark letters exactly. A change to either value has to stay common to both.
void drawNeonWord(const Canvas& c, double cx, double cy, bool lit) {
    TextStyle style;
    style.size = 30;
    style.letterSpacing = 3;
    if (lit) {
        style.fill = hex(0xfff0f6);
        style.outline = hex(0xff2a8a);
        style.outlineWidth = 2.5;
        style.shadow = hex(0xff2a8a, 1.0);
        style.shadowBlur = 7;
        // No downward shift: the blurred colour spreads evenly round the letters and reads as a
        // glow, not a cast shadow.
        style.shadowDy = 0;
    } else {
        style.fill = hex(0x5a2a40);
        style.outline = hex(0x2a0a18);
        style.outlineWidth = 2;
    }
    drawText(c, "OPEN", cx, cy, style);
}

// Painted from back to front, each part covering what it overlaps, so the order of the blocks
// matters. Most places are measured from the roof line or the picture's edges, but the sign stays
// at its fixed point whatever the size.
void drawCasinoFront(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    // The building.
    const double roof = 96;
    dropShadow(
        c,
        [&](cairo_t* m) {
            cairo_rectangle(m, 30, roof, w - 60, h - roof - 20);
            cairo_fill(m);
        },
        6, 0, 4, hex(0x000000, 0.6));
    Pattern::linear(0, roof, 0, h, {{0, hex(0x6a1020)}, {1, hex(0x2a040c)}}).set(cr);
    cairo_rectangle(cr, 30, roof, w - 60, h - roof - 20);
    cairo_fill(cr);
    // Columns.
    for (int i = 0; i < 5; ++i) {
        // At a width of 440 the columns stand 86 apart, at 48, 134, 220, 306 and 392. They end at
        // h - 40, where the steps begin.
        const double x = 48 + i * (w - 96) / 4;
        cairo_rectangle(cr, x - 9, roof + 70, 18, h - roof - 110);
        Pattern::linear(x - 9, 0, x + 9, 0, {{0, hex(0xa08a6a)}, {0.4, hex(0xf6ecd8)}, {1, hex(0x8a7456)}}).set(cr);
        cairo_fill(cr);
    }
    // The doors, lit from inside.
    for (int i = 0; i < 4; ++i) {
        // The half step puts each door midway between two columns: 91 for the first, reaching from
        // 63 to 119 between column edges at 57 and 125.
        const double x = 48 + (i + 0.5) * (w - 96) / 4;
        roundedRect(cr, x - 28, h - 170, 56, 130, 26);
        Pattern::linear(0, h - 170, 0, h - 40, {{0, hex(0xffe8a0)}, {1, hex(0xd08a20)}}).set(cr);
        cairo_fill(cr);
        // A dark strip two wide parts the door into two leaves; it starts 20 below the top to stay
        // clear of the arch.
        cairo_rectangle(cr, x - 1, h - 150, 2, 110);
        setColor(cr, hex(0x5a3a10));
        cairo_fill(cr);
    }
    // Steps.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 20 + i * 8, h - 40 + i * 7, w - 40 - i * 16, 7);
        setColor(cr, i % 2 ? hex(0xc8bca8) : hex(0xe8dcc8));
        cairo_fill(cr);
    }
    // The marquee over the doors.
    roundedRect(cr, 20, roof + 8, w - 40, 60, 8);
    // The gradient runs over the same 60 units as the shape. The dark panel drawn next is 6
    // smaller on each side and leaves a gold rim.
    goldGradient(roof + 8, roof + 68).set(cr);
    cairo_fill(cr);
    roundedRect(cr, 26, roof + 14, w - 52, 48, 6);
    setColor(cr, hex(0x1a0408));
    cairo_fill(cr);
    drawBulbs(c, 32, roof + 18, w - 64, 40, 20, 2.4, true);
    TextStyle name;
    name.face = Face::Serif;
    name.size = 32;
    name.goldFill = true;
    name.outline = hex(0x3a1a00);
    name.outlineWidth = 1.5;
    name.letterSpacing = 6;
    drawText(c, "CASINO", w / 2, roof + 38, name);
    // The roof and the sign board that carries the neon sign.
    cairo_move_to(cr, 16, roof + 4);
    // The peak is at the middle, and the eaves stand out 14 past the walls on either side.
    cairo_line_to(cr, w / 2, 58);
    cairo_line_to(cr, w - 16, roof + 4);
    cairo_close_path(cr);
    Pattern::linear(0, 58, 0, roof + 4, {{0, hex(0x8a1a2a)}, {1, hex(0x4a0814)}}).set(cr);
    // Filling normally clears the path; it is kept here so that the gold edge can follow the same
    // triangle.
    cairo_fill_preserve(cr);
    goldGradient(58, roof + 4).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, signX - 56, signY - 22, 112, 44, 8);
    setColor(cr, hex(0x120206));
    cairo_fill_preserve(cr);
    setColor(cr, hex(0x8a6a2a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawNeonWord(c, signX, signY, false);
}

// Draws the word alone, without the board. It is centred, so the middle of this picture belongs on
// the sign's centre.
void drawCasinoLight(const Canvas& c) {
    drawNeonWord(c, c.width() / 2.0, c.height() / 2.0, true);
}

void drawNoMoreChips(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawButtonBody(c, 4, 6, w - 8, h - 16, 20, Tone::Red);
    TextStyle style;
    style.size = 36;
    style.goldFill = true;
    style.outline = hex(0x3a0404);
    style.outlineWidth = 2;
    style.shadow = hex(0x000000, 0.8);
    // The red body is w - 8 wide, so this limit leaves at least 16 free on each side of the text.
    style.maxWidth = w - 40;
    drawText(c, "NO MORE CHIPS!", w / 2, h / 2 - 4, style);
}

// The heading, chips and price field are laid over the rays, and the gold frame comes last so that
// nothing covers its edge.
void drawEventPicture(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    roundedRect(cr, 0, 0, w, h, 14);
    Pattern::radial(w / 2, h * 0.42, 20, h * 0.7, {{0, hex(0x9a2ad0)}, {1, hex(0x1a0430)}}).set(cr);
    cairo_fill(cr);
    // Rays behind the chips.
    {
        SavedState saved(cr);
        for (int i = 0; i < 18; ++i) {
            const double a0 = 2 * pi * i / 18;
            cairo_move_to(cr, w / 2, h * 0.42);
            // Each ray is 10 degrees wide and they start every 20, so rays and gaps are equal. The
            // length of 500 passes the farthest corner, about 382 away, and the gradient fades the
            // rays out before that.
            cairo_line_to(cr, w / 2 + 500 * std::cos(a0), h * 0.42 + 500 * std::sin(a0));
            cairo_line_to(cr, w / 2 + 500 * std::cos(a0 + pi / 18), h * 0.42 + 500 * std::sin(a0 + pi / 18));
            cairo_close_path(cr);
        }
        Pattern::radial(w / 2, h * 0.42, 0, h * 0.6, {{0, hex(0xffe27a, 0.35)}, {1, hex(0xffe27a, 0)}}).set(cr);
        cairo_fill(cr);
    }
    // The ribbon has its own canvas, 20 narrower than the picture, so its coordinates start at its
    // own corner; painting it at x 10 centres it.
    Canvas ribbon(static_cast<int>(w) - 20, 64);
    drawButtonBody(ribbon, 4, 4, w - 28, 52, 16, Tone::Red);
    TextStyle heading;
    heading.size = 30;
    heading.goldFill = true;
    heading.outline = hex(0x3a0404);
    heading.outlineWidth = 1.5;
    heading.letterSpacing = 2;
    drawText(ribbon, "SPECIAL OFFER", (w - 20) / 2, 29, heading);
    c.paint(ribbon, 10, 16);
    // A big heap of chips.
    const long long values[] = {100000000, 10000000, 1000000, 100000, 5000000};
    for (int col = 0; col < 5; ++col) {
        const double x = w / 2 + (col - 2) * 46;
        // The columns hold 3, 5, 7, 5 and 3 chips, highest in the middle.
        const int count = 7 - std::abs(col - 2) * 2;
        for (int k = 0; k < count; ++k) {
            // Chips are drawn from the bottom up, 9 apart, so each lies over the one below. The
            // outer columns start 20 lower than the middle one, which rounds the front of the
            // heap.
            drawChipLying(c, x, h * 0.5 - k * 9 + std::abs(col - 2) * 10, 24, 13, 8, denominationOf(values[col]).colors,
                          "");
        }
    }
    drawSparkle(c, w * 0.22, h * 0.26, 26, hex(0xfff2b0));
    drawSparkle(c, w * 0.8, h * 0.32, 20, hex(0xfff2b0));
    // The field for the special price, and room below for the buy button.
    drawInset(c, w * 0.14, h * 0.6, w * 0.72, 56, 28);
    roundedRect(cr, 0.5, 0.5, w - 1, h - 1, 14);
    goldGradient(0, h).set(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Uses half the width for both axes, so the picture has to be square. The ray tips stay on the
// circle that fits inside it, and turning the picture about its centre does not push them over the
// edge.
void drawShine(const Canvas& c) {
    const double w = c.width();
    cairo_t* cr = c.cr();
    const double cx = w / 2;
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * pi * i / 12;
        // Half a ray's angle, 4.5 degrees; with a ray every 30 degrees, each is 9 wide with a gap
        // of 21.
        const double spread = pi / 40;
        cairo_move_to(cr, cx, cx);
        cairo_line_to(cr, cx + cx * std::cos(a - spread), cx + cx * std::sin(a - spread));
        cairo_line_to(cr, cx + cx * std::cos(a + spread), cx + cx * std::sin(a + spread));
        cairo_close_path(cr);
    }
    // Full transparency is reached right at the tips, so the rays have no hard ends.
    Pattern::radial(cx, cx, 0, cx, {{0, hex(0xfff6c0, 0.9)}, {0.5, hex(0xffe27a, 0.4)}, {1, hex(0xffe27a, 0)}}).set(cr);
    cairo_fill(cr);
    drawSparkle(c, cx, cx, w * 0.3, hex(0xfff6c0));
}

} // namespace

// The size given here is the canvas each function draws on, and the text sizes inside are fixed,
// so a new size needs a look at the drawing too. The three choices share one size.
void addAllinArt(JobList& jobs) {
    addPicture(jobs, "allin/Casino00.webp", 440, 460, drawCasinoFront);
    addPicture(jobs, "allin/Casino01.webp", 120, 56, drawCasinoLight);
    addPicture(jobs, "allin/NoMore.webp", 400, 90, drawNoMoreChips);
    addPicture(jobs, "allin/FreeChip.webp", 260, 48, [](const Canvas& c) { drawButton(c, Tone::Green, "FREE CHIPS"); });
    addPicture(jobs, "allin/Lobby.webp", 260, 48, [](const Canvas& c) { drawButton(c, Tone::Blue, "LOBBY"); });
    addPicture(jobs, "allin/ChipShop.webp", 260, 48, [](const Canvas& c) { drawButton(c, Tone::Gold, "CHIP SHOP"); });
    addPicture(jobs, "event/event.webp", 360, 580, drawEventPicture);
    addPicture(jobs, "event/shine.webp", 200, 200, drawShine);
}

} // namespace assetgen
