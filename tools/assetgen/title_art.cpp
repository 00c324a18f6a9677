// The title screen: hall background, table, logo, the cards and chips that slide onto the table, the start
// button, the round menu buttons, the title bonus frames, the bottom bar, the slide-in panel and the
// maker's logo of the opening screen.

#include "tools/assetgen/backdrop.h"
#include "tools/assetgen/card_drawing.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/chip_drawing.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/widgets.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr double pi = std::numbers::pi;

// Paints from back to front: shadow, wood, felt, gold line, printed arc. All of them use one
// ellipse, made smaller by a negative grow. At 480 x 330 its centre is (240, 184.8) and its radii
// 316.8 and 165, so the sides and the bottom run out of the picture and the upper curve shows,
// starting at y = 19.8.
void drawTitleTable(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    auto rail = [&](cairo_t* m, double grow) { ellipsePath(m, w / 2, h * 0.56, w * 0.66 + grow, h * 0.5 + grow); };
    dropShadow(
        c,
        [&](cairo_t* m) {
            rail(m, 0);
            cairo_fill(m);
        },
        8, 0, 6, hex(0x000000, 0.7));
    {
        // The clip ends with this block; without the restore it would go on limiting the layers
        // drawn later.
        SavedState saved(cr);
        rail(cr, 0);
        cairo_clip(cr);
        drawWood(c, 0, 0, w, h, 5);
        // A soft highlight, brightest near the upper middle and faded out at 0.7 of the width.
        Pattern::radial(w / 2, h * 0.3, 0, w * 0.7, {{0, hex(0xffffff, 0.18)}, {1, hex(0xffffff, 0)}}).set(cr);
        cairo_paint(cr);
    }
    {
        SavedState saved(cr);
        // Shrinking both radii by 18 leaves a band of wood visible around the felt as the rail.
        rail(cr, -18);
        cairo_clip(cr);
        drawFelt(c, 0, 0, w, h, 9);
    }
    // The line runs along the same ellipse as the felt's clip, so it covers the seam between felt
    // and wood.
    rail(cr, -18);
    goldGradient(0, h).set(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A printed arc on the felt.
    SavedState saved(cr);
    rail(cr, -60);
    setColor(cr, hex(0xf2d27a, 0.35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawLogo(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    // Suit signs fanned behind the name.
    const Suit suits[4] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    for (int i = 0; i < 4; ++i) {
        // Subtracting 1.5 centres the four signs: they stand at -69, -23, 23 and 69 from the
        // middle. The inner two sit 8 higher, which makes the fan.
        const double x = w / 2 + (i - 1.5) * 46;
        const double y = 40 - (i == 1 || i == 2 ? 8 : 0);
        dropShadow(
            c,
            [&](cairo_t* m) {
                suitPath(m, suits[i], x, y, 40);
                cairo_fill(m);
            },
            3, 0, 2, hex(0x000000, 0.6));
        suitPath(cr, suits[i], x, y, 40);
        setColor(cr, isRedSuit(suits[i]) ? hex(0xd01830) : hex(0x161616));
        // The path is kept after the fill so that the gold edge is stroked along the same shape.
        cairo_fill_preserve(cr);
        goldGradient(y - 20, y + 20).set(cr);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    TextStyle name;
    name.face = Face::Serif;
    name.size = 66;
    name.goldFill = true;
    name.outline = hex(0x3a1a00);
    name.outlineWidth = 2.5;
    name.shadow = hex(0x000000, 0.85);
    name.shadowBlur = 5;
    name.shadowDy = 3;
    name.letterSpacing = 3;
    // Leaves 6 on either side; a wider name is set smaller by drawText.
    name.maxWidth = w - 12;
    drawText(c, "LUMARO", w / 2, 92, name);
    // The ribbon is drawn on its own canvas with simple coordinates and then pasted. In a 320 x
    // 160 picture it lands at x = 50, y = 116, overlapping nothing that is drawn after it.
    Canvas ribbon(220, 40);
    drawButtonBody(ribbon, 2, 2, 216, 32, 16, Tone::Red);
    TextStyle sub;
    sub.size = 19;
    sub.fill = hex(0xffffff);
    sub.outline = hex(0x4a0505);
    sub.outlineWidth = 1.2;
    sub.letterSpacing = 6;
    drawText(ribbon, "CASINO", 110, 18, sub);
    c.paint(ribbon, (w - 220) / 2, h - 44);
}

// A card lying on the table at an angle, with its shadow; the picture is big enough for any angle.
void drawLyingCard(const Canvas& c, Suit suit, int rank, double degrees) {
    // The diagonal of 54 x 76 is about 93, so in a 100 x 100 picture the card's corners stay
    // inside at every angle.
    const double cw = 54;
    const double ch = 76;
    // The face is drawn upright into a picture of its own and then turned as one image, so
    // drawCardFace needs to know nothing of the angle.
    const Canvas card = drawPicture(static_cast<int>(cw), static_cast<int>(ch),
                                    [&](const Canvas& k) { drawCardFace(k, 0, 0, cw, ch, suit, rank); });
    // Cairo applies these to a point in reverse order: the card's middle goes to the origin, is
    // turned there, and then moves to the middle of the canvas. The shadow and the card share
    // this, so they line up.
    auto place = [&](cairo_t* m) {
        cairo_translate(m, c.width() / 2.0, c.height() / 2.0);
        cairo_rotate(m, degrees * pi / 180);
        cairo_translate(m, -cw / 2, -ch / 2);
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            place(m);
            roundedRect(m, 0, 0, cw, ch, 5);
            cairo_fill(m);
        },
        3, 2, 3, hex(0x000000, 0.55));
    cairo_t* cr = c.cr();
    SavedState saved(cr);
    place(cr);
    // Set after place, because cairo fixes a source to the transform in force when it is set. Set
    // earlier, the picture would be painted unturned.
    cairo_set_source_surface(cr, card.surface(), 0, 0);
    cairo_paint(cr);
}

void drawLyingChips(const Canvas& c, long long value, int count) {
    const auto& colors = denominationOf(value).colors;
    const double cx = c.width() / 2.0;
    // Measured from the lower edge, since the picture grows by 7 per extra chip. For one chip
    // (height 40) this is 24; for three (height 54) it is 38 and the top chip is again at 24.
    const double bottom = c.height() - 16.0;
    dropShadow(
        c,
        [&](cairo_t* m) {
            ellipsePath(m, cx, bottom + 5, 20, 10);
            cairo_fill(m);
        },
        3, 1, 2, hex(0x000000, 0.5));
    // Draws from the bottom up so that each chip covers part of the one below. Only the top chip
    // gets the denomination's name, as the others have their faces hidden.
    for (int k = 0; k < count; ++k) {
        drawChipLying(c, cx, bottom - k * 7, 20, 11, 6, colors, k == count - 1 ? denominationOf(value).name : "");
    }
}

void drawStartButton(const Canvas& c, bool lit) {
    const double w = c.width();
    const double h = c.height();
    cairo_t* cr = c.cr();
    // The glow goes first, so the button body covers its middle and only the margin shines. It
    // fades to nothing at half the width.
    if (lit) {
        roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
        Pattern::radial(w / 2, h / 2, 0, w / 2, {{0, hex(0xfff2b0, 0.9)}, {1, hex(0xffc040, 0)}}).set(cr);
        cairo_fill(cr);
    }
    // The body has the same place and size lit or unlit, so the button doesn't jump when one
    // picture replaces the other.
    drawButtonBody(c, 10, 8, w - 20, h - 20, (h - 20) / 2, lit ? Tone::Orange : Tone::Red);
    // The letters take the red tone in both states, so only the body and the glow change.
    TextStyle style = buttonLetters(Tone::Red, 34);
    style.goldFill = true;
    style.outlineWidth = 2;
    style.letterSpacing = 4;
    drawText(c, "START", w / 2, h / 2 - 3, style);
}

void drawRoundMenuButton(const Canvas& c, Tone tone, Icon icon, const std::string& label) {
    const double w = c.width();
    // The plate spans y = 4 to 84. In the 108 high picture the 24 high ribbon starts at 84, right
    // below it.
    drawRoundPlate(c, w / 2, 44, 40, tone);
    drawIcon(c, icon, w / 2, 40, 42);
    TextStyle style = buttonLetters(tone, 12);
    style.maxWidth = w - 20; // inside the ribbon, clear of its rounded ends
    Canvas tag(c.width(), 24);
    drawButtonBody(tag, 6, 2, w - 12, 18, 9, Tone::Navy);
    drawText(tag, label, w / 2, 11, style);
    c.paint(tag, 0, c.height() - 24);
}

// The title bonus: a gift that bounces and sparkles in four frames, and a grey one while it waits.
void drawBonusFrame(const Canvas& c, int frame, bool waiting) {
    const double w = c.width();
    cairo_t* cr = c.cr();
    drawRoundPlate(c, w / 2, 37, 35, waiting ? Tone::Grey : Tone::Purple);
    // Over frames 0 to 3 the lift is 0, 3, 0 and -3, so the bounce runs smoothly from the last
    // frame back to the first.
    const double lift = waiting ? 0 : std::sin(frame * pi / 2) * 3;
    drawIcon(c, Icon::Gift, w / 2, 34 - lift, 40, hex(0x3a1a00), waiting ? hex(0xb0b0b0) : hex(0xffd84a));
    // The waiting picture ends here: it has an empty inset at the foot in place of the ribbon, and
    // no sparkles.
    if (waiting) {
        drawInset(c, 12, c.height() - 22, w - 24, 16, 8);
        return;
    }
    // The angle grows by 45 degrees per frame. The two sparkles use opposite signs and are one
    // radian apart, so they move on different sides of the gift.
    const double a = frame * pi / 4;
    drawSparkle(c, w / 2 + 26 * std::cos(a), 30 + 20 * std::sin(a), 12, hex(0xfff2b0));
    drawSparkle(c, w / 2 - 24 * std::cos(a + 1), 36 - 18 * std::sin(a + 1), 9, hex(0xfff2b0));
    // Drawn last so that the ribbon lies over the lower part of the plate.
    Canvas tag(c.width(), 22);
    drawButtonBody(tag, 10, 2, w - 20, 17, 8.5, Tone::Red);
    drawText(tag, "FREE", w / 2, 10, buttonLetters(Tone::Red, 12));
    c.paint(tag, 0, c.height() - 22);
    (void)cr;
}

void drawBottomBar(const Canvas& c) {
    cairo_t* cr = c.cr();
    drawWood(c, 0, 0, c.width(), c.height(), 21);
    // Darkens the wood from 10 percent black at the top to 50 percent at the bottom. The gold line
    // is painted afterwards, so it keeps its full brightness.
    Pattern::linear(0, 0, 0, c.height(), {{0, hex(0x000000, 0.1)}, {1, hex(0x000000, 0.5)}}).set(cr);
    cairo_paint(cr);
    goldGradient(0, 4).set(cr);
    cairo_rectangle(cr, 0, 0, c.width(), 3);
    cairo_fill(cr);
}

void drawBottomButton(const Canvas& c, Tone tone, Icon icon, const std::string& label) {
    const double w = c.width();
    // Keeps the lowest rows of the picture out of the body's height; icon and label are centred on
    // the body through 1 + h / 2, not on the picture.
    const double h = c.height() - 5;
    drawButtonBody(c, 2, 1, w - 4, h, 12, tone);
    // With no label the icon moves to the middle and grows from 0.52 to 0.62 of the body height.
    if (label.empty()) {
        drawIcon(c, icon, w / 2, 1 + h / 2, h * 0.62);
        return;
    }
    drawIcon(c, icon, 20, 1 + h / 2, h * 0.52);
    TextStyle style = buttonLetters(tone, 13);
    // Together with the centre at (w + 32) / 2 this keeps the label right of the icon. At w = 92
    // the label is at most 50 wide around x = 62, so it spans 37 to 87.
    style.maxWidth = w - 42;
    drawText(c, label, (w + 32) / 2, 1 + h / 2, style);
}

void drawSlidePanel(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    // The width passed is w - 3, so the panel reaches the right edge of the picture while the left
    // side keeps its margin of 3.
    drawPanel(c, 3, 3, w - 3, h - 6, 16, 3);
    drawRoundPlate(c, w / 2, 100, 50, Tone::Navy);
    drawIcon(c, Icon::Person, w / 2, 100, 56);
    TextStyle style;
    style.size = 22;
    style.goldFill = true;
    style.outline = hex(0x2a1a00);
    style.outlineWidth = 1;
    style.letterSpacing = 3;
    drawText(c, "PLAYER", w / 2, 172, style);
    cairo_t* cr = c.cr();
    // Two dividing lines that fade out at both ends. Their heights are fixed for the 680 high
    // picture and don't follow h.
    for (double y : {190.0, 560.0}) {
        Pattern::linear(30, 0, w - 30, 0, {{0, hex(0xf2c24b, 0)}, {0.5, hex(0xf2c24b, 0.8)}, {1, hex(0xf2c24b, 0)}})
            .set(cr);
        cairo_rectangle(cr, 30, y, w - 60, 1.5);
        cairo_fill(cr);
    }
}

void drawSlideButton(const Canvas& c, Tone tone, Icon icon, const std::string& label, Face face) {
    const double w = c.width();
    const double h = c.height() - 5;
    drawButtonBody(c, 2, 1, w - 4, h, 16, tone);
    drawIcon(c, icon, 38, 1 + h / 2, h * 0.6);
    // At w = 280 the label may be 190 wide around x = 170, from 75 to 265, which leaves the left
    // part to the icon. Longer labels are shrunk to fit.
    TextStyle style = buttonLetters(tone, 21);
    // buttonLetters chooses the rest of the style; the face is replaced because some labels need
    // glyphs from Face::Cjk.
    style.face = face;
    style.maxWidth = w - 90;
    drawText(c, label, (w + 60) / 2, 1 + h / 2, style);
}

void drawMakerLogo(const Canvas& c) {
    const double w = c.width();
    cairo_t* cr = c.cr();
    starPath(cr, w / 2, 44, 38, 15, 5);
    // The gradient runs from 6 to 82, the reach of the star's outer radius of 38 around y = 44, so
    // the tips get the end colours.
    Pattern::linear(0, 6, 0, 82, {{0, hex(0xffc940)}, {1, hex(0xe0541a)}}).set(cr);
    cairo_fill(cr);
    TextStyle name;
    name.size = 40;
    name.fill = hex(0x23262b);
    name.letterSpacing = 5;
    drawText(c, "VELSTRA", w / 2, 112, name);
    TextStyle sub;
    sub.face = Face::Regular;
    sub.size = 15;
    sub.fill = hex(0x6a6f78);
    sub.letterSpacing = 8;
    drawText(c, "GAMES", w / 2, 144, sub);
}

} // namespace

// Registers one job per picture, with its path, size and drawing function. The lambdas hold copies
// of their table row or frame number and no references to locals, so they stay valid after this
// function returns.
void addTitleArt(JobList& jobs) {
    addPicture(jobs, "title/BG.webp", 480, 800,
               [](const Canvas& c) { drawCasinoBackdrop(c, hex(0x3a2a9a), hex(0x06041a), 3); });
    addPicture(jobs, "title/TitleTable.webp", 480, 330, drawTitleTable);
    addPicture(jobs, "title/Title.webp", 320, 160, drawLogo);

    struct Decoration {
        const char* name;
        Suit suit;
        // Counted from 0: the ace is 0, the seven 6 and the king 12.
        int rank;
        double degrees;
    };
    static const Decoration cards[] = {
        {"title/TitleD7.webp", Suit::Diamonds, 6, -22}, {"title/TitleH7.webp", Suit::Hearts, 6, -6},
        {"title/TitleC10.webp", Suit::Clubs, 9, -38},   {"title/TitleHa.webp", Suit::Hearts, 0, 14},
        {"title/TitleSa.webp", Suit::Spades, 0, -4},    {"title/TitleC5.webp", Suit::Clubs, 4, 24},
        {"title/TitleD2.webp", Suit::Diamonds, 1, 38},  {"title/TitleCk.webp", Suit::Clubs, 12, 12},
        {"title/TitleSj.webp", Suit::Spades, 10, -16},
    };
    for (const auto& d : cards) {
        // The square picture gives the turned card the same room at every angle.
        addPicture(jobs, d.name, 100, 100, [d](const Canvas& c) { drawLyingCard(c, d.suit, d.rank, d.degrees); });
    }
    struct ChipDecoration {
        const char* name;
        // denominationOf looks this up for the chip's colours and the name printed on it.
        long long value;
        int count;
    };
    static const ChipDecoration chips[] = {
        {"title/TitleChipG.webp", 5000, 1},   {"title/TitleChipP.webp", 50000, 1},   {"title/TitleChipB.webp", 1000, 1},
        {"title/TitleChipR3.webp", 500, 3},   {"title/TitleChipY.webp", 100000, 1},  {"title/TitleChipR.webp", 500, 1},
        {"title/TitleChipP2.webp", 50000, 2}, {"title/TitleChipY2.webp", 100000, 2},
    };
    for (const auto& d : chips) {
        // Each chip after the first adds 7 to the height, the same step drawLyingChips stacks by;
        // the two must change together.
        addPicture(jobs, d.name, 48, 40 + 7 * (d.count - 1),
                   [d](const Canvas& c) { drawLyingChips(c, d.value, d.count); });
    }
    addPicture(jobs, "title/Enter00.webp", 280, 86, [](const Canvas& c) { drawStartButton(c, false); });
    addPicture(jobs, "title/Enter01.webp", 280, 86, [](const Canvas& c) { drawStartButton(c, true); });
    addPicture(jobs, "title/Achieve.webp", 96, 108,
               [](const Canvas& c) { drawRoundMenuButton(c, Tone::Gold, Icon::Trophy, "ACHIEVEMENTS"); });
    addPicture(jobs, "title/Leader.webp", 96, 108,
               [](const Canvas& c) { drawRoundMenuButton(c, Tone::Blue, Icon::Podium, "RANKING"); });
    addPicture(jobs, "title/More.webp", 96, 108,
               [](const Canvas& c) { drawRoundMenuButton(c, Tone::Green, Icon::Grid, "MORE GAMES"); });
    for (int frame = 0; frame < 4; ++frame) {
        // The frame is a single digit, so the paths run from Bonus00 to Bonus03, and the waiting
        // picture below takes 04.
        addPicture(jobs, "title/Bonus0" + std::to_string(frame) + ".webp", 79, 79,
                   [frame](const Canvas& c) { drawBonusFrame(c, frame, false); });
    }
    addPicture(jobs, "title/Bonus04.webp", 79, 79, [](const Canvas& c) { drawBonusFrame(c, 0, true); });
    addPicture(jobs, "title/Bar.webp", 480, 59, drawBottomBar);
    // The more-games button stands 50 points from the left edge: narrow enough to keep clear of it.
    constexpr int kBottomButtonWidth = 92;
    addPicture(jobs, "title/bottommore.webp", kBottomButtonWidth, 46,
               [](const Canvas& c) { drawBottomButton(c, Tone::Green, Icon::Grid, "MORE"); });
    addPicture(jobs, "title/BottomShare.webp", kBottomButtonWidth, 46,
               [](const Canvas& c) { drawBottomButton(c, Tone::Blue, Icon::Share, "SHARE"); });
    addPicture(jobs, "title/BottomFace.webp", kBottomButtonWidth, 46,
               [](const Canvas& c) { drawBottomButton(c, Tone::Navy, Icon::People, "COMMUNITY"); });
    addPicture(jobs, "title/bottomyoutube.webp", kBottomButtonWidth, 46,
               [](const Canvas& c) { drawBottomButton(c, Tone::Red, Icon::Play, "VIDEOS"); });
    // The empty label selects the centred icon, which suits this narrower button.
    addPicture(jobs, "title/BottomControl.webp", 64, 46,
               [](const Canvas& c) { drawBottomButton(c, Tone::Wood, Icon::Menu, ""); });
    addPicture(jobs, "title/Slide.webp", 340, 680, drawSlidePanel);

    struct SlideButton {
        const char* name;
        Tone tone;
        Icon icon;
        // Labels are UTF-8. Those written as byte escapes are paired with Face::Cjk, the plain
        // ones with Face::Bold.
        const char* label;
        Face face;
    };
    static const SlideButton slideButtons[] = {
        {"title/SlideLeader.webp", Tone::Blue, Icon::Podium, "LEADERBOARDS", Face::Bold},
        {"title/SlideLeaderK.webp", Tone::Blue, Icon::Podium, "\xEB\xA6\xAC\xEB\x8D\x94\xEB\xB3\xB4\xEB\x93\x9C",
         Face::Cjk},
        {"title/SlideLeaderJ.webp", Tone::Blue, Icon::Podium,
         "\xE3\x83\xA9\xE3\x83\xB3\xE3\x82\xAD\xE3\x83\xB3\xE3\x82\xB0", Face::Cjk},
        {"title/SlideAchieve.webp", Tone::Gold, Icon::Trophy, "ACHIEVEMENTS", Face::Bold},
        {"title/SlideAchieveK.webp", Tone::Gold, Icon::Trophy, "\xEC\x97\x85\xEC\xA0\x81", Face::Cjk},
        {"title/SlideAchieveJ.webp", Tone::Gold, Icon::Trophy, "\xE5\xAE\x9F\xE7\xB8\xBE", Face::Cjk},
        {"title/SignIn.webp", Tone::Green, Icon::Person, "SIGN IN", Face::Bold},
        {"title/SignOut.webp", Tone::Grey, Icon::Person, "SIGN OUT", Face::Bold},
    };
    for (const auto& b : slideButtons) {
        // Matches the two sign-in and sign-out rows by their path, and these get the lower height
        // of 66. A new row with "Sign" anywhere in its path would get it too.
        const bool sign = std::string(b.name).find("Sign") != std::string::npos;
        addPicture(jobs, b.name, 280, sign ? 66 : 80,
                   [b](const Canvas& c) { drawSlideButton(c, b.tone, b.icon, b.label, b.face); });
    }
    addPicture(jobs, "title/logo.png", 300, 160, drawMakerLogo);
}

} // namespace assetgen
