#pragma once

#include <cstdint>

// The game select screen's buttons, by tag.
enum SelectButton : int {
    kSelectBlackjack = 0,
    kSelectBaccarat = 1,
    kSelectVideoPoker = 2,
    kSelectRoulette = 3,
    kSelectSlotMachine = 4,
    kSelectShop = 7,
};

// The smallest balance with which a table can be entered: the first chip of the chip table (100) at the
// card tables and roulette, the third (1000) at video poker and the slot machine.
std::int64_t select_entry_threshold(int table);
bool select_can_enter(int table, std::int64_t balance);
