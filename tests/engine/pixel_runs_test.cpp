// The blending runs against their rounding rules written out plainly, on every length (so that each
// register width and the pixels left over after it are covered), with the widest registers the machine
// has and without them.

#include "engine/pixel_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

using namespace eng;

namespace {

// x y / 255 rounded to the nearest integer (never a tie for bytes).
int mul255(int x, int y) {
    return (2 * x * y + 255) / 510;
}

// The expected pixel for texel s (already tinted) on pixel d.
using Rule = std::function<void(const std::uint8_t* s, const std::uint8_t* d, int* out)>;

struct RunCase {
    const char* name;
    std::function<void(std::uint8_t* d, const std::uint8_t* s, int n)> run;
    Color4B tint;
    Rule rule;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

void overRule(const std::uint8_t* s, const std::uint8_t* d, int* out) {
    const int a = s[3];
    for (int k = 0; k < 3; ++k) {
        out[k] = (2 * (s[k] * a + d[k] * (255 - a)) + 255) / 510;
    }
    out[3] = (2 * (255 * a + d[3] * (255 - a)) + 255) / 510;
}

void addRule(const std::uint8_t* s, const std::uint8_t* d, int* out) {
    for (int k = 0; k < 3; ++k) {
        out[k] = std::min(255, d[k] + mul255(s[k], s[3]));
    }
    out[3] = d[3];
}

class PixelRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(PixelRuns, EveryLengthGivesTheRoundedFormula) {
    const RunCase& c = GetParam();
    std::uint32_t state = 88172645u;
    auto next = [&state]() {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        return std::uint8_t(state);
    };
    for (bool wide : {true, false}) {
        pixel_runs::useWideVectors(wide);
        for (int n = 0; n <= 41; ++n) {
            std::vector<std::uint8_t> s(std::size_t(n) * 4 + 4), d(std::size_t(n) * 4 + 4);
            for (std::size_t i = 0; i < s.size(); ++i) {
                s[i] = next(), d[i] = next();
            }
            // Whole registers of opaque and of transparent texels too (the loops' shortcuts).
            for (int i = 8; i < std::min(n, 24); ++i) {
                s[std::size_t(i) * 4 + 3] = i < 16 ? 255 : 0;
            }
            std::vector<std::uint8_t> got = d;
            c.run(got.data() + 4, s.data() + 4, n); // one pixel in, so that nothing is aligned
            for (int i = 0; i < n; ++i) {
                const std::uint8_t* texel = &s[std::size_t(i + 1) * 4];
                const int tint[4] = {c.tint.r, c.tint.g, c.tint.b, c.tint.a};
                std::uint8_t tinted[4];
                for (int k = 0; k < 4; ++k) {
                    tinted[k] = std::uint8_t(mul255(texel[k], tint[k]));
                }
                int want[4];
                c.rule(tinted, &d[std::size_t(i + 1) * 4], want);
                for (int k = 0; k < 4; ++k) {
                    ASSERT_EQ(int(got[std::size_t(i + 1) * 4 + k]), want[k])
                        << "wide " << wide << " length " << n << " pixel " << i << " channel " << k;
                }
            }
            ASSERT_TRUE(std::equal(got.begin(), got.begin() + 4, d.begin())) << "the pixel before the run changed";
        }
    }
    pixel_runs::useWideVectors(true);
}

constexpr Color4B Plain{255, 255, 255, 255};
constexpr Color4B Tint{200, 90, 255, 170};

INSTANTIATE_TEST_SUITE_P(
    Runs, PixelRuns,
    ::testing::Values(
        RunCase{"over", [](auto* d, auto* s, int n) { pixel_runs::over(d, s, n); }, Plain, overRule},
        RunCase{"tintOver", [](auto* d, auto* s, int n) { pixel_runs::tintOver(d, s, n, Tint); }, Tint, overRule},
        RunCase{"tintAdd", [](auto* d, auto* s, int n) { pixel_runs::tintAdd(d, s, n, Tint); }, Tint, addRule},
        // The same two in halves, the tinted texels made in place.
        RunCase{"tintThenOver",
                [](auto* d, auto* s, int n) {
                    std::vector<std::uint8_t> t(s, s + std::size_t(n) * 4);
                    pixel_runs::tint(t.data(), t.data(), n, Tint);
                    pixel_runs::over(d, t.data(), n);
                },
                Tint, overRule},
        RunCase{"gainThenAdd",
                [](auto* d, auto* s, int n) {
                    std::vector<std::uint8_t> g(s, s + std::size_t(n) * 4);
                    pixel_runs::additiveGain(g.data(), g.data(), n, Tint);
                    pixel_runs::addSaturated(d, g.data(), n);
                },
                Tint, addRule},
        // A fill is a run of one texel: its colour with the fill's alpha.
        RunCase{"fillOver",
                [](auto* d, auto* s, int n) {
                    for (int i = 0; i < n; ++i) {
                        pixel_runs::fillOver(d + i * 4, 1, {s[i * 4], s[i * 4 + 1], s[i * 4 + 2], s[i * 4 + 3]});
                    }
                },
                Plain, overRule}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole run of one fill colour: the same as pixel by pixel, at every length.
TEST(PixelRuns, LongFillsGiveTheSamePixelsAsOneAtATime) {
    const Color4B fill{30, 160, 90, 131};
    for (bool wide : {true, false}) {
        pixel_runs::useWideVectors(wide);
        for (int n = 0; n <= 41; ++n) {
            std::vector<std::uint8_t> d(std::size_t(n) * 4);
            for (std::size_t i = 0; i < d.size(); ++i) {
                d[i] = std::uint8_t(i * 29 + n);
            }
            std::vector<std::uint8_t> one = d;
            pixel_runs::fillOver(d.data(), n, fill);
            for (int i = 0; i < n; ++i) {
                pixel_runs::fillOver(one.data() + i * 4, 1, fill);
            }
            ASSERT_EQ(d, one) << "wide " << wide << " length " << n;
        }
    }
    pixel_runs::useWideVectors(true);
}

} // namespace
