/*
 * Looks up a table's entry threshold; a tag other than the two machines, even an unknown one, uses
 * the first chip.
 */
#include "lobby/select_rules.h"

#include "state/grades.h"

std::int64_t select_entry_threshold(int table) {
    const bool machine = table == kSelectVideoPoker || table == kSelectSlotMachine;
    return ex_nChipInfo[machine ? 2 : 0];
}

bool select_can_enter(int table, std::int64_t balance) {
    return balance >= select_entry_threshold(table);
}
