/*
 * Checks how a picture is cut into nine parts and stretched to a preferred size, first as plain
 * rectangles and then as rendered pixels. Slices are numbered from the bottom left, row by row
 * upward. Destination rectangles have y growing upward and source rectangles have y growing
 * downward, so the bottom row on screen comes from the largest picture rows. Corners keep their
 * size, edges stretch one way and the centre stretches both ways.
 */
#include "engine/sprite.h"

#include "platform_fixture.h"

using namespace eng;
using namespace test_support;

namespace {

class NineSlices : public PlatformTest {};

} // namespace

TEST_F(NineSlices, PopupWindowKeepsItsCornersAndStretchesTheRest) {
    writePng(dir_.file("popup/Window.webp"), 150, 150, solid(White));
    // The last rectangle is the stretchable centre: 8 + 134 = 142 leaves a border of 8 on the far
    // sides too.
    NineSlice* n = NineSlice::create("popup/Window.webp", Rect(0, 0, 150, 150), Rect(8, 8, 134, 134));
    EXPECT_EQ(n->getPreferredSize(), Size(150, 150));
    n->setPreferredSize({360, 360});
    NineSlice::Slices s = n->computeSlices();
    // The middle takes what the borders leave: 360 - 8 - 8 = 344, so the third column and row
    // start at 352.
    const Rect dst[9] = {{0, 0, 8, 8},     {8, 0, 344, 8}, {352, 0, 8, 8},   {0, 8, 8, 344},  {8, 8, 344, 344},
                         {352, 8, 8, 344}, {0, 352, 8, 8}, {8, 352, 344, 8}, {352, 352, 8, 8}};
    // Slice 0 is the bottom left on screen and therefore starts at picture row 150 - 8 = 142.
    const Rect src[9] = {{0, 142, 8, 8},   {8, 142, 134, 8}, {142, 142, 8, 8}, {0, 8, 8, 134}, {8, 8, 134, 134},
                         {142, 8, 8, 134}, {0, 0, 8, 8},     {8, 0, 134, 8},   {142, 0, 8, 8}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s.dst[i], dst[i]) << "slice " << i;
        EXPECT_EQ(s.src[i], src[i]) << "slice " << i;
    }
}

TEST_F(NineSlices, UnevenBordersComeFromTheRightSides) {
    // Left 5, right 10; top 4 (picture rows 0..3), bottom 16: the bottom row on screen is the tall one.
    writePng(dir_.file("frame.png"), 40, 40, solid(White));
    // The centre is relative to the frame, not to the picture: the right border is 30 - 5 - 15 =
    // 10 and the bottom one 30 - 4 - 10 = 16.
    NineSlice* n = NineSlice::create("frame.png", Rect(10, 10, 30, 30), Rect(5, 4, 15, 10));
    n->setPreferredSize({100, 60});
    NineSlice::Slices s = n->computeSlices();
    EXPECT_EQ(s.dst[0], Rect(0, 0, 5, 16));
    // Source rectangles do include the frame's offset: x = 10, y = 10 + 4 + 10 = 24.
    EXPECT_EQ(s.src[0], Rect(10, 24, 5, 16));
    // 100 - 5 - 10 = 85 wide and 60 - 16 - 4 = 40 high.
    EXPECT_EQ(s.dst[4], Rect(5, 16, 85, 40));
    EXPECT_EQ(s.src[4], Rect(15, 14, 15, 10));
    EXPECT_EQ(s.dst[8], Rect(90, 56, 10, 4));
    EXPECT_EQ(s.src[8], Rect(30, 10, 10, 4));
}

TEST_F(NineSlices, BoxSmallerThanTheCornersShrinksThemTogether) {
    writePng(dir_.file("w.png"), 20, 20, solid(White));
    NineSlice* n = NineSlice::create("w.png", Rect(0, 0, 20, 20), Rect(8, 8, 4, 4));
    n->setPreferredSize({8, 20});
    NineSlice::Slices s = n->computeSlices();
    // Two 8-point corners do not fit into a width of 8, so both are halved and the middle
    // vanishes. The height of 20 has room for them, so slice 2 is still 8 high: each axis shrinks
    // on its own.
    EXPECT_EQ(s.dst[0].size.width, 4);
    EXPECT_EQ(s.dst[1].size.width, 0);
    EXPECT_EQ(s.dst[2], Rect(4, 0, 4, 8));
}

TEST_F(NineSlices, DrawnBorderStaysThinWhenStretched) {
    // A 30 x 30 picture: red border 5 wide, blue inside.
    writePng(dir_.file("box.png"), 30, 30,
             [](int x, int y) { return x < 5 || y < 5 || x >= 25 || y >= 25 ? Red : Blue; });
    NineSlice* n = NineSlice::create("box.png", Rect(0, 0, 30, 30), Rect(5, 5, 20, 20));
    n->setPreferredSize({200, 100});
    // Centred here, the box covers x 140 to 340 and y 350 to 450.
    n->setPosition({240, 400});
    auto renderer = SdlRenderer::createOffscreen(480, 800);
    Image frame = render(*renderer, n);
    // Alpha is left out of the comparison; only the visible colour matters.
    auto is = [](Color4B c, Color4B want) { return c.r == want.r && c.g == want.g && c.b == want.b; };
    EXPECT_TRUE(is(pixelAt(frame, 142, 400), Red));  // 2 points inside the left edge
    // The real border ends at x = 145. Stretched as a whole, it would be 5 * 200 / 30, about 33
    // points wide.
    EXPECT_TRUE(is(pixelAt(frame, 150, 400), Blue)); // a plain stretch would still be red here
    EXPECT_TRUE(is(pixelAt(frame, 240, 400), Blue));
    EXPECT_TRUE(is(pixelAt(frame, 240, 447), Red)); // top edge
    EXPECT_TRUE(is(pixelAt(frame, 337, 353), Red)); // bottom right corner
}

TEST_F(NineSlices, MissingPictureDrawsAPlaceholderAndIsReported) {
    NineSlice* n = NineSlice::create("popup/None.webp", Rect(0, 0, 150, 150), Rect(8, 8, 134, 134));
    n->setPreferredSize({100, 100});
    n->setPosition({240, 400});
    auto renderer = SdlRenderer::createOffscreen(480, 800);
    Image frame = render(*renderer, n);
    Color4B c = pixelAt(frame, 240, 400);
    // The placeholder has two colours, and either may fall on the centre pixel.
    EXPECT_TRUE((c == Color4B{255, 0, 255, 255}) || (c == Color4B{0, 0, 0, 255}));
    EXPECT_EQ(AssetLog::get().missing(), std::vector<std::string>{"popup/None.webp"});
}
