#pragma once

#include <cstdint>

// The win display above the balance after a win, run by a 0.05 s timer: the small chip pile and the
// "+ amount" label stand still for about a second, rise and fade, vanish with the chip sound, and then the
// balance counts up in steps of a tenth of the win.

enum class MoneyTimerPhase {
    Still,  // ticks 1-19
    Rise,   // ticks 20-28
    Vanish, // tick 29: pile and label hidden, "snd/chip_add.ogg"
    Count,  // tick 30 on: the shown balance counts up
};

struct MoneyTimerLook {
    MoneyTimerPhase phase;
    float rise = 0;         // points above the start (pile; the label lies one point lower)
    bool firstFrame = true; // which of the two pile pictures shows during the rise
    std::uint8_t pileOpacity = 255;
    std::uint8_t labelOpacity = 255;
};

// What the display looks like at animation tick t (the tick count after incrementing, 1 on the first tick).
MoneyTimerLook moneyTimerLook(int tick);

// The count-up step the caller sets for a win: a tenth of it. Wins above two billion count up in steps
// above 32 bits, so the step is as wide as the balance.
inline std::int64_t moneyCountStep(std::int64_t win) {
    return win / 10;
}

struct MoneyCountResult {
    std::int64_t counted; // the new value of the counter (ex_lTmpMyMoney)
    std::int64_t shown;   // what the balance label shows
    bool finished;        // the counter reached the balance: the timer stops
};

// One counting tick. A step below 1 would never reach the balance; it finishes at once instead. Near the top
// of the balance range the counter stops at the balance instead of wrapping.
MoneyCountResult moneyCountTick(std::int64_t counted, std::int64_t step, std::int64_t balance);
