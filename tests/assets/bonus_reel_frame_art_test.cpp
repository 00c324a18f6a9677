// The frame over the bonus screen's chip reel is a gold border of even width with rounded outer corners
// around a clear window: the reel shows through the window, the screen through the corners.

#include "tests/assets/resource_files.h"

#include <gtest/gtest.h>

using namespace asset_files;

namespace {

std::uint8_t alphaAt(const Picture& picture, int x, int y) {
    return static_cast<std::uint8_t>(picture.pixel(x, y) & 0xff);
}

TEST(BonusReelFramePicture, GoldBorderAllRoundAClearWindowWithRoundedCorners) {
    const auto frame = decodePicture(resourcesDir() / "bonusgame/ChipZone02.webp");
    ASSERT_TRUE(frame.has_value());
    const int w = frame->width;
    const int h = frame->height;
    // Halfway along each side, 4 pixels in: the border.
    const struct { int x, y; } border[] = {{4, h / 2 - 12}, {w - 5, h / 2 - 12}, {w / 2, 4}, {w / 2, h - 5}};
    for (const auto& p : border)
        EXPECT_EQ(alphaAt(*frame, p.x, p.y), 255) << "border at " << p.x << "," << p.y;
    // The outermost corner pixels: outside the rounding.
    for (const auto& p : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
        EXPECT_EQ(alphaAt(*frame, p.first, p.second), 0) << "corner at " << p.first << "," << p.second;
    // The middle of the window, beside the centre line's markers: clear.
    EXPECT_EQ(alphaAt(*frame, w / 2, h / 2), 0);
}

} // namespace
