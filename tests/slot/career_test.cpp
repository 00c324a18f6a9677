/*
 * Plays spins through the slot harness and checks the career record they leave, both in memory and
 * after reset_career() and careerRead() bring it back from the save. Payouts are recorded in full
 * with the stakes kept apart, while the biggest win is net of its stake.
 */
#include "slot_harness.h"

#include "state/career.h"
#include "state/career_format.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Spin {
    const char* name;
    int linesAdded; // Bet+ presses before the spin; the lines of the last spin stay staked
    std::array<int, 3> stops;
};

// Grade 0, chip row 0: 1,000 a line. Crowns on line 1 (+29,000), red sevens on line 5 of five (+5,000), no
// line on five (-5,000).
const std::vector<Spin> kSpins = {
    {"crowns", 1, {0, 0, 0}},
    {"red sevens", 4, {9, 14, 6}},
    {"nothing", 0, {0, 0, 2}},
};

TEST(SlotCareer, EachSpinIsRecordedAsItIsSettledAndSaved) {
    SlotHarness h{100000, 0, 0};
    h.open_table();
    const std::int64_t start = ex_lMyMoney;
    for (const Spin& spin : kSpins) {
        SCOPED_TRACE(spin.name);
        h.stake_lines(spin.linesAdded);
        h.arrange_stops(spin.stops[0], spin.stops[1], spin.stops[2]);
        h.spin_and_settle();
        ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_BETTING; }, 100));
    }
    const CareerStats& s = career_table(CareerTable::Slot).total;
    EXPECT_EQ(s.games, 3);
    EXPECT_EQ(s.won, 2);
    EXPECT_EQ(s.lost, 1);
    // One line, then five, then the same five again: 1,000 + 5,000 + 5,000. Paid is 30,000 for the
    // crowns plus 10,000 for the red sevens, stakes included.
    EXPECT_EQ(s.staked, 11000);
    EXPECT_EQ(s.paid, 40000);
    EXPECT_EQ(s.paid - s.staked, saved_balance() - start) << "the next spin's lines are staked but not spun";
    EXPECT_EQ(s.biggestWin, 29000);
    EXPECT_EQ(s.longestStreak, 2);
    // Winning lines are counted per symbol, indexed from SYMBOL_ORANGE; the losing spin adds
    // nothing.
    std::array<std::int64_t, kCareerCounts> lines{};
    lines[SYMBOL_CROWN - SYMBOL_ORANGE] = 1;
    lines[SYMBOL_RED_SEVEN - SYMBOL_ORANGE] = 1;
    EXPECT_EQ(s.counts, lines);

    // Encoded before the reset, so that the record read back is compared with what play left in
    // memory.
    const std::vector<unsigned char> inMemory = encode_career(career_record());
    reset_career();
    ASSERT_TRUE(careerRead()) << "the record was saved";
    EXPECT_EQ(encode_career(career_record()), inMemory);
}

TEST(SlotCareer, LeavingWhileTheReelsTurnRecordsTheSpinAndItsPayoutOnce) {
    SlotHarness h;
    h.open_table();
    h.view.reelTicks = 20;
    h.stake_lines(1); // 5,000 on line 1
    h.arrange_stops(0, 0, 0);
    h.press(SLOT_BTN_SPIN);
    ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_RUNNING; }, 20));
    h.view.openPopup(kSlotPopupLeaveTable, true);
    h.answer(kSlotPopupYes);
    // Runs well past the 20 reel ticks, so a spin still going after the table was left would
    // settle and be counted a second time.
    h.tick(60);
    const CareerStats& s = career_table(CareerTable::Slot).total;
    EXPECT_EQ(s.games, 1);
    EXPECT_EQ(s.won, 1);
    EXPECT_EQ(s.staked, 5000);
    EXPECT_EQ(s.paid, 150000);
    EXPECT_EQ(s.counts[SYMBOL_CROWN - SYMBOL_ORANGE], 1);
    reset_career();
    ASSERT_TRUE(careerRead());
    EXPECT_EQ(career_table(CareerTable::Slot).total.paid, 150000) << "saved";
}

} // namespace
