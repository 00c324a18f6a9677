#pragma once

#include <cstdint>

// The board of past results: 88 cells (0 empty, 1 Player, 2 Banker, 3 Tie) in 22 columns of 4. A streak goes
// on down its column and into the next; a change of winner starts a new column; with the board full it scrolls
// one column to the left.
struct BaccaratHistory {
    std::int8_t cell[88] = {};
    std::int8_t count = 0; // the next free cell
    std::int8_t last = 0;  // where the latest result went

    void clear();
    void write(std::int8_t winner); // win_history_write
};
