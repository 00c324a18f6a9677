#pragma once

#include <array>
#include <cstdint>

// The player's record at each table: what was played, staked and paid, kept since the first launch and since
// the last out-of-chips restart, with the balance after each of the table's last games.

enum class CareerTable : int { Blackjack, Baccarat, Roulette, VideoPoker, Slot };
inline constexpr int kCareerTables = 5;

// Each table's own counters (CareerStats::counts):
//   blackjack   [0] blackjacks dealt to the user
//   baccarat    [0] coups the user bet on with a natural (a two-card 8 or 9) on either side
//   roulette    [0] spins the five-number spot won
//   video poker [class] main hands finishing in each pay class, 0 no win .. 9 royal flush
//   slot        [symbol] winning lines of each line symbol
inline constexpr int kCareerCounts = 10;
inline constexpr int kCareerBlackjacks = 0;
inline constexpr int kCareerNaturals = 0;
inline constexpr int kCareerFiveNumberHits = 0;
inline constexpr int kCareerChartGames = 100;

struct CareerStats {
    std::int64_t games = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t pushed = 0;
    std::int64_t staked = 0;     // chips that left the balance as dealt stakes
    std::int64_t paid = 0;       // chips credited back by settlements, stakes returned included
    std::int64_t biggestWin = 0; // the largest gain of one game: its payouts less its stakes
    std::int64_t streak = 0;     // games won in a row, up to the last game
    std::int64_t longestStreak = 0;
    std::array<std::int64_t, kCareerCounts> counts{};
};

// The game now being played at a table: stakes dealt and payouts credited so far.
struct CareerOpenGame {
    bool open = false;
    std::int64_t staked = 0;
    std::int64_t paid = 0;
};

struct CareerTableRecord {
    CareerStats total;
    CareerStats sinceRestart;
    CareerOpenGame game;
    std::int32_t chartCount = 0;                         // balances kept, at most kCareerChartGames
    std::array<std::int64_t, kCareerChartGames> chart{}; // the balance after each game, oldest first
};

struct CareerRecord {
    std::uint8_t coachOn = 0; // the coach's hints, off by default
    std::array<CareerTableRecord, kCareerTables> tables{};
};

// Updates of one record; every amount saturates at the top, never wraps.
void career_add_stake(CareerTableRecord& table, std::int64_t amount);
void career_add_payout(CareerTableRecord& table, std::int64_t amount);
void career_add_count(CareerTableRecord& table, int counter, std::int64_t n);
// Closes the open game (won, lost or pushed by what it paid against what it took) and charts `balance`. A table
// with no open game is left as it is; false then.
bool career_close_game(CareerTableRecord& table, std::int64_t balance);
// The out-of-chips restart: every table's record since the restart starts again from nothing.
void career_clear_since_restart(CareerRecord& record);

const char* career_table_key(CareerTable table);   // "blackjack", "baccarat", "roulette", "videopoker", "slot"
const char* career_table_title(CareerTable table); // "Blackjack", ... for the player
// The names of the table's own counters, empty for an unused one.
const char* career_count_name(CareerTable table, int counter);
