// The rasteriser's blending, checked pixel by pixel against the rounding rules written out plainly, and its
// shortcuts (plain fills for one-colour pictures, texel runs, the clear left out under opaque pictures)
// against the general way of drawing the same thing.

#include "engine/software_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace eng;

namespace {

// x y / 255 rounded to the nearest integer (never a tie for bytes).
int mul255(int x, int y) {
    return (2 * x * y + 255) / 510;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    PixelSource source(bool uniform = false) const {
        bool opaque = true;
        for (std::size_t i = 3; i < rgba.size(); i += 4) {
            opaque = opaque && rgba[i] == 255;
        }
        return {rgba.data(), width, height, width * 4, opaque, uniform};
    }
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// Every alpha from 0 to 255 along a row, with colours that differ from texel to texel.
Picture alphaRamp() {
    Picture p{256, 2, std::vector<std::uint8_t>(256 * 2 * 4)};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* t = &p.rgba[(std::size_t(y) * 256 + x) * 4];
            t[0] = std::uint8_t(x), t[1] = std::uint8_t(255 - x), t[2] = std::uint8_t((x * 7 + y * 50) & 255);
            t[3] = std::uint8_t(x);
        }
    }
    return p;
}

// A background of many colours and alphas.
void paintBackground(SoftwareCanvas& canvas) {
    canvas.clear({0, 0, 0, 0});
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); x += 8) {
            Vec2 quad[4] = {
                {float(x), float(y + 1)}, {float(x + 8), float(y + 1)}, {float(x + 8), float(y)}, {float(x), float(y)}};
            canvas.fillQuad(quad, {std::uint8_t(x * 3 + y), std::uint8_t(200 - x), std::uint8_t(y * 40),
                                   std::uint8_t(255 - (x + y) % 90)});
        }
    }
}

// The picture's texel rectangle drawn onto the pixel rectangle (x0, y0)-(x1, y1), y down.
void draw(SoftwareCanvas& canvas, const PixelSource& source, float x0, float y0, float x1, float y1, Color4B tint,
          Blend blend = Blend::Normal) {
    Vec2 corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    Vec2 uv[4] = {
        {0, float(source.height)}, {float(source.width), float(source.height)}, {float(source.width), 0}, {0, 0}};
    canvas.drawQuad(source, corners, uv, tint, blend);
}

std::vector<std::uint8_t> pixels(SoftwareCanvas& canvas) {
    const std::uint8_t* p = canvas.pixels();
    return {p, p + std::size_t(canvas.width()) * canvas.height() * 4};
}

struct BlendCase {
    const char* name;
    Color4B tint;
    Blend blend;
};

class CanvasBlend : public ::testing::TestWithParam<BlendCase> {};

// Straight alpha "over": colour s a + d (1 - a), alpha a + da (1 - a); a tint multiplies the texel first;
// additive adds the colour times its alpha, up to 255, and keeps the alpha below. Each product rounded.
TEST_P(CanvasBlend, EveryAlphaGivesTheRoundedFormula) {
    const BlendCase& c = GetParam();
    const Picture ramp = alphaRamp();
    SoftwareCanvas canvas(256, 2);
    paintBackground(canvas);
    const std::vector<std::uint8_t> below = pixels(canvas);
    draw(canvas, ramp.source(), 0, 0, 256, 2, c.tint, c.blend);
    const std::vector<std::uint8_t> after = pixels(canvas);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 256; ++x) {
            const std::uint8_t* s = ramp.at(x, y);
            const std::uint8_t* d = &below[(std::size_t(y) * 256 + x) * 4];
            const int tint[4] = {c.tint.r, c.tint.g, c.tint.b, c.tint.a};
            int texel[4];
            for (int k = 0; k < 4; ++k) {
                texel[k] = mul255(s[k], tint[k]);
            }
            const int a = texel[3];
            int expected[4];
            for (int k = 0; k < 3; ++k) {
                expected[k] = c.blend == Blend::Additive ? std::min(255, d[k] + mul255(texel[k], a))
                                                         : (2 * (texel[k] * a + d[k] * (255 - a)) + 255) / 510;
            }
            expected[3] = c.blend == Blend::Additive ? d[3] : (2 * (255 * a + d[3] * (255 - a)) + 255) / 510;
            const std::uint8_t* got = &after[(std::size_t(y) * 256 + x) * 4];
            for (int k = 0; k < 4; ++k) {
                ASSERT_EQ(int(got[k]), expected[k]) << "texel " << x << "," << y << " channel " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CanvasBlend,
                         ::testing::Values(BlendCase{"over", {255, 255, 255, 255}, Blend::Normal},
                                           BlendCase{"tintedOver", {200, 100, 50, 180}, Blend::Normal},
                                           BlendCase{"fadedOver", {255, 255, 255, 77}, Blend::Normal},
                                           BlendCase{"additive", {255, 255, 255, 255}, Blend::Additive},
                                           BlendCase{"tintedAdditive", {90, 255, 160, 200}, Blend::Additive}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, TranslucentFillGivesTheRoundedFormula) {
    SoftwareCanvas canvas(256, 2);
    paintBackground(canvas);
    const std::vector<std::uint8_t> below = pixels(canvas);
    const Color4B fill{30, 60, 90, 208};
    Vec2 all[4] = {{0, 2}, {256, 2}, {256, 0}, {0, 0}};
    canvas.fillQuad(all, fill);
    const std::vector<std::uint8_t> after = pixels(canvas);
    const int colour[4] = {fill.r, fill.g, fill.b, 255};
    for (std::size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(int(after[i]), (2 * (colour[i % 4] * fill.a + below[i] * (255 - fill.a)) + 255) / 510) << i;
    }
}

// The same picture drawn scaled up, mirrored or turned, and drawn unscaled from a copy already scaled,
// mirrored or turned: the texels fetched one by one give the pixels the texel runs give.
struct ShapeCase {
    const char* name;
    int scale; // each texel becomes scale x scale pixels
    bool turn; // a quarter turn clockwise
    bool tint; // through the tinted blend
};

class CanvasShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShapes, FetchedTexelsMatchAPictureMadeThatWay) {
    const ShapeCase& c = GetParam();
    Picture small{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
    for (std::size_t i = 0; i < small.rgba.size(); ++i) {
        small.rgba[i] = std::uint8_t(i * 37 + (i >> 4) * 11);
    }
    // The picture the transformed drawing should show.
    const int side = 16 * c.scale;
    Picture made{side, side, std::vector<std::uint8_t>(std::size_t(side) * side * 4)};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int sx = x / c.scale, sy = y / c.scale;
            if (c.turn) {
                std::swap(sx, sy); // turned clockwise: the picture's left column runs along the top
                sy = 15 - sy;
            }
            std::memcpy(&made.rgba[(std::size_t(y) * side + x) * 4], small.at(sx, sy), 4);
        }
    }
    const Color4B tint = c.tint ? Color4B{180, 255, 90, 200} : Color4B{255, 255, 255, 255};
    SoftwareCanvas turned(side + 8, side + 8), straight(side + 8, side + 8);
    paintBackground(turned);
    paintBackground(straight);
    const float x0 = 3, y0 = 5, x1 = x0 + side, y1 = y0 + side;
    if (c.turn) {
        // Bottom-left of the picture goes to the top-left, and so on round.
        Vec2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        Vec2 uv[4] = {{0, 16}, {16, 16}, {16, 0}, {0, 0}};
        turned.drawQuad(small.source(), corners, uv, tint, Blend::Normal);
    } else {
        draw(turned, small.source(), x0, y0, x1, y1, tint);
    }
    draw(straight, made.source(), x0, y0, x1, y1, tint);
    EXPECT_EQ(pixels(turned), pixels(straight));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CanvasShapes,
                         ::testing::Values(ShapeCase{"doubled", 2, false, false}, ShapeCase{"tripled", 3, false, true},
                                           ShapeCase{"quarterTurn", 1, true, false},
                                           ShapeCase{"quarterTurnTinted", 1, true, true},
                                           ShapeCase{"doubledAndTurned", 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture of one colour everywhere is drawn as a fill: the same pixels as drawing it texel by texel,
// straight or turned, tinted or not, opaque or translucent.
TEST(Canvas, OneColourPictureDrawsTheSamePixelsAsTexelByTexel) {
    for (Color4B colour : {Color4B{100, 150, 200, 130}, Color4B{10, 20, 30, 255}, Color4B{0, 0, 0, 0}}) {
        Picture flat{4, 4, std::vector<std::uint8_t>(4 * 4 * 4)};
        for (std::size_t i = 0; i < flat.rgba.size(); i += 4) {
            flat.rgba[i] = colour.r, flat.rgba[i + 1] = colour.g, flat.rgba[i + 2] = colour.b,
            flat.rgba[i + 3] = colour.a;
        }
        for (Color4B tint : {Color4B{255, 255, 255, 255}, Color4B{255, 255, 255, 208}, Color4B{90, 200, 255, 160}}) {
            SoftwareCanvas asFill(120, 90), asTexels(120, 90);
            for (auto* canvas : {&asFill, &asTexels}) {
                paintBackground(*canvas);
            }
            Vec2 turned[4] = {{10.3f, 80.2f}, {70.9f, 60.1f}, {95.6f, 7.7f}, {35.0f, 27.8f}};
            Vec2 uv[4] = {{0, 4}, {4, 4}, {4, 0}, {0, 0}};
            asFill.drawQuad(flat.source(true), turned, uv, tint, Blend::Normal);
            asTexels.drawQuad(flat.source(false), turned, uv, tint, Blend::Normal);
            draw(asFill, flat.source(true), 0, 0, 120, 90, tint);
            draw(asTexels, flat.source(false), 0, 0, 120, 90, tint);
            ASSERT_EQ(pixels(asFill), pixels(asTexels)) << int(colour.a) << " tint alpha " << int(tint.a);
        }
    }
}

// The frame's clear is only left out where an opaque picture replaces the pixels: last frame's pixels never
// show through.
struct ClearCase {
    const char* name;
    float top, bottom, left, right; // the opaque picture drawn first
    bool clipped;                   // drawn inside a clip
    bool translucentFirst;          // something translucent drawn before it
};

class CanvasClear : public ::testing::TestWithParam<ClearCase> {};

TEST_P(CanvasClear, RowsNotReplacedShowTheClearColour) {
    const ClearCase& c = GetParam();
    Picture opaque{2, 2, {9, 9, 9, 255, 9, 9, 9, 255, 9, 9, 9, 255, 9, 9, 9, 255}};
    Picture glass{1, 1, {0, 0, 255, 100}};
    SoftwareCanvas canvas(40, 30);
    Vec2 all[4] = {{0, 30}, {40, 30}, {40, 0}, {0, 0}};
    canvas.clear({0, 0, 0, 255});
    canvas.fillQuad(all, {0, 255, 0, 255}); // last frame: all green
    (void)canvas.pixels();

    canvas.clear({255, 0, 0, 255});
    if (c.translucentFirst) {
        draw(canvas, glass.source(), 0, 0, 40, 1, {255, 255, 255, 255});
    }
    if (c.clipped) {
        canvas.setClip(0, 0, 40, 20);
    }
    draw(canvas, opaque.source(), c.left, c.top, c.right, c.bottom, {255, 255, 255, 255});
    canvas.resetClip();
    const std::vector<std::uint8_t> frame = pixels(canvas);

    SoftwareCanvas fresh(40, 30); // the same frame on a canvas that never held anything else
    fresh.clear({255, 0, 0, 255});
    (void)fresh.pixels();
    if (c.translucentFirst) {
        draw(fresh, glass.source(), 0, 0, 40, 1, {255, 255, 255, 255});
    }
    if (c.clipped) {
        fresh.setClip(0, 0, 40, 20);
    }
    draw(fresh, opaque.source(), c.left, c.top, c.right, c.bottom, {255, 255, 255, 255});
    fresh.resetClip();
    EXPECT_EQ(frame, pixels(fresh));
    for (std::size_t i = 0; i < frame.size(); i += 4) {
        ASSERT_FALSE(frame[i] == 0 && frame[i + 1] == 255) << "last frame shows at pixel " << i / 4;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CanvasClear,
                         ::testing::Values(ClearCase{"coversAll", -2, 32, -1, 41, false, false},
                                           ClearCase{"topRows", 0, 12.4f, 0, 40, false, false},
                                           ClearCase{"middleRowsOnHalfPixels", 7.5f, 18.5f, 0.5f, 39.6f, false, false},
                                           ClearCase{"notQuiteTheWidth", 0, 30, 0.6f, 40, false, false},
                                           ClearCase{"clipped", 0, 30, 0, 40, true, false},
                                           ClearCase{"afterTranslucent", 0, 30, 0, 40, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Drawings collected until the pixels are needed leave out what a later opaque rectangle replaces, and draw
// one-colour or opaque parts of pictures as fills and copies: the frame is the same as drawing every quad at
// once texel by texel, whatever lies above what.
class CanvasHiding : public ::testing::TestWithParam<int> {};

TEST_P(CanvasHiding, CollectedDrawingsGiveTheSamePixelsAsDrawingEachAtOnce) {
    // Pictures: opaque; opaque but for a transparent border (a panel whose middle may be stretched); one
    // colour; translucent throughout; opaque but for rounded corners; opaque with one translucent texel in
    // the middle; one colour inside a border of other colours.
    auto make = [](int w, int h, auto texel) {
        Picture p{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::array<std::uint8_t, 4> t = texel(x, y);
                std::memcpy(&p.rgba[(std::size_t(y) * w + x) * 4], t.data(), 4);
            }
        }
        return p;
    };
    using Texel = std::array<std::uint8_t, 4>;
    std::vector<Picture> pictures;
    pictures.push_back(make(24, 20, [](int x, int y) {
        return Texel{std::uint8_t(x * 9), std::uint8_t(y * 11), 77, 255};
    }));
    pictures.push_back(make(30, 30, [](int x, int y) {
        const bool border = x < 3 || y < 3 || x >= 27 || y >= 27;
        return Texel{std::uint8_t(x * 5), 140, std::uint8_t(y * 7), std::uint8_t(border ? 0 : 255)};
    }));
    pictures.push_back(make(4, 4, [](int, int) { return Texel{12, 200, 99, 255}; }));
    pictures.push_back(make(16, 16, [](int x, int y) {
        return Texel{200, std::uint8_t(x * 13), 30, std::uint8_t(40 + y * 9)};
    }));
    pictures.push_back(make(40, 34, [](int x, int y) { // rounded corners, as a panel's
        const int dx = std::max({0, 6 - x, x - 33}), dy = std::max({0, 6 - y, y - 27});
        return Texel{std::uint8_t(x * 6), std::uint8_t(y * 7), 30, std::uint8_t(dx * dx + dy * dy > 25 ? 0 : 255)};
    }));
    pictures.push_back(make(20, 20, [](int x, int y) {
        return Texel{std::uint8_t(x * 11), std::uint8_t(y * 3), 180, std::uint8_t(x == 10 && y == 10 ? 254 : 255)};
    }));
    pictures.push_back(make(30, 30, [](int x, int y) { // one colour inside a border of others (a panel)
        const bool border = x < 3 || y < 3 || x >= 27 || y >= 27;
        return border ? Texel{std::uint8_t(x * 9), 90, std::uint8_t(y * 8), std::uint8_t(x < 1 ? 0 : 255)}
                      : Texel{20, 110, 60, 255};
    }));
    std::vector<TexelAreas> areas(pictures.size());
    SoftwareCanvas collected(96, 80), atOnce(96, 80);
    // The canvas drawn at once reads the pictures texel by texel, without what their parts are known to be
    // like (so neither hiding nor the fill and copy shortcuts for one-colour or opaque parts).
    auto source = [&](std::size_t i, const SoftwareCanvas* canvas) {
        PixelSource s = pictures[i].source(i == 2);
        s.texelAreas = canvas == &collected ? &areas[i] : nullptr;
        return s;
    };

    std::uint32_t state = 2463534242u + std::uint32_t(GetParam()) * 7919u;
    auto next = [&state](int n) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return int(state % std::uint32_t(n));
    };
    for (SoftwareCanvas* canvas : {&collected, &atOnce}) {
        canvas->clear({255, 0, 0, 255});
        canvas->fillQuad(std::array<Vec2, 4>{Vec2{0, 80}, {96, 80}, {96, 0}, {0, 0}}.data(), {0, 255, 0, 255});
        (void)canvas->pixels(); // last frame, which must not show through
        canvas->clear({40, 50, 60, 255});
    }
    for (int k = 0; k < 40; ++k) {
        const std::size_t which = std::size_t(next(int(pictures.size())));
        const Picture& p = pictures[which];
        // Corners on whole, half and other fractions of pixels.
        const float x0 = float(next(90) - 20) + 0.3f * next(4), y0 = float(next(75) - 20) + 0.3f * next(4);
        const float w = float(20 + next(70)) + 0.5f * next(2), h = float(20 + next(55)) + 0.3f * next(3);
        const int shape = next(8); // mostly upright; sometimes mirrored, turned or slanted
        Vec2 corners[4] = {{x0, y0 + h}, {x0 + w, y0 + h}, {x0 + w, y0}, {x0, y0}};
        if (shape == 5) {
            std::swap(corners[0], corners[1]), std::swap(corners[2], corners[3]);
        } else if (shape == 6) {
            corners[2].x += 7, corners[3].x += 7;
        }
        // The middle of the picture only, now and then (a stretched panel middle).
        const float inset = next(3) == 0 ? 3.0f : 0.0f;
        Vec2 uv[4] = {
            {inset, p.height - inset}, {p.width - inset, p.height - inset}, {p.width - inset, inset}, {inset, inset}};
        const Color4B tints[] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {90, 200, 160, 255}, {255, 255, 255, 180}};
        const Color4B tint = tints[next(4)];
        const Blend blend = next(9) == 0 ? Blend::Additive : Blend::Normal;
        const bool clipped = next(4) == 0;
        const bool fill = next(6) == 0;
        const Color4B fillColour{std::uint8_t(next(256)), std::uint8_t(next(256)), 9,
                                 std::uint8_t(next(2) ? 255 : 120)};
        const int cx = next(40), cy = next(40), cw = 20 + next(70), ch = 10 + next(60);
        for (SoftwareCanvas* canvas : {&collected, &atOnce}) {
            if (clipped) {
                canvas->setClip(cx, cy, cw, ch);
            }
            if (fill) {
                canvas->fillQuad(corners, fillColour);
            } else {
                canvas->drawQuad(source(which, canvas), corners, uv, tint, blend);
            }
            canvas->resetClip();
        }
        (void)atOnce.pixels();
    }
    const std::vector<std::uint8_t> got = pixels(collected), want = pixels(atOnce);
    for (std::size_t i = 0; i < got.size(); i += 4) {
        ASSERT_TRUE(std::equal(&got[i], &got[i] + 4, &want[i]))
            << "scene " << GetParam() << " pixel " << i / 4 % 96 << "," << i / 4 / 96;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CanvasHiding, ::testing::Range(0, 60));
