// Text drawn at the surface's own size is sharper than the 480 x 800 frame scaled up.
//
// The measure: how many pixels of a text on plain ground are in-between tones (a quarter to three
// quarters of the way from the ground to the glyphs' colour) for every pixel of glyph. The edge of an
// antialiased glyph is such a fringe. Text drawn at the surface's size has a fringe one surface pixel
// wide; the 480 x 800 frame scaled up has it a design point wide (2.25 pixels at 1080 x 1920) when its
// pixels are repeated, and wider still when they are blended (as a screen's texture filter does).

#include "embedded_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kW = 1080, kH = 1920;

// Luminance of every pixel of an RGBA frame.
std::vector<double> luminance(const std::vector<std::uint8_t>& rgba) {
    std::vector<double> out(rgba.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = 0.299 * rgba[i * 4] + 0.587 * rgba[i * 4 + 1] + 0.114 * rgba[i * 4 + 2];
    }
    return out;
}

// The 480 x 800 frame stretched to kW x kH, by repeating pixels or by blending the four nearest.
std::vector<double> scaledUp(const std::vector<double>& small, bool blend) {
    std::vector<double> out(std::size_t(kW) * kH);
    auto at = [&small](int x, int y) {
        return small[std::size_t(std::clamp(y, 0, 799)) * 480 + std::clamp(x, 0, 479)];
    };
    for (int y = 0; y < kH; ++y) {
        const double fy = (y + 0.5) * 800 / kH - 0.5;
        for (int x = 0; x < kW; ++x) {
            const double fx = (x + 0.5) * 480 / kW - 0.5;
            if (!blend) {
                out[std::size_t(y) * kW + x] = at(int(std::lround(fx)), int(std::lround(fy)));
                continue;
            }
            const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
            const double tx = fx - x0, ty = fy - y0;
            const double top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
            const double bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
            out[std::size_t(y) * kW + x] = top * (1 - ty) + bottom * ty;
        }
    }
    return out;
}

// The measure above, over a rectangle of design points (origin bottom left) holding text on plain ground:
// its darkest pixels are the ground, its brightest the glyphs.
double inBetweenPerGlyphPixel(const std::vector<double>& l, float left, float right, float bottom, float top) {
    const int x0 = int(left * kW / 480), x1 = int(right * kW / 480);
    const int y0 = int((800 - top) * kH / 800), y1 = int((800 - bottom) * kH / 800);
    std::vector<double> area;
    for (int y = y0; y < y1; ++y) {
        area.insert(area.end(), l.begin() + std::ptrdiff_t(y) * kW + x0, l.begin() + std::ptrdiff_t(y) * kW + x1);
    }
    const auto [lo, hi] = std::minmax_element(area.begin(), area.end());
    const double ground = *lo, range = *hi - *lo;
    const auto between = std::count_if(
        area.begin(), area.end(), [&](double v) { return v > ground + 0.25 * range && v < ground + 0.75 * range; });
    const auto glyph = std::count_if(area.begin(), area.end(), [&](double v) { return v >= ground + 0.5 * range; });
    return glyph > 0 ? double(between) / double(glyph) : 0;
}

// The title screen's frame at this size, its exit question open; the game started at another size when
// one is given, and the surface was resized with the question open.
std::vector<std::uint8_t> titleFrame(int width, int height, int startWidth = 0, int startHeight = 0) {
    EmbeddedPlay play(startWidth > 0 ? startWidth : width, startHeight > 0 ? startHeight : height,
                      "2026-12-23T09:00:00");
    play.writeSave("lumaroTime.dat", {0x31, 0x32, 0x32, 0x33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    if (!play.start()) {
        return {};
    }
    play.frames(150);
    embed::backKey();
    play.frames(30);
    if (startWidth > 0) {
        if (!play.resize(width, height)) {
            return {};
        }
        play.frame();
    }
    return play.pixels();
}

TEST(TextSharpness, TextDrawnAtTheSurfaceSizeHasNarrowerEdgesThanTheDesignFrameScaledUp) {
    const std::vector<double> small = luminance(titleFrame(480, 800));
    const std::vector<double> native = luminance(titleFrame(kW, kH));
    ASSERT_EQ(small.size(), 480u * 800u);
    ASSERT_EQ(native.size(), std::size_t(kW) * kH);
    // The two lines of the exit question, white on the popup's green.
    const float left = 100, right = 380, bottom = 220, top = 275;
    const double drawn = inBetweenPerGlyphPixel(native, left, right, bottom, top);
    const double repeated = inBetweenPerGlyphPixel(scaledUp(small, false), left, right, bottom, top);
    const double blended = inBetweenPerGlyphPixel(scaledUp(small, true), left, right, bottom, top);
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, 0.75 * std::min(repeated, blended))
        << "drawn " << drawn << ", repeated " << repeated << ", blended " << blended;
    // Texts made before the surface grew are drawn again at its new size.
    const std::vector<double> resized = luminance(titleFrame(kW, kH, 480, 800));
    ASSERT_EQ(resized.size(), std::size_t(kW) * kH);
    EXPECT_LT(inBetweenPerGlyphPixel(resized, left, right, bottom, top), 0.75 * std::min(repeated, blended));
}

} // namespace
