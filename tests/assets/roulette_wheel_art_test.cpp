// The ball comes to rest at radius 87.72 from the wheel centre, at 94.5 - 9.473 p degrees (anticlockwise
// from the positive x axis) for pocket index p before the wheel turns. The turning ring must show there the
// colour of that pocket: green for indices 0 and 19 (0 and 00), red for the other even indices, black for
// the odd ones, or the ball would stop on a colour the result does not have.

#include "tests/assets/resource_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace asset_files;

namespace {

enum class Pocket { Green, Red, Black, Other };

Pocket classify(std::uint32_t rgba) {
    const int r = static_cast<int>(rgba >> 24);
    const int g = static_cast<int>((rgba >> 16) & 0xff);
    const int b = static_cast<int>((rgba >> 8) & 0xff);
    if (r < 60 && g < 60 && b < 60) {
        return Pocket::Black;
    }
    if (r > 2 * g && r > 2 * b) {
        return Pocket::Red;
    }
    if (g > 2 * r && g > b) {
        return Pocket::Green;
    }
    return Pocket::Other;
}

} // namespace

TEST(RouletteWheelPicture, EveryPocketShowsItsColourWhereTheBallRests) {
    const auto ring = decodePicture(resourcesDir() / "roulette/Roulette3.webp");
    ASSERT_TRUE(ring.has_value());
    ASSERT_EQ(ring->width, ring->height);
    const double centre = ring->width / 2.0;
    for (int p = 0; p < 38; ++p) {
        const double a = (94.5 - 9.473 * p) * std::numbers::pi / 180;
        const int x = static_cast<int>(std::lround(centre + 87.72 * std::cos(a)));
        const int y = static_cast<int>(std::lround(centre - 87.72 * std::sin(a)));
        const Pocket expected = (p == 0 || p == 19) ? Pocket::Green : (p % 2 == 0 ? Pocket::Red : Pocket::Black);
        EXPECT_EQ(classify(ring->pixel(x, y)), expected) << "pocket index " << p;
    }
}
