/*
 * Checks the arithmetic of a career table in memory, with no file behind it. A game opens with a
 * stake, gathers payouts and ends in career_close_game(), which decides between win, loss and
 * push, moves the streak and adds the balance to the chart. Some tests build such games through
 * play() and compare the totals afterwards.
 */
#include "state/career_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

struct Game {
    std::vector<std::int64_t> stakes;
    std::vector<std::int64_t> payouts;
};

// Adds the stakes of a game, then its payouts, then closes it with a balance one higher than the
// last, so each chart entry tells which game it came from.
CareerTableRecord play(const std::vector<Game>& games, std::int64_t balance = 1000) {
    CareerTableRecord table;
    for (const Game& game : games) {
        for (std::int64_t stake : game.stakes)
            career_add_stake(table, stake);
        for (std::int64_t payout : game.payouts)
            career_add_payout(table, payout);
        career_close_game(table, balance++);
    }
    return table;
}

TEST(CareerRecord, GamesAreWonLostOrPushedByWhatTheyPaidAgainstWhatTheyTook) {
    // A double that wins, a loss, a push, an insured loss that still pays back less than it took, a split win.
    const CareerTableRecord table =
        play({{{100, 100}, {400}}, {{100}, {}}, {{100}, {100}}, {{100, 50}, {150 - 1}}, {{100, 100}, {200, 200}}});
    // The five games come out at +200, -100, 0, -1 and +200: 149 back for 150 is still a loss, and
    // only the last win is left in the streak.
    const CareerStats& s = table.total;
    EXPECT_EQ(s.games, 5);
    EXPECT_EQ(s.won, 2);
    EXPECT_EQ(s.lost, 2);
    EXPECT_EQ(s.pushed, 1);
    EXPECT_EQ(s.staked, 750);
    EXPECT_EQ(s.paid, 1049);
    EXPECT_EQ(s.biggestWin, 200) << "the gain of the doubled game and of the split game, stakes taken off";
    EXPECT_EQ(s.streak, 1);
    EXPECT_EQ(s.longestStreak, 1);
    EXPECT_FALSE(table.game.open);
}

TEST(CareerRecord, APushEndsAWinningRunAndTheLongestRunIsKept) {
    const Game win{{10}, {20}};
    const Game push{{10}, {10}};
    const CareerTableRecord table = play({win, win, win, push, win, win});
    EXPECT_EQ(table.total.streak, 2);
    EXPECT_EQ(table.total.longestStreak, 3);
}

TEST(CareerRecord, OnlyAGameThatTookAStakeIsClosed) {
    CareerTableRecord table;
    EXPECT_FALSE(career_close_game(table, 5));
    career_add_payout(table, 0);
    career_add_stake(table, 0);
    EXPECT_FALSE(career_close_game(table, 5));
    EXPECT_EQ(table.total.games, 0);
    EXPECT_EQ(table.chartCount, 0);
}

TEST(CareerRecord, TheChartKeepsTheLastHundredBalancesOldestFirst) {
    std::vector<Game> games(130, Game{{1}, {}});
    const CareerTableRecord table = play(games, 1);
    ASSERT_EQ(table.chartCount, kCareerChartGames);
    // Balances 1 to 130 went in and 100 stay, so the first 30 have dropped out.
    EXPECT_EQ(table.chart.front(), 31);
    EXPECT_EQ(table.chart.back(), 130);
    for (int i = 1; i < kCareerChartGames; ++i)
        EXPECT_EQ(table.chart[i], table.chart[i - 1] + 1);
}

TEST(CareerRecord, AmountsStopAtTheTopInsteadOfWrapping) {
    CareerTableRecord table;
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    career_add_stake(table, top);
    career_add_stake(table, top);
    career_add_payout(table, top);
    career_add_payout(table, 5);
    EXPECT_EQ(table.total.staked, top);
    EXPECT_EQ(table.total.paid, top);
    // Both sides of the open game stopped at the same top as the totals, so it closes as a push;
    // the extra 5 is lost.
    career_close_game(table, 0);
    EXPECT_EQ(table.total.pushed, 1);
}

TEST(CareerRecord, TheRestartClearsOnlyTheRecordSinceTheRestart) {
    CareerRecord record;
    for (CareerTableRecord& table : record.tables) {
        career_add_stake(table, 100);
        career_add_count(table, 0, 2);
        career_close_game(table, 7);
    }
    career_clear_since_restart(record);
    for (const CareerTableRecord& table : record.tables) {
        EXPECT_EQ(table.total.games, 1);
        EXPECT_EQ(table.total.counts[0], 2);
        EXPECT_EQ(table.sinceRestart.games, 0);
        EXPECT_EQ(table.sinceRestart.staked, 0);
        EXPECT_EQ(table.sinceRestart.counts[0], 0);
        EXPECT_EQ(table.chartCount, 1) << "the chart shows the balance across the restart";
    }
}

// An index of -1 or kCareerCounts would land outside the array; the third call has a good index
// but a negative amount, which would take a counter below zero.
TEST(CareerRecord, CountersOutsideTheTableAreIgnored) {
    CareerTableRecord table;
    career_add_count(table, -1, 1);
    career_add_count(table, kCareerCounts, 1);
    career_add_count(table, 3, -4);
    for (std::int64_t count : table.total.counts)
        EXPECT_EQ(count, 0);
}

} // namespace
