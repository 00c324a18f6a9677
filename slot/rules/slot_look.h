#pragma once

#include "slot/rules/slot_constants.h"

#include <cstdint>

// What the machine shows, as the rules decide it. The scene mirrors it every frame; the tests read it.

// Every machine button is a live button with a grey copy at the same place.
enum class SlotButtonMode : std::int8_t {
    Hidden, // neither shown (the auto switch's other face)
    Grey,   // the grey copy shown: the action is not possible now
    Live,   // the live button shown and pressable
};

struct SlotLook {
    SlotButtonMode buttons[kSlotButtonCount] = {};
    // Per line: its four markers lit (staked), and doubled (its bet above the bet unit).
    bool markerLit[kLineCount] = {};
    bool markerDoubled[kLineCount] = {};
    // Per line: its win-line picture across the reels.
    bool winLine[kLineCount] = {};
    // The six pay-table highlights; picture n (index n - 1) lights the entry of symbol 7 - n.
    bool highlight[kSymbolCount] = {true, true, true, true, true, true};
    std::int8_t light = 0;     // which of the two lights shows
    std::int64_t totalBet = 0; // the total-bet display
    bool spinPulse = false;    // the Spin button beats
    bool menuEnabled = false;  // the top bar's menu, as the machine last set it
};

// The highlight index of a symbol id 1..6.
inline int highlight_index(int symbol) {
    return kSymbolCount - symbol;
}
