// The computer players: sixty faces (one per name, "npc/NPC00.webp" ... "npc/NPC59.webp"), the face of a
// player without one ("npc/Default.webp"), the three hurry-up bubbles and the search-for-players pictures.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/picture_job.h"
#include "tools/assetgen/portrait_drawing.h"
#include "tools/assetgen/widgets.h"

#include <array>
#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// The players' names by index, women and men, so that every face suits its name.
constexpr std::array<bool, 60> isWoman = {
    true,  false, true,  false, true,  false, true,  false, true,  false, true, false, true,  false, true,
    false, true,  false, false, true,  false, true,  false, true,  false, true, false, true,  false, true,
    true,  false, true,  false, true,  false, true,  false, true,  false, true, false, true,  false, true,
    false, true,  false, true,  false, true,  false, true,  false, true,  true, false, false, false, false};

// The table sizes are repeated as plain numbers after the % signs in personFor and drawFace.
// Shortening a table without changing its divisor would read past the end, and lengthening it
// would leave the new colours unused.
const std::array<Color, 6> skins = {hex(0xf7d7c4), hex(0xeec1a0), hex(0xd9a47c),
                                    hex(0xb97e56), hex(0x8d5a3b), hex(0x5e3b26)};
const std::array<Color, 7> hairs = {hex(0x1a1410), hex(0x4a2c18), hex(0x7a4a24), hex(0xc89a4a),
                                    hex(0xe8d08a), hex(0xa03a1a), hex(0x8a8a8a)};
// Chosen by the index modulo ten, so faces 0, 10, 20 and so on share a background and differ in
// their features.
const std::array<Color, 10> backgrounds = {hex(0x2f6fd6), hex(0xd42a2a), hex(0x2e9e4a), hex(0x8a3fd1), hex(0xe0801a),
                                           hex(0x17a89e), hex(0xc0407a), hex(0x4a5a6a), hex(0x9a7a1a), hex(0x3a3aa0)};
const std::array<Color, 8> shirts = {hex(0x222831), hex(0xf2f2f2), hex(0x1e5ac8), hex(0xc81e1e),
                                     hex(0x1d9a3c), hex(0x7a2ac8), hex(0xe8c21e), hex(0x8a5a3a)};

// Each index picks its features with different steps through the tables, so no two faces are alike.
Person personFor(int index) {
    Person p;
    // The index must be from 0 to 59, as operator[] does not check it.
    const bool woman = isWoman[static_cast<std::size_t>(index)];
    // The index / 6 term shifts the sequence by one after every six faces. Without it face 6 would
    // get the skin of face 0; with it, 30 + 1 modulo 6 gives entry 1.
    p.skin = skins[static_cast<std::size_t>((index * 5 + index / 6) % 6)];
    // Steps of 3 share no factor with 7, so seven faces in a row use all seven colours: entries 1,
    // 4, 0, 3, 6, 2, 5. The shirts work the same way with steps of 7 through 8 entries.
    p.hair = hairs[static_cast<std::size_t>((index * 3 + 1) % 7)];
    p.shirt = shirts[static_cast<std::size_t>((index * 7 + 3) % 8)];
    static const HairStyle womanStyles[] = {HairStyle::Long, HairStyle::Bob, HairStyle::Bun, HairStyle::Curly,
                                            HairStyle::Long};
    static const HairStyle manStyles[] = {HairStyle::Short, HairStyle::Spiky, HairStyle::SidePart,
                                          HairStyle::Curly, HairStyle::Bald,  HairStyle::Short};
    // Women and men mostly alternate, so halving the index moves each group one style on per pair.
    // Women 0, 2, 4 get Long, Bob, Bun; men 1, 3, 5 get Short, Spiky, SidePart. The style listed
    // twice in each table comes up more often.
    p.hairStyle = woman ? womanStyles[(index / 2) % 5] : manStyles[(index / 2) % 6];
    // Besides the bald men, this darkens the hair of faces 7, 18, 29, 40 and 51.
    if (p.hairStyle == HairStyle::Bald || index % 11 == 7) {
        p.hair = darker(p.hair, 0.1);
    }
    p.glasses = index % 5 == 3;
    // Beards go to men only, for instance 1, 5 and 9; lipstick and earrings below go to women
    // only.
    p.beard = !woman && index % 4 == 1;
    p.lipstick = woman && index % 3 != 1;
    p.earrings = woman && index % 4 == 2;
    // Gives three spacings in turn: 0.32, 0.35 and 0.38.
    p.eyeSpacing = 0.32 + 0.03 * (index % 3);
    return p;
}

void drawFace(const Canvas& c, int index) {
    cairo_t* cr = c.cr();
    const double s = c.width();
    roundedRect(cr, 0, 0, s, s, 4);
    const Color bg = backgrounds[static_cast<std::size_t>(index % 10)];
    Pattern::linear(0, 0, 0, s, {{0, lighter(bg, 0.3)}, {1, darker(bg, 0.3)}}).set(cr);
    cairo_fill(cr);
    SavedState saved(cr);
    // The fill above used up the path, so the same rounded square is built again, this time as a
    // clip that keeps the person from covering the rounded corners.
    roundedRect(cr, 0, 0, s, s, 4);
    cairo_clip(cr);
    drawPerson(c, 2, 3, s - 4, s - 3, personFor(index), 0.6);
}

void drawDefaultFace(const Canvas& c) {
    cairo_t* cr = c.cr();
    const double s = c.width();
    roundedRect(cr, 0, 0, s, s, 4);
    Pattern::linear(0, 0, 0, s, {{0, hex(0x8a929e)}, {1, hex(0x3a4048)}}).set(cr);
    cairo_fill(cr);
    SavedState saved(cr);
    roundedRect(cr, 0, 0, s, s, 4);
    cairo_clip(cr);
    cairo_arc(cr, s / 2, s * 0.4, s * 0.2, 0, 6.2832);
    setColor(cr, hex(0xd8dce2));
    cairo_fill(cr);
    // The shoulders are centred just below the lower edge, at 34.68 on a 34 pixel picture, so the
    // clip leaves only their upper part. They take the colour set for the head.
    ellipsePath(cr, s / 2, s * 1.02, s * 0.4, s * 0.36);
    cairo_fill(cr);
}

// A speech bubble with its tail pointing down at the seat's panel.
void drawHurryBubble(const Canvas& c, const std::string& words, Color color) {
    cairo_t* cr = c.cr();
    const double w = c.width();
    const double h = c.height();
    // Takes the context as a parameter so that the shadow and the bubble itself share one shape.
    // The tail starts at h - 13, one pixel inside the body's lower edge at h - 12, so the two
    // overlap without a gap.
    auto bubble = [&](cairo_t* m) {
        roundedRect(m, 2, 2, w - 4, h - 14, 14);
        cairo_move_to(m, w / 2 - 8, h - 13);
        cairo_line_to(m, w / 2 - 2, h - 2);
        cairo_line_to(m, w / 2 + 10, h - 13);
        cairo_close_path(m);
    };
    dropShadow(
        c,
        [&](cairo_t* m) {
            bubble(m);
            cairo_fill(m);
        },
        2, 1, 2, hex(0x000000, 0.5));
    bubble(cr);
    setColor(cr, darker(color, 0.5));
    cairo_set_line_width(cr, 2);
    // The outline comes before the fill on purpose: the fill then covers its inner half, including
    // the line where the tail joins the body.
    cairo_stroke_preserve(cr);
    Pattern::linear(0, 0, 0, h, {{0, hex(0xffffff)}, {1, lighter(color, 0.7)}}).set(cr);
    cairo_fill(cr);
    TextStyle style;
    style.size = 15;
    style.fill = darker(color, 0.3);
    style.maxWidth = w - 14;
    // Centred on the body without the tail: at a height of 50 the body runs from y 2 to 38, and
    // this gives 20.
    drawText(c, words, w / 2, (h - 12) / 2 + 1, style);
}

// The magnifier circles the panel's middle (10 points around 20 right of centre), so the words sit above and
// below the band it sweeps.
void drawSearchPanel(const Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    drawPanel(c, 2, 2, w - 4, h - 6, 16, 3);
    TextStyle title;
    title.size = 20;
    title.goldFill = true;
    title.outline = hex(0x2a1a00);
    title.outlineWidth = 1;
    drawText(c, "SEARCHING FOR PLAYERS", w / 2, 28, title);
    TextStyle sub;
    sub.face = Face::Regular;
    sub.size = 14;
    sub.fill = hex(0xe0eae4);
    drawText(c, "Please wait...", w / 2, h - 28, sub);
}

} // namespace

void addSeatArt(JobList& jobs) {
    // The count must stay equal to the size of isWoman, which personFor reads with this index.
    for (int i = 0; i < 60; ++i) {
        char name[32];
        // The precision of 2 pads with a zero, giving NPC00 to NPC59. Such a name takes 14
        // characters and its terminator, well within the buffer.
        std::snprintf(name, sizeof name, "npc/NPC%.2d.webp", i);
        addPicture(jobs, name, 34, 34, [i](const Canvas& c) { drawFace(c, i); });
    }
    addPicture(jobs, "npc/Default.webp", 34, 34, drawDefaultFace);
    addPicture(jobs, "hurry/Hurry1.webp", 100, 50,
               [](const Canvas& c) { drawHurryBubble(c, "Hurry up!", hex(0xd42a2a)); });
    addPicture(jobs, "hurry/Hurry2.webp", 100, 50,
               [](const Canvas& c) { drawHurryBubble(c, "Come on!", hex(0x2f6fd6)); });
    addPicture(jobs, "hurry/Hurry3.webp", 100, 50,
               [](const Canvas& c) { drawHurryBubble(c, "Let's go!", hex(0x2e9e4a)); });
    addPicture(jobs, "search/search1.webp", 300, 196, drawSearchPanel);
    addPicture(jobs, "search/search2.webp", 56, 56,
               [](const Canvas& c) { drawIcon(c, Icon::Magnifier, 28, 28, 50, hex(0x3a2000), hex(0xffd84a)); });
}

} // namespace assetgen
