// The wheel turns clockwise under the pointer at the top and stops turned by sector x 45 + 22.5 degrees, so
// sector s must be drawn centred 45 s + 22.5 degrees anticlockwise from the top. Sectors 0, 4 and 6 pay x2,
// 1 and 5 x5, 3 and 7 x3, and sector 2 alone x10: equal multipliers must look alike, different ones not.

#include "tests/assets/resource_files.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

using namespace asset_files;

namespace {

struct Rgb {
    double r, g, b;
};

double distance(Rgb a, Rgb b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The average colour around the point at `radius` of the wheel's half width, `degrees` anticlockwise
// from the top.
Rgb colourAt(const Picture& wheel, double degrees, double radius) {
    const double a = degrees * std::numbers::pi / 180;
    const double r = radius * wheel.width / 2;
    const int cx = static_cast<int>(std::lround(wheel.width / 2.0 - r * std::sin(a)));
    const int cy = static_cast<int>(std::lround(wheel.height / 2.0 - r * std::cos(a)));
    Rgb sum{0, 0, 0};
    int n = 0;
    for (int y = cy - 2; y <= cy + 2; ++y) {
        for (int x = cx - 2; x <= cx + 2; ++x) {
            const std::uint32_t p = wheel.pixel(x, y);
            sum.r += p >> 24;
            sum.g += (p >> 16) & 0xff;
            sum.b += (p >> 8) & 0xff;
            ++n;
        }
    }
    return {sum.r / n, sum.g / n, sum.b / n};
}

} // namespace

TEST(BonusWheelPicture, SectorsWithEqualMultipliersLookAlikeAndOthersDiffer) {
    const auto wheel = decodePicture(resourcesDir() / "bonusgame/Circle02.webp");
    ASSERT_TRUE(wheel.has_value());
    constexpr std::array<int, 8> multiplier = {2, 5, 10, 3, 2, 5, 2, 3};
    std::array<Rgb, 8> colour{};
    for (int s = 0; s < 8; ++s) {
        // Away from the lettering (two thirds out) and the sector edges.
        colour[static_cast<std::size_t>(s)] = colourAt(*wheel, s * 45 + 22.5, 0.9);
    }
    for (int a = 0; a < 8; ++a) {
        for (int b = a + 1; b < 8; ++b) {
            const double d = distance(colour[static_cast<std::size_t>(a)], colour[static_cast<std::size_t>(b)]);
            if (multiplier[static_cast<std::size_t>(a)] == multiplier[static_cast<std::size_t>(b)]) {
                EXPECT_LT(d, 12) << "sectors " << a << " and " << b << " pay the same but look different";
            } else {
                EXPECT_GT(d, 40) << "sectors " << a << " and " << b << " pay differently but look alike";
            }
        }
    }
}

TEST(BonusWheelPicture, EachSectorSpansFortyFiveDegreesAroundItsCentre) {
    // Close to both of its edges a sector still has its own colour; just past them lies the neighbour's.
    const auto wheel = decodePicture(resourcesDir() / "bonusgame/Circle02.webp");
    ASSERT_TRUE(wheel.has_value());
    constexpr std::array<int, 8> multiplier = {2, 5, 10, 3, 2, 5, 2, 3};
    for (int s = 0; s < 8; ++s) {
        const double centre = s * 45 + 22.5;
        const Rgb own = colourAt(*wheel, centre, 0.9);
        for (double inside : {centre - 17.0, centre + 17.0}) {
            EXPECT_LT(distance(colourAt(*wheel, inside, 0.9), own), 12) << "sector " << s << " at " << inside;
        }
        for (int side : {-1, 1}) {
            const int neighbour = (s + side + 8) % 8;
            if (multiplier[static_cast<std::size_t>(neighbour)] == multiplier[static_cast<std::size_t>(s)]) {
                continue;
            }
            const double outside = centre + side * 28.0;
            EXPECT_GT(distance(colourAt(*wheel, outside, 0.9), own), 40) << "sector " << s << " at " << outside;
        }
    }
}
