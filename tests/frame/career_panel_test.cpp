/*
 * Checks the two pure functions behind the career panel: career_chart_bars turns recorded balances
 * into bar heights, and career_panel_lines turns a table's record into its text lines. Both take
 * plain records, so no engine or window is needed.
 */
#include "frame/career_panel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Appends the balances in order and keeps chartCount in step. There is no bounds check, so the
// list must fit in the chart array.
CareerTableRecord charted(std::initializer_list<std::int64_t> balances) {
    CareerTableRecord record;
    for (std::int64_t b : balances)
        record.chart[static_cast<std::size_t>(record.chartCount++)] = b;
    return record;
}

TEST(CareerChart, BarsRunFromTheLowestToTheHighestBalanceShown) {
    // The lowest balance gets height 2 and the highest 82, with the rest in proportion: 300 lies
    // 200 of 400 above the lowest, so 2 + 80 * 200 / 400 = 42.
    const std::vector<float> bars = career_chart_bars(charted({300, 100, 200, 500}), 82, 2);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_FLOAT_EQ(bars[0], 42);
    EXPECT_FLOAT_EQ(bars[1], 2);
    EXPECT_FLOAT_EQ(bars[2], 22);
    EXPECT_FLOAT_EQ(bars[3], 82);
}

TEST(CareerChart, OneBalanceOrNoneStillDrawsSafely) {
    EXPECT_TRUE(career_chart_bars(CareerTableRecord{}, 80, 2).empty());
    // Equal balances leave no range to divide by, so the bars stand halfway between 2 and 80, at
    // 41.
    EXPECT_EQ(career_chart_bars(charted({7, 7, 7}), 80, 2), (std::vector<float>{41, 41, 41}));
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    const std::vector<float> extremes = career_chart_bars(charted({0, top}), 80, 2);
    EXPECT_FLOAT_EQ(extremes[0], 2);
    EXPECT_FLOAT_EQ(extremes[1], 80);
    CareerTableRecord wild = charted({1, 2});
    // The count is cut down to kCareerChartGames, so a damaged record still yields a bounded
    // number of bars.
    wild.chartCount = 1000; // never read past the chart
    EXPECT_EQ(career_chart_bars(wild, 80, 2).size(), static_cast<std::size_t>(kCareerChartGames));
}

TEST(CareerPanel, LinesShowTheRecordTheTablesOwnCountsAndTheRestart) {
    CareerTableRecord record;
    record.total.games = 12;
    record.total.won = 7;
    record.total.lost = 4;
    record.total.pushed = 1;
    record.total.staked = 1234567;
    record.total.paid = 2000000;
    record.total.biggestWin = 50000;
    record.total.streak = 2;
    record.total.longestStreak = 5;
    record.total.counts[kCareerBlackjacks] = 3;
    // The last line shows paid minus staked since the restart: 1000 - 3000 = -2,000.
    record.sinceRestart.games = 2;
    record.sinceRestart.staked = 3000;
    record.sinceRestart.paid = 1000;
    EXPECT_EQ(career_panel_lines(CareerTable::Blackjack, record),
              (std::vector<std::string>{"Games 12   Won 7   Lost 4   Push 1", "Staked 1,234,567   Paid 2,000,000",
                                        "Biggest win 50,000   Streak 2 (best 5)", "Blackjacks 3",
                                        "Since restart: 2 games, -2,000"}));

    CareerTableRecord slot;
    // The fourth line lists the counts from the highest index down, so index 5 comes first and
    // index 0 last.
    slot.total.counts[5] = 1; // crowns
    slot.total.counts[0] = 4; // oranges
    EXPECT_EQ(career_panel_lines(CareerTable::Slot, slot)[3], "Crown 1  Red 7 0  Blue 7 0  Bar 0  Cherry 0  Orange 4");
    CareerTableRecord poker;
    // Nine labels cover indices 9 down to 1. Index 0 has no place on this line.
    poker.total.counts[9] = 1; // a royal flush
    poker.total.counts[1] = 6; // jacks or better
    EXPECT_EQ(career_panel_lines(CareerTable::VideoPoker, poker)[3],
              "RF 1  SF 0  4K 0  FH 0  FL 0  ST 0  3K 0  2P 0  JB 6");
}

} // namespace
