/*
 * Turns one table's career record into what its panel shows: five lines of text and the heights of
 * the chart bars. Both functions work from the record alone and draw nothing, so the layout is
 * left to the caller.
 */
#include "frame/career_panel.h"

#include "frame/comma_number.h"

#include <algorithm>

namespace {

std::string count_text(std::int64_t n) {
    return commaNumber(n);
}

// Zero gets no sign; a plus is added to gains alone.
std::string signed_text(std::int64_t n) {
    return (n > 0 ? "+" : "") + commaNumber(n);
}

// The table's own counts, as short as the panel needs them.
std::string counts_line(CareerTable table, const CareerStats& s) {
    // The meaning of each index depends on the table: video poker shows 1 to 9, the slot 0 to 5.
    auto count = [&](int c) { return count_text(s.counts[static_cast<std::size_t>(c)]); };
    switch (table) {
        case CareerTable::Blackjack:
            return "Blackjacks " + count(kCareerBlackjacks);
        case CareerTable::Baccarat:
            return "Naturals " + count(kCareerNaturals);
        case CareerTable::Roulette:
            return "Five numbers hit " + count(kCareerFiveNumberHits);
        case CareerTable::VideoPoker:
            return "RF " + count(9) + "  SF " + count(8) + "  4K " + count(7) + "  FH " + count(6) + "  FL " +
                   count(5) + "  ST " + count(4) + "  3K " + count(3) + "  2P " + count(2) + "  JB " + count(1);
        case CareerTable::Slot:
            return "Crown " + count(5) + "  Red 7 " + count(4) + "  Blue 7 " + count(3) + "  Bar " + count(2) +
                   "  Cherry " + count(1) + "  Orange " + count(0);
    }
    return "";
}

} // namespace

// The first four lines cover the whole career, the last one the time since the restart. Its net
// result is paid minus staked: 100 staked and 350 paid shows +250.
std::vector<std::string> career_panel_lines(CareerTable table, const CareerTableRecord& record) {
    const CareerStats& s = record.total;
    const CareerStats& r = record.sinceRestart;
    return {
        "Games " + count_text(s.games) + "   Won " + count_text(s.won) + "   Lost " + count_text(s.lost) + "   Push " +
            count_text(s.pushed),
        "Staked " + count_text(s.staked) + "   Paid " + count_text(s.paid),
        "Biggest win " + count_text(s.biggestWin) + "   Streak " + count_text(s.streak) + " (best " +
            count_text(s.longestStreak) + ")",
        counts_line(table, s),
        "Since restart: " + count_text(r.games) + (r.games == 1 ? " game, " : " games, ") +
            signed_text(r.paid - r.staked),
    };
}

std::vector<float> career_chart_bars(const CareerTableRecord& record, float height, float minHeight) {
    // A count outside 0 to kCareerChartGames is pulled into range before it is used to index the
    // chart.
    const int count = std::clamp(record.chartCount, 0, kCareerChartGames);
    const auto begin = record.chart.begin();
    // An empty range has no lowest or highest element to read below.
    if (count == 0)
        return {};
    const auto [low, high] = std::minmax_element(begin, begin + count);
    std::vector<float> bars;
    bars.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Equal balances would divide zero by zero, so each bar gets the middle height: (80 + 2) /
        // 2 = 41. A single game ends up here too.
        if (*high == *low) {
            bars.push_back((height + minHeight) / 2);
            continue;
        }
        // In doubles: balances near the top of 64 bits would overflow a difference of integers.
        const double share =
            (static_cast<double>(record.chart[static_cast<std::size_t>(i)]) - static_cast<double>(*low)) /
            (static_cast<double>(*high) - static_cast<double>(*low));
        // With height 80 and minHeight 2, balances of 100, 150 and 300 have shares 0, 0.25 and 1
        // and give bars of 2, 21.5 and 80.
        bars.push_back(minHeight + static_cast<float>(share) * (height - minHeight));
    }
    return bars;
}
