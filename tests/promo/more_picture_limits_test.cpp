// Which downloaded pictures the catalogue keeps: any real picture up to 4096 px a side and 8 MiB, so a
// quad-HD background is an ordinary picture; one past either limit is deleted and the screen not offered.

#include "catalogue_server_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class PictureLimitsTest : public CatalogueServerTest {
protected:
    void SetUp() override {
        CatalogueServerTest::SetUp();
        MoreLimits limits = CatalogueServerTest::limits();
        const MoreLimits defaults;
        limits.maxPictureBytes = defaults.maxPictureBytes;
        limits.maxPictureSide = defaults.maxPictureSide;
        limits.totalTimeoutMs = 10000; // a picture of several megabytes
        more().setLimits(limits);
    }

    // A real PNG of width x height: its top `noisyRows` rows are noise, so that the file is about
    // width x noisyRows x 4 bytes; the rest is one colour.
    std::string png(int width, int height, int noisyRows = 0) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        EXPECT_NE(s, nullptr);
        std::uint32_t seed = 12345;
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<std::uint32_t*>(s->pixels) + std::size_t(y) * (s->pitch / 4);
            for (int x = 0; x < width; ++x) {
                seed = seed * 1664525u + 1013904223u;
                row[x] = y < noisyRows ? seed : 0xff3366ccu;
            }
        }
        const std::string file = (dir / "made.png").string();
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        std::ifstream in(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::filesystem::remove(file);
        return bytes;
    }
};

struct LimitCase {
    const char* name;
    int width, height, noisyRows;
    bool kept;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class PictureLimits : public PictureLimitsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PictureLimits, BackgroundIsKeptOnlyWithinTheLimits) {
    const LimitCase& c = GetParam();
    const std::string background = png(c.width, c.height, c.noisyRows);
    serve(category(12));
    server.answer("/img/bg_row.webp", {200, background, {}, false, false});
    start();
    settle();
    EXPECT_EQ(more().ready(), c.kept) << background.size() << " bytes";
    EXPECT_EQ(std::filesystem::exists(dir / "bg_row.webp"), c.kept);

    // The next launch finds the kept file and takes it without asking again.
    start();
    settle();
    EXPECT_EQ(more().ready(), c.kept);
    EXPECT_EQ(server.requestCount("/img/bg_row.webp"), c.kept ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(MoreManager, PictureLimits,
                         ::testing::Values(LimitCase{"QuadHdOfThreeMegabytes", 1440, 2560, 560, true},
                                           LimitCase{"WidestAllowed", 4096, 2, 0, true},
                                           LimitCase{"TallestAllowed", 2, 4096, 0, true},
                                           LimitCase{"OnePixelTooWide", 4097, 2, 0, false},
                                           LimitCase{"OnePixelTooTall", 2, 4097, 0, false},
                                           LimitCase{"OverEightMegabytes", 1440, 2560, 1500, false}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// A file already on disk is held to the same size as a download: one past 8 MiB (left by an earlier
// version, say) is deleted and fetched again.
TEST_F(PictureLimitsTest, OversizedFileOnDiskIsDeletedAndFetchedAgain) {
    std::string huge = png(1440, 2560, 1500);
    ASSERT_GT(huge.size(), std::size_t(8) << 20);
    std::ofstream(dir / "bg_row.webp", std::ios::binary) << huge;
    serve(category(12));
    start();
    settle();
    EXPECT_FALSE(more().ready());
    EXPECT_FALSE(std::filesystem::exists(dir / "bg_row.webp"));
    EXPECT_EQ(server.requestCount("/img/bg_row.webp"), 0) << "the file counted as downloaded until checked";

    start();
    settle();
    EXPECT_TRUE(more().ready()) << "the server's own picture replaces it";
    EXPECT_EQ(server.requestCount("/img/bg_row.webp"), 1);
}

} // namespace
