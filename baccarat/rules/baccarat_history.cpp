/*
 * Places each result on the board; after a write, count is last + 1, so the next free cell follows
 * the latest result.
 */
#include "baccarat/rules/baccarat_history.h"

#include "baccarat/rules/baccarat_constants.h"

#include <cstring>

void BaccaratHistory::clear() {
    std::memset(cell, 0, sizeof cell);
    count = 0;
    last = 0;
}

void BaccaratHistory::write(std::int8_t winner) {
    if (count == 0) {
        cell[0] = winner;
        last = 0;
        count = 1;
        return;
    }
    int target = count;
    // With count at 5, a new winner moves to 5 + 3 = 8; at 8 it is already at the top.
    if (winner != cell[last] && target % kHistoryRows != 0)
        target += kHistoryRows - target % kHistoryRows; // the top of the next column
    if (target < kHistoryCells) {
        cell[target] = winner;
        last = static_cast<std::int8_t>(target);
        count = static_cast<std::int8_t>(target + 1);
        return;
    }
    // Drops the oldest column; the result goes to cell 84, and 85 to 87 are emptied.
    std::memmove(cell, cell + kHistoryRows, kHistoryCells - kHistoryRows);
    cell[kHistoryCells - kHistoryRows] = winner;
    std::memset(cell + kHistoryCells - kHistoryRows + 1, 0, kHistoryRows - 1);
    last = kHistoryCells - kHistoryRows;
    count = kHistoryCells - kHistoryRows + 1;
}
