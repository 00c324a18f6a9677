// The game through the LumaroNative natives on phone-sized surfaces: touches at scaled places play the same
// games as at the design size, and text is laid out at the surface's size, not drawn small and stretched.

#include "native_run.h"
#include "play_scripts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using ::testing::IsEmpty;

struct Surface {
    int width;
    int height;
};

// A roulette spin and a blackjack game played on a surface of this size by touches at the places the script
// gives in design points, scaled to the surface: every dump and save file is that of the same play at 480 x 800.
class ScaledSurface : public ::testing::TestWithParam<Surface> {};

TEST_P(ScaledSurface, TouchesAtScaledPlacesPlayTheSameGames) {
    const Surface surface = GetParam();
    RunSandbox sandbox;
    const RunOutcome design = sandbox.natives("design", roulette_then_blackjack());
    const RunOutcome phone = sandbox.natives("phone", roulette_then_blackjack(), surface.width, surface.height);
    ASSERT_EQ(design.status, 0) << design.err;
    ASSERT_EQ(phone.status, 0) << phone.err;
    EXPECT_THAT(phone.jniComplaints(), IsEmpty());

    for (const char* dump : {"roulette_result.json", "blackjack_end.json"}) {
        SCOPED_TRACE(dump);
        EXPECT_TRUE(same_dump(phone.json(dump), design.json(dump)));
    }
    const Json::Value end = phone.json("blackjack_end.json");
    EXPECT_EQ(end["scene"].asString(), "BlackjackLayer");
    EXPECT_NE(end["ex_lMyMoney"].asInt64(), 100000) << "no game changed the balance";
    EXPECT_EQ(phone.hostCalls("doRouletteResult").size(), 1u);
    EXPECT_EQ(phone.hostCalls("doBlackjack").size(), 1u);
    EXPECT_EQ(phone.saveFiles(), design.saveFiles());

    const eng::Image frame = read_png(phone.folder / "blackjack_end.png");
    EXPECT_EQ(frame.width, surface.width);
    EXPECT_EQ(frame.height, surface.height);
}

INSTANTIATE_TEST_SUITE_P(NativeSurfaces, ScaledSurface,
                         ::testing::Values(Surface{720, 1200}, Surface{1080, 1920}, Surface{1080, 2160}),
                         [](const ::testing::TestParamInfo<Surface>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

double luminance(const eng::Image& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

// The image stretched to width x height by bilinear filtering, as a frame drawn small and scaled up would be.
eng::Image scaled_up(const eng::Image& image, int width, int height) {
    eng::Image out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const double sy = std::clamp((y + 0.5) * image.height / height - 0.5, 0.0, image.height - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, image.height - 1);
        const double fy = sy - y0;
        for (int x = 0; x < width; ++x) {
            const double sx = std::clamp((x + 0.5) * image.width / width - 0.5, 0.0, image.width - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, image.width - 1);
            const double fx = sx - x0;
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return double(image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4 + c]);
                };
                const double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
                const double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
                out.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
                    static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return out;
}

// How sharp the edges in a part of a frame are: the mean square of the luminance step between neighbouring
// pixels. A step edge of height h spread over w pixels gives w steps of h / w, so its share is h * h / w: an
// edge drawn at the surface's size (about one pixel wide) scores about 2.25 times one drawn at 480 x 800 and
// stretched 2.25 times, whose edges are 2.25 pixels wide.
double edge_energy(const eng::Image& image, int left, int top, int right, int bottom) {
    double sum = 0;
    long count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const double here = luminance(image, x, y);
            const double dx = luminance(image, x + 1, y) - here;
            const double dy = luminance(image, x, y + 1) - here;
            sum += dx * dx + dy * dy;
            ++count;
        }
    }
    return sum / count;
}

TEST(NativeSurfaceText, TextAtThePhoneSizeIsSharperThanTheDesignFrameScaledUp) {
    RunSandbox sandbox;
    const RunOutcome design = sandbox.natives("design", to_roulette_spin());
    const RunOutcome phone = sandbox.natives("phone", to_roulette_spin(), 1080, 1920);
    ASSERT_EQ(design.status, 0) << design.err;
    ASSERT_EQ(phone.status, 0) << phone.err;
    EXPECT_THAT(phone.jniComplaints(), IsEmpty());
    const eng::Image sharp = read_png(phone.folder / "roulette_staked.png");
    const eng::Image stretched = scaled_up(read_png(design.folder / "roulette_staked.png"), 1080, 1920);
    ASSERT_EQ(sharp.width, 1080);
    ASSERT_EQ(sharp.height, 1920);

    // The balance in the top bar: light digits on the bar's flat dark field, (280, 100) to (360, 124) in design
    // points from the top left.
    const double scale = 1080.0 / 480;
    const auto px = [scale](int design) { return static_cast<int>(design * scale); };
    const double phoneEnergy = edge_energy(sharp, px(280), px(100), px(360), px(124));
    const double stretchedEnergy = edge_energy(stretched, px(280), px(100), px(360), px(124));
    RecordProperty("phone_edge_energy", std::to_string(phoneEnergy));
    RecordProperty("stretched_edge_energy", std::to_string(stretchedEnergy));
    EXPECT_GT(stretchedEnergy, 0) << "no text in the region";
    EXPECT_GT(phoneEnergy, 1.6 * stretchedEnergy) << "phone " << phoneEnergy << ", stretched " << stretchedEnergy;
}

} // namespace
