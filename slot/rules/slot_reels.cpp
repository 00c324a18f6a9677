/*
 * Turns reel stops into winning lines and chips. The stops select a window from the strips, the
 * line table picks three symbols out of it, and three equal symbols become a line result that the
 * multipliers price. Only draw_stops touches shared state, the generator behind std::rand.
 */
#include "slot/rules/slot_reels.h"

#include <cstdlib>

// Entries stay within 1..6: a 0 lined up three times would read as no win.
const std::int8_t kReelStrips[kReelCount][kStripLength] = {
    {1, 6, 1, 4, 2, 3, 1, 4, 2, 3, 2, 5, 1, 2, 3, 2, 5},
    {5, 6, 2, 3, 2, 4, 1, 2, 6, 3, 1, 2, 4, 1, 3, 5, 1},
    {2, 6, 1, 4, 2, 1, 5, 2, 3, 1, 4, 1, 3, 5, 2, 1, 3},
};

const std::int8_t kSymbolMultipliers[kSymbolCount] = {5, 5, 7, 10, 10, 30};

const std::int8_t kLineRows[kLineCount][kReelCount] = {
    {ROW_MIDDLE, ROW_MIDDLE, ROW_MIDDLE}, {ROW_TOP, ROW_TOP, ROW_TOP},       {ROW_BOTTOM, ROW_BOTTOM, ROW_BOTTOM},
    {ROW_TOP, ROW_MIDDLE, ROW_BOTTOM},    {ROW_BOTTOM, ROW_MIDDLE, ROW_TOP},
};

SlotWindow slot_window(const SlotStops& stops) {
    SlotWindow window{};
    for (int reel = 0; reel < kReelCount; ++reel) {
        // A stop out of range is read modulo the strip, so no index leaves it.
        const int stop = ((stops[reel] % kStripLength) + kStripLength) % kStripLength;
        // Rows wrap past the strip's end: stop 16 on the first reel shows positions 16, 0 and 1,
        // which hold symbols 5, 1 and 6.
        for (int row = 0; row < kRowCount; ++row)
            window[row][reel] = kReelStrips[reel][(stop + row) % kStripLength];
    }
    return window;
}

std::array<std::int8_t, kReelCount> line_symbols(const SlotWindow& window, int lineIndex) {
    std::array<std::int8_t, kReelCount> symbols{};
    for (int reel = 0; reel < kReelCount; ++reel)
        symbols[reel] = window[kLineRows[lineIndex][reel]][reel];
    return symbols;
}

// With stops 1, 1, 1 the top row reads 6, 6, 6, so index 1 gets 6, provided lines is at least 2.
LineResults line_results(const SlotStops& stops, int lines) {
    const SlotWindow window = slot_window(stops);
    LineResults results{};
    for (int line = 0; line < kLineCount && line < lines; ++line) {
        const auto s = line_symbols(window, line);
        if (s[0] == s[1] && s[1] == s[2])
            results[line] = s[0];
    }
    return results;
}

int symbol_multiplier(int symbol) {
    return symbol >= 1 && symbol <= kSymbolCount ? kSymbolMultipliers[symbol - 1] : 0;
}

// An inactive line has result 0 and so multiplier 0, which keeps a bet left in lineBets from
// paying.
std::int64_t line_payout(const LineResults& results, const std::int64_t (&lineBets)[kLineCount]) {
    std::int64_t total = 0;
    for (int line = 0; line < kLineCount; ++line)
        total += lineBets[line] * symbol_multiplier(results[line]);
    return total;
}

SlotStops draw_stops() {
    SlotStops stops{};
    for (int reel = 0; reel < kReelCount; ++reel)
        stops[reel] = static_cast<std::int8_t>(std::rand() % kStripLength);
    return stops;
}
