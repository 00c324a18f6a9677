// A frame drawn only where it differs from the one before must have exactly the pixels of the frame drawn
// whole: scenes of quads that move, appear, disappear, change places in the order, change tint, blend and
// clip, and pictures replaced by others at the same address, drawn both ways frame after frame.

#include "engine/software_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <vector>

using namespace eng;

namespace {

constexpr int Width = 160, Height = 120;

// What source() hands out points into rgba and areas, so a Picture must stay where it is while a
// canvas may still read it.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t serial = 0;
    bool opaque = false, uniform = false;
    TexelAreas areas;
    PixelSource source() { return {rgba.data(), width, height, width * 4, opaque, uniform, &areas, serial}; }
};

// Shared by all tests here and only counted up, so no two paintings get the same serial; 0 is the
// value before any painting.
std::uint64_t nextSerial = 1;

// New texels (and so a new picture) in the same memory: kind 0 translucent, 1 opaque, 2 one colour.
void repaint(Picture& p, int kind, std::mt19937& rng) {
    // A picture keeps its width and height between repaints, so the resize leaves the buffer in
    // place and the new texels lie at the old address. With pointer and size unchanged, the serial
    // is what marks them as new.
    p.rgba.resize(std::size_t(p.width) * p.height * 4);
    const std::uint8_t base = std::uint8_t(rng());
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            std::uint8_t* t = &p.rgba[(std::size_t(y) * p.width + x) * 4];
            if (kind == 2) {
                t[0] = base, t[1] = 90, t[2] = 30, t[3] = 200;
            } else {
                t[0] = std::uint8_t(x * 9 + base), t[1] = std::uint8_t(y * 13), t[2] = std::uint8_t(x * y + base);
                // The translucent alpha wraps at 256: x + y = 12 gives 252, 13 gives 273 and so
                // 17. Faint and nearly solid texels lie side by side.
                t[3] = kind == 1 ? 255 : std::uint8_t((x + y) * 21);
            }
        }
    }
    // The flags have to agree with the texels just written; the one-colour kind has alpha 200, so
    // it is uniform but not opaque.
    p.opaque = kind == 1;
    p.uniform = kind == 2;
    p.areas = TexelAreas{};
    p.serial = nextSerial++;
}

// x and y are the corner the quad turns about, angle is in radians, and cx to ch are read only
// when clipped is set. A fill ignores picture and blend.
struct Item {
    bool fill;
    int picture;
    float x, y, w, h, angle;
    Color4B color;
    Blend blend;
    bool clipped;
    int cx, cy, cw, ch;
};

Item randomItem(std::mt19937& rng, int pictures) {
    std::uniform_real_distribution<float> pos(-20, Width), size(2, 90), unit(0, 1);
    Item it{};
    it.fill = rng() % 5 == 0;
    it.picture = int(rng() % pictures);
    // x runs from -20 to 160 and y, scaled by 120 / 160, from -15 to 120, so some quads hang over
    // an edge. Positions start as whole numbers; change() brings in the fractions.
    it.x = std::round(pos(rng)), it.y = std::round(pos(rng) * Height / Width);
    it.w = std::round(size(rng)), it.h = std::round(size(rng));
    it.angle = rng() % 3 == 0 ? unit(rng) * 6.28f : 0.0f;
    it.color = {std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(rng()),
                std::uint8_t(rng() % 2 == 0 ? 255 : rng() % 256)};
    if (rng() % 2 == 0) {
        it.color.r = it.color.g = it.color.b = 255;
    }
    it.blend = rng() % 6 == 0 ? Blend::Additive : Blend::Normal;
    it.clipped = rng() % 4 == 0;
    it.cx = int(rng() % Width), it.cy = int(rng() % Height), it.cw = int(rng() % Width), it.ch = int(rng() % Height);
    return it;
}

void drawFrame(SoftwareCanvas& canvas, const std::vector<Item>& items, std::vector<Picture>& pictures,
               Color4B background) {
    // The clip is canvas state and the last item of the frame before may have left one set, so it
    // is lifted before the clear.
    canvas.resetClip();
    canvas.clear(background);
    for (const Item& it : items) {
        if (it.clipped) {
            canvas.setClip(it.cx, it.cy, it.cw, it.ch);
        } else {
            canvas.resetClip();
        }
        const float c = std::cos(it.angle), s = std::sin(it.angle);
        // Turns the offset (u, v) by the angle and adds the item's own corner: at a quarter turn,
        // (10, 0) lands at (x, y + 10).
        auto corner = [&](float u, float v) { return Vec2{it.x + u * c - v * s, it.y + u * s + v * c}; };
        const Vec2 corners[4] = {corner(0, it.h), corner(it.w, it.h), corner(it.w, 0), corner(0, 0)};
        if (it.fill) {
            canvas.fillQuad(corners, it.color);
            continue;
        }
        Picture& p = pictures[std::size_t(it.picture)];
        const Vec2 uv[4] = {{0, float(p.height)}, {float(p.width), float(p.height)}, {float(p.width), 0}, {0, 0}};
        canvas.drawQuad(p.source(), corners, uv, it.color, it.blend);
    }
}

// One change of the kinds a game's frame makes.
void change(std::vector<Item>& items, std::vector<Picture>& pictures, std::mt19937& rng) {
    const int kind = int(rng() % 8);
    // An empty list takes an insertion whatever the kind, since the index below is taken modulo
    // the size.
    if (items.empty() || kind == 0) {
        items.insert(items.begin() + std::ptrdiff_t(rng() % (items.size() + 1)), randomItem(rng, int(pictures.size())));
        return;
    }
    Item& it = items[rng() % items.size()];
    switch (kind) {
        case 1: // disappears
            items.erase(items.begin() + (&it - items.data()));
            break;
        case 2: // moves, by a fraction of a pixel or by many
            // Steps of -10 to 10 times 0.25 give up to 2.5 pixels, times 3 up to 30.
            it.x += float(int(rng() % 21) - 10) * (rng() % 2 == 0 ? 0.25f : 3.0f);
            it.y += float(int(rng() % 21) - 10);
            break;
        case 3: // changes places with another in the order
            std::swap(it, items[rng() % items.size()]);
            break;
        case 4: // re-tinted or blended otherwise
            it.color.g = std::uint8_t(rng());
            it.color.a = std::uint8_t(rng() % 2 == 0 ? 255 : rng() % 256);
            it.blend = it.blend == Blend::Normal ? Blend::Additive : Blend::Normal;
            break;
        case 5: // clipped otherwise
            it.clipped = true;
            // Up to 5 either way, so the clip can start left of the canvas or get a negative
            // width; both canvases must treat it alike.
            it.cx += int(rng() % 11) - 5, it.cw += int(rng() % 11) - 5;
            break;
        case 6: // its picture freed and another made where it lay
            // Shows on every item that uses this picture, not on this one alone.
            repaint(pictures[std::size_t(it.picture)], int(rng() % 3), rng);
            break;
        default: // turns
            it.angle += 0.1f;
            break;
    }
}

TEST(CanvasDamage, EveryFrameDrawnWhereItChangedEqualsTheFrameDrawnWhole) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        std::vector<Picture> pictures(4);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            pictures[i].width = 8 + int(i) * 13, pictures[i].height = 6 + int(i) * 9;
            repaint(pictures[i], int(i % 3), rng);
        }
        std::vector<Item> items;
        for (int i = 0; i < 10; ++i) {
            items.push_back(randomItem(rng, int(pictures.size())));
        }
        SoftwareCanvas tracked(Width, Height), whole(Width, Height);
        // This canvas is the reference; both get the same items in the same order, so tracking is
        // the one difference.
        whole.setDamageTracking(false);
        Color4B background{20, 30, 40, 255};
        for (int frame = 0; frame < 80; ++frame) {
            SCOPED_TRACE(frame);
            const int changes = int(rng() % 3); // some frames change nothing
            for (int i = 0; i < changes; ++i) {
                change(items, pictures, rng);
            }
            // Frames 36 and 73 of the 80 get another background, a change that reaches far beyond
            // the bounds of the items.
            if (frame % 37 == 36) {
                background.g = std::uint8_t(background.g + 50);
            }
            drawFrame(tracked, items, pictures, background);
            drawFrame(whole, items, pictures, background);
            // Stops at the first frame that differs; a tracked frame keeps pixels of the one
            // before, so later differences could be mere echoes of it.
            ASSERT_EQ(0, std::memcmp(tracked.pixels(), whole.pixels(), std::size_t(Width) * Height * 4));
        }
    }
}

// One opaque 10 x 10 picture, and a square of it.
std::vector<Picture> oneOpaquePicture(unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<Picture> pictures(1);
    pictures[0].width = 10, pictures[0].height = 10;
    repaint(pictures[0], 1, rng);
    return pictures;
}

Item square(float x, float y, float side, float angle) {
    return Item{false, 0, x, y, side, side, angle, {255, 255, 255, 255}, Blend::Normal, false, 0, 0, 0, 0};
}

// A pixel written behind the canvas's back shows whether a frame was drawn only where it changed.
struct Redraw {
    const char* what;
    bool tracking;
    bool forget;
    bool otherTarget;
    bool keptScribble;
};

class CanvasDamageRedraw : public testing::TestWithParam<Redraw> {};

TEST_P(CanvasDamageRedraw, TheUnchangedFrameIsDrawnWholeUnlessItsPixelsAreKnown) {
    const Redraw& r = GetParam();
    std::vector<Picture> pictures = oneOpaquePicture(7);
    std::vector<Item> items = {square(10, 10, 30, 0)};
    std::vector<std::uint8_t> host(std::size_t(Width) * Height * 4), other(host.size());
    SoftwareCanvas canvas(Width, Height);
    canvas.setDamageTracking(r.tracking);
    canvas.drawInto(host.data());
    drawFrame(canvas, items, pictures, {1, 2, 3, 255});
    canvas.flush();
    if (r.otherTarget) {
        // The canvas's latest frame now lies in other, so host can no longer be taken for the
        // frame before.
        canvas.drawInto(other.data());
        drawFrame(canvas, items, pictures, {1, 2, 3, 255});
        canvas.drawInto(host.data());
    }
    // Pixel (120, 100); the square covers 10 to 40 both ways, and 11 to 41 across after its move.
    // The offset is that of the red byte, 1 in the background.
    const std::size_t far = (std::size_t(100) * Width + 120) * 4; // away from the picture
    host[far] = 99;
    if (r.forget) {
        canvas.forgetFrame();
    }
    items[0].x += 1; // a change far from the scribbled pixel
    drawFrame(canvas, items, pictures, {1, 2, 3, 255});
    canvas.flush();
    EXPECT_EQ(r.keptScribble ? 99 : 1, host[far]) << r.what;
}

// The first case alone keeps the scribble; each of the others changes one condition and must bring
// the pixel back to 1.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasDamageRedraw,
                         testing::Values(Redraw{"the same pixels, known", true, false, false, true},
                                         Redraw{"tracking off", false, false, false, false},
                                         Redraw{"written by someone else", true, true, false, false},
                                         Redraw{"the last frame went elsewhere", true, false, true, false}));

// Pixels that no change reaches are left alone even when changes lie around them: two drawings changing
// far apart, and a square turning about its corner, whose bounds hold pixels it never covers.
struct Untouched {
    const char* what;
    std::vector<Item> items;
    void (*change)(std::vector<Item>& items);
    int x, y; // a pixel no drawing covers, old or new
};

// GoogleTest finds this by its name and prints the case's label with it, not the bytes of the
// struct.
void PrintTo(const Untouched& u, std::ostream* os) {
    *os << u.what;
}

class CanvasDamageUntouched : public testing::TestWithParam<Untouched> {};

TEST_P(CanvasDamageUntouched, APixelBetweenTheChangesKeepsItsColour) {
    const Untouched& u = GetParam();
    std::vector<Picture> pictures = oneOpaquePicture(11);
    std::vector<Item> items = u.items;
    std::vector<std::uint8_t> host(std::size_t(Width) * Height * 4);
    SoftwareCanvas canvas(Width, Height);
    canvas.drawInto(host.data());
    drawFrame(canvas, items, pictures, {1, 2, 3, 255});
    canvas.flush();
    const std::size_t at = (std::size_t(u.y) * Width + u.x) * 4;
    ASSERT_EQ(1, host[at]) << "the pixel shows the background";
    host[at] = 99;
    u.change(items);
    drawFrame(canvas, items, pictures, {1, 2, 3, 255});
    canvas.flush();
    EXPECT_EQ(99, host[at]) << u.what;
}

// In the first case one box around both squares would run from 4 to 152 across and 4 to 112 down
// and take in (80, 60). In the second the corners start near (80, 0), (137, 57), (80, 113) and
// (23, 57), so their bounds hold (25, 105), while at that height the square begins only near x =
// 72. Redrawing by such boxes would wipe out the 99 in either case.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasDamageUntouched,
                         testing::Values(Untouched{"two drawings far apart, both moving",
                                                   {square(4, 4, 12, 0), square(140, 100, 12, 0)},
                                                   [](std::vector<Item>& items) {
                                                       items[0].x += 1;
                                                       items[1].y -= 1;
                                                   },
                                                   80,
                                                   60},
                                         Untouched{"a square turning about its top corner",
                                                   {square(80, 0, 80, 0.785f)},
                                                   [](std::vector<Item>& items) { items[0].angle += 0.05f; },
                                                   25,
                                                   105}));

} // namespace
