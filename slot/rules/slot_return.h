#pragma once

#include "slot/rules/slot_constants.h"

#include <cstdint>

// The machine's exact figures: every one of the 17 x 17 x 17 stops drawn once, read through the game's own
// line reading and payout, for a given set of staked lines and line bets.
struct SlotSymbolFigures {
    std::int64_t lineWins = 0; // winning lines of this symbol over all stops
    std::int64_t spinsHit = 0; // stops on which this symbol pays on at least one line
    std::int64_t returned = 0; // chips it pays over all stops
};

struct SlotExactReturn {
    int lines = 0;
    std::int64_t lineBets[kLineCount] = {};
    std::int64_t spins = 0;        // 4,913
    std::int64_t staked = 0;       // the stakes of every spin, summed
    std::int64_t returned = 0;     // the payouts of every spin, summed
    std::int64_t winningSpins = 0; // spins that pay anything
    SlotSymbolFigures symbols[kSymbolCount];

    double returnRate() const { return staked > 0 ? static_cast<double>(returned) / static_cast<double>(staked) : 0; }
    double hitRate() const { return spins > 0 ? static_cast<double>(winningSpins) / static_cast<double>(spins) : 0; }
};

// Lines 1..lines staked at lineBets (the bets of lines above `lines` are ignored).
SlotExactReturn slot_exact_return(int lines, const std::int64_t (&lineBets)[kLineCount]);
// Lines 1..lines all at `bet` each.
SlotExactReturn slot_exact_return(int lines, std::int64_t bet);
