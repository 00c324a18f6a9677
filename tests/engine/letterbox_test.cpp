/*
 * Checks that letterbox() fits a 480 x 800 design into outputs of various shapes, keeping its
 * proportions and centring it.
 */
#include "engine/letterbox.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using eng::letterbox;
using eng::PixelArea;

struct Output {
    const char* what;
    int width;
    int height;
    PixelArea shown;
};

// Found by gtest through the type's namespace; without it a failure would print the struct's raw
// bytes.
void PrintTo(const Output& o, std::ostream* out) {
    *out << o.width << " x " << o.height;
}

class Letterbox : public ::testing::TestWithParam<Output> {};

TEST_P(Letterbox, KeepsTheDesignsShapeCentredInTheOutput) {
    const Output& o = GetParam();
    EXPECT_EQ(letterbox(o.width, o.height, 480, 800), o.shown) << o.width << " x " << o.height;
}

// For 1920 x 1080 the height limits the scale to 1080 / 800 = 1.35, giving a width of 648 and bars
// of (1920 - 648) / 2 = 636. At width 601 the spare 121 pixels halve to 60, rounded down. One
// pixel of height still shows a width of 1, not 0.
INSTANTIATE_TEST_SUITE_P(Outputs, Letterbox,
                         ::testing::Values(Output{"DesignSize", 480, 800, {0, 0, 480, 800}},
                                           Output{"DesignShapeTwiceAsLarge", 960, 1600, {0, 0, 960, 1600}},
                                           Output{"WideMonitor", 1920, 1080, {636, 0, 648, 1080}},
                                           Output{"TallNarrowWindow", 480, 1200, {0, 200, 480, 800}},
                                           Output{"SquareWindow", 1000, 1000, {200, 0, 600, 1000}},
                                           Output{"OddWidthBarsSplitEvenly", 601, 800, {60, 0, 480, 800}},
                                           Output{"OnePixelHigh", 1000, 1, {499, 0, 1, 1}},
                                           Output{"NoOutput", 0, 0, {0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<Output>& info) { return std::string(info.param.what); });

} // namespace
