/*
 * Checks the chip thresholds for entering a table, both as a number and as the yes or no answer
 * for a balance. The card tables and roulette ask for 100 chips and the machines for 1000.
 */
#include "lobby/select_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectEntry, FiveHundredChipsOpenTheCardTablesAndRouletteButNotTheMachines) {
    struct Case {
        int table;
        bool opens;
    } cases[] = {
        {kSelectBlackjack, true},   {kSelectBaccarat, true},     {kSelectRoulette, true},
        {kSelectVideoPoker, false}, {kSelectSlotMachine, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(select_can_enter(c.table, 500), c.opens) << "table " << c.table;
}

TEST(SelectEntry, ThresholdsAreTheFirstAndThirdChip) {
    struct Case {
        int table;
        std::int64_t threshold;
    } cases[] = {
        {kSelectBlackjack, 100},   {kSelectBaccarat, 100},     {kSelectRoulette, 100},
        {kSelectVideoPoker, 1000}, {kSelectSlotMachine, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(select_entry_threshold(c.table), c.threshold);
        // The threshold itself is enough and one chip less is not: 1000 opens video poker, 999
        // does not.
        EXPECT_TRUE(select_can_enter(c.table, c.threshold));
        EXPECT_FALSE(select_can_enter(c.table, c.threshold - 1));
    }
}

} // namespace
