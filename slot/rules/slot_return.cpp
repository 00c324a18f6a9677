/*
 * Computes the machine's return by enumeration instead of sampling. Each combination of stops is
 * read and priced as a real spin is, then added to the totals and to the figures of the symbols
 * that won.
 */
#include "slot/rules/slot_return.h"

#include "slot/rules/slot_reels.h"

SlotExactReturn slot_exact_return(int lines, const std::int64_t (&lineBets)[kLineCount]) {
    SlotExactReturn r;
    r.lines = lines;
    std::int64_t stakePerSpin = 0;
    for (int line = 0; line < kLineCount; ++line) {
        // Zeroed above the active lines, so the stake sum and the payouts cover the same lines.
        r.lineBets[line] = line < lines ? lineBets[line] : 0;
        stakePerSpin += r.lineBets[line];
    }
    for (int a = 0; a < kStripLength; ++a) {
        for (int b = 0; b < kStripLength; ++b) {
            for (int c = 0; c < kStripLength; ++c) {
                const SlotStops stops{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b),
                                      static_cast<std::int8_t>(c)};
                const LineResults results = line_results(stops, lines);
                const std::int64_t paid = line_payout(results, r.lineBets);
                ++r.spins;
                r.staked += stakePerSpin;
                r.returned += paid;
                if (paid > 0)
                    ++r.winningSpins;
                // Stops 0, 5, 9 line up symbol 1 on both diagonals: with five lines that adds 2 to
                // lineWins but only 1 to spinsHit.
                bool hit[kSymbolCount] = {};
                for (int line = 0; line < kLineCount; ++line) {
                    const int symbol = results[line];
                    if (symbol == 0)
                        continue;
                    SlotSymbolFigures& s = r.symbols[symbol - 1];
                    // Symbol 6 sits 1, 2 and 1 times on the three reels, so each active line
                    // counts 1 x 2 x 1 = 2 wins of it.
                    ++s.lineWins;
                    s.returned += r.lineBets[line] * symbol_multiplier(symbol);
                    hit[symbol - 1] = true;
                }
                for (int s = 0; s < kSymbolCount; ++s)
                    if (hit[s])
                        ++r.symbols[s].spinsHit;
            }
        }
    }
    return r;
}

SlotExactReturn slot_exact_return(int lines, std::int64_t bet) {
    std::int64_t bets[kLineCount] = {};
    for (std::int64_t& b : bets)
        b = bet;
    return slot_exact_return(lines, bets);
}
