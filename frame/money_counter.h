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

// The count-up step the caller sets for a win: a tenth of it.
inline int moneyCountStep(long long win) {
    return static_cast<int>(win / 10);
}

struct MoneyCountResult {
    long long counted; // the new value of the counter (ex_lTmpMyMoney)
    long long shown;   // what the balance label shows
    bool finished;     // the counter reached the balance: the timer stops
};

// One counting tick. A step below 1 would never reach the balance; it finishes at once instead.
MoneyCountResult moneyCountTick(long long counted, int step, long long balance);
