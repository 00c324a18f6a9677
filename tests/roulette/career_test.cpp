/*
 * Plays three roulette spins through the rules harness and checks that each one enters the career
 * totals as it settles. The totals are compared with hand-worked figures and with the real change
 * of the balance. Last, the record is read back from its save and must encode to the same bytes as
 * before.
 */
#include "roulette_harness.h"

#include "state/career.h"
#include "state/career_format.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Grade D, chip row 1: chips 500, 1000, ...
constexpr int k500 = 0;
constexpr int k1000 = 1;
constexpr int kFiveNumbers = 130;
constexpr int kRed = 143;
constexpr int kBlack = 144;
constexpr int kPocketOfZero = 0;
constexpr int kPocketOf5 = 10; // red

struct Spin {
    const char* name;
    std::vector<std::pair<int, int>> drops; // chip, spot
    int pocket;
};

// The five numbers hit with black lost (+2,500), red wins (+1,000), the five numbers miss (-500).
const std::vector<Spin> kSpins = {
    {"five numbers hit", {{k500, kFiveNumbers}, {k500, kBlack}}, kPocketOfZero},
    {"red", {{k1000, kRed}}, kPocketOf5},
    {"five numbers miss", {{k500, kFiveNumbers}}, kPocketOf5},
};

TEST(RouletteCareer, EachSpinIsRecordedAsItIsSettledAndSaved) {
    RouletteHarness h;
    h.open_table();
    const std::int64_t start = ex_lMyMoney;
    for (const Spin& spin : kSpins) {
        SCOPED_TRACE(spin.name);
        for (auto [chip, spot] : spin.drops)
            ASSERT_TRUE(h.drop(chip, spot));
        h.spin_to(spin.pocket);
        h.settle();
        ASSERT_EQ(h.g().gameState, RO_STATE_BETTING);
    }
    const CareerStats& s = career_table(CareerTable::Roulette).total;
    EXPECT_EQ(s.games, 3);
    EXPECT_EQ(s.won, 2);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.staked, 2500);
    // Returns include the stake: the five numbers give 500 x 7 = 3,500 and red gives 1,000 x 2 =
    // 2,000.
    EXPECT_EQ(s.paid, 5500);
    EXPECT_EQ(s.paid - s.staked, ex_lMyMoney - start);
    // Net of the whole board: 3,500 back less the 1,000 staked, lost black included.
    EXPECT_EQ(s.biggestWin, 2500);
    EXPECT_EQ(s.longestStreak, 2);
    EXPECT_EQ(s.streak, 0);
    EXPECT_EQ(s.counts[kCareerFiveNumberHits], 1);

    // Encoded before the reset, so the later match must come from the file.
    const std::vector<unsigned char> inMemory = encode_career(career_record());
    reset_career();
    ASSERT_TRUE(careerRead()) << "the record was saved";
    EXPECT_EQ(encode_career(career_record()), inMemory);
}

} // namespace
