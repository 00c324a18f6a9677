/*
 * Keeps the arithmetic of the career record, with no file access and no state of its own. Stakes
 * and payouts go into three places side by side: the open game, the totals and the figures since
 * the restart. Closing the game compares its two sums, books the result in both sets of stats and
 * charts the balance.
 */
#include "state/career_record.h"

#include <algorithm>
#include <limits>

namespace {

std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // Two numbers can overflow only when they have the same sign, so the sign of b alone tells
    // which limit was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

void add(std::int64_t& value, std::int64_t amount) {
    value = saturating_add(value, amount);
}

void close_into(CareerStats& stats, std::int64_t gain) {
    add(stats.games, 1);
    if (gain > 0) {
        add(stats.won, 1);
        add(stats.streak, 1);
        stats.longestStreak = std::max(stats.longestStreak, stats.streak);
        stats.biggestWin = std::max(stats.biggestWin, gain);
    } else {
        // The conditional yields the field itself, so add changes either lost or pushed in place.
        add(gain < 0 ? stats.lost : stats.pushed, 1);
        stats.streak = 0; // a push ends a winning run as a loss does
    }
}

} // namespace

void career_add_stake(CareerTableRecord& table, std::int64_t amount) {
    if (amount <= 0)
        return;
    // Only a stake opens a game; payouts and counters leave the flag alone, and career_close_game
    // does nothing without it.
    table.game.open = true;
    add(table.game.staked, amount);
    add(table.total.staked, amount);
    add(table.sinceRestart.staked, amount);
}

void career_add_payout(CareerTableRecord& table, std::int64_t amount) {
    if (amount <= 0)
        return;
    add(table.game.paid, amount);
    add(table.total.paid, amount);
    add(table.sinceRestart.paid, amount);
}

void career_add_count(CareerTableRecord& table, int counter, std::int64_t n) {
    // The range check protects the array index below. Counts do not enter the open game, so they
    // have no effect on whether it is won.
    if (counter < 0 || counter >= kCareerCounts || n <= 0)
        return;
    add(table.total.counts[counter], n);
    add(table.sinceRestart.counts[counter], n);
}

bool career_close_game(CareerTableRecord& table, std::int64_t balance) {
    if (!table.game.open)
        return false;
    // Stakes of 300 and payouts of 450 give a gain of 150, a win; payouts of 300 give 0, a push.
    // The game's staked sum is never negative, so negating it cannot overflow. It must be worked
    // out before the game is reset below.
    const std::int64_t gain = saturating_add(table.game.paid, -table.game.staked);
    close_into(table.total, gain);
    close_into(table.sinceRestart, gain);
    table.game = {};
    if (table.chartCount == kCareerChartGames) {
        // A full chart moves the oldest balance to the end, where the new one overwrites it, so
        // the order stays oldest first.
        std::rotate(table.chart.begin(), table.chart.begin() + 1, table.chart.end());
        table.chart.back() = balance;
    } else {
        // The old count is the free slot: the first balance goes to index 0 and the count becomes
        // 1.
        table.chart[static_cast<std::size_t>(table.chartCount++)] = balance;
    }
    return true;
}

void career_clear_since_restart(CareerRecord& record) {
    for (CareerTableRecord& table : record.tables)
        table.sinceRestart = {};
}

const char* career_table_key(CareerTable table) {
    // Follows the order of CareerTable, whose value is the index; the titles below do the same.
    static const char* const keys[kCareerTables] = {"blackjack", "baccarat", "roulette", "videopoker", "slot"};
    return keys[static_cast<int>(table)];
}

const char* career_table_title(CareerTable table) {
    static const char* const titles[kCareerTables] = {"Blackjack", "Baccarat", "Roulette", "Video Poker", "Slot"};
    return titles[static_cast<int>(table)];
}

const char* career_count_name(CareerTable table, int counter) {
    static const char* const videoPoker[kCareerCounts] = {"noWin",         "jacksOrBetter", "twoPair",   "threeOfAKind",
                                                          "straight",      "flush",         "fullHouse", "fourOfAKind",
                                                          "straightFlush", "royalFlush"};
    // Six names for ten slots: the other four are null pointers, which is why the slot case tests
    // the entry before returning it. The video poker list is full and needs no such test.
    static const char* const slot[kCareerCounts] = {"orange", "cherry", "bar", "blueSeven", "redSeven", "crown"};
    if (counter < 0 || counter >= kCareerCounts)
        return "";
    switch (table) {
        case CareerTable::Blackjack:
            return counter == 0 ? "blackjacks" : "";
        case CareerTable::Baccarat:
            return counter == 0 ? "naturals" : "";
        case CareerTable::Roulette:
            return counter == 0 ? "fiveNumberHits" : "";
        case CareerTable::VideoPoker:
            return videoPoker[counter];
        case CareerTable::Slot:
            return slot[counter] ? slot[counter] : "";
    }
    return "";
}
