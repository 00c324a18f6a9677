#pragma once

#include "slot/rules/slot_constants.h"

#include <array>
#include <cstdint>

// The reel strips, the window a set of stops shows, the five pay lines and the pay table. Plain functions
// of the stops: the game's settlement, the tests and the simulator read the lines through them.

// Symbol ids at strip positions 0..16 of each reel.
extern const std::int8_t kReelStrips[kReelCount][kStripLength];
// Multiplier of three of a kind on a line, by symbol id - 1 (orange, cherry, bar, blue seven, red seven, crown).
extern const std::int8_t kSymbolMultipliers[kSymbolCount];
// The row each reel shows on line 1..5 (index line - 1).
extern const std::int8_t kLineRows[kLineCount][kReelCount];

using SlotStops = std::array<std::int8_t, kReelCount>;
// window[row][reel]: with stop s a reel shows strip positions s, s + 1, s + 2 (mod 17), top to bottom.
using SlotWindow = std::array<std::array<std::int8_t, kReelCount>, kRowCount>;
using LineResults = std::array<std::int8_t, kLineCount>;

SlotWindow slot_window(const SlotStops& stops);
// The three symbols of line 1..5 (index line - 1), reel by reel.
std::array<std::int8_t, kReelCount> line_symbols(const SlotWindow& window, int lineIndex);
// Per line: the symbol lined up three times when the line is active (its number at most `lines`), else 0.
LineResults line_results(const SlotStops& stops, int lines);
// The multiplier of three of symbol id 1..6; 0 for anything else.
int symbol_multiplier(int symbol);
// What the winning lines pay: line bet x multiplier of its symbol, summed, in 64 bits.
std::int64_t line_payout(const LineResults& results, const std::int64_t (&lineBets)[kLineCount]);
// The stops a spin draws: rand() % 17 for reels 1, 2 and 3, in this order (the caller seeds the generator).
SlotStops draw_stops();
