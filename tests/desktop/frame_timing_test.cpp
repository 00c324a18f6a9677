/*
 * Checks the statistics computed from frame samples and the grouping of frames by label. The first
 * half feeds sample lists to frame_stats; the second adds frames to a FrameTimings and reads
 * groups, statistics and the text report back.
 */
#include "desktop/frame_timing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct StatsCase {
    std::vector<double> samples;
    double min, median, p95;
};

class FrameStats : public ::testing::TestWithParam<StatsCase> {};

// The 95th percentile is the nearest-rank one: the smallest sample with at least 95 % of them at or below.
TEST_P(FrameStats, GivesMinMedianAndNearestRankPercentile) {
    const StatsCase& c = GetParam();
    const FrameTimings::Stats s = frame_stats(c.samples);
    EXPECT_DOUBLE_EQ(s.min, c.min);
    EXPECT_DOUBLE_EQ(s.median, c.median);
    EXPECT_DOUBLE_EQ(s.p95, c.p95);
}

// Counts down, so the statistics come out right only if the samples are put in order first.
std::vector<double> oneToTwenty() {
    std::vector<double> v;
    for (int i = 20; i >= 1; --i) {
        v.push_back(i);
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Samples, FrameStats,
                         ::testing::Values(StatsCase{{}, 0, 0, 0}, StatsCase{{2.5}, 2.5, 2.5, 2.5},
                                           StatsCase{{3, 1, 2}, 1, 2, 3}, StatsCase{{4, 1, 3, 2}, 1, 2.5, 4},
                                           StatsCase{oneToTwenty(), 1, 10.5, 19}));

TEST(FrameTimings, GroupsFramesByLabelInOrderOfFirstAppearance) {
    FrameTimings t;
    t.add("TitleLayer", 0.1, 1.0);
    t.add("SelectLayer", 0.2, 2.0);
    t.add("TitleLayer", 0.3, 3.0);
    ASSERT_EQ(t.groups().size(), 2u);
    EXPECT_EQ(t.groups()[0].label, "TitleLayer");
    EXPECT_EQ(t.groups()[1].label, "SelectLayer");
    const FrameTimings::Group* title = t.find("TitleLayer");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->drawMs, (std::vector<double>{1.0, 3.0}));
    EXPECT_DOUBLE_EQ(title->update().median, 0.2);
    // Update and draw are added frame by frame: 1.1 and 3.3, with a median of 2.2.
    EXPECT_DOUBLE_EQ(title->total().median, 2.2);
    EXPECT_EQ(t.find("BonusLayer"), nullptr);
    const std::string report = t.report();
    EXPECT_NE(report.find("TitleLayer"), std::string::npos);
    EXPECT_LT(report.find("TitleLayer"), report.find("SelectLayer"));
}

} // namespace
