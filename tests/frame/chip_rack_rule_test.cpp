/*
 * Checks the rack's rules as plain functions, without a scene or layer. One group feeds a balance
 * and a selection to rackLook() and compares the grey flags and the resulting selection. The other
 * asks rackChipAt() which chip lies under a point, with -1 for none.
 */
#include "frame/chip_rack_rule.h"

#include <gtest/gtest.h>

namespace {

// Grade 0, chip row 1.
constexpr std::array<long long, kRackChips> kRow{500, 1000, 5000, 10000, 50000};

// A balance of 4999 with chip 2 selected is one short of 5000, so chips 2 to 4 are grey and the
// selection becomes 1.
struct RackCase {
    long long balance;
    int selected;
    std::array<bool, kRackChips> grey;
    int selectedAfter;
};

void PrintTo(const RackCase& c, std::ostream* os) {
    *os << c.balance << " chips, chip " << c.selected;
}

class ChipRackRule : public testing::TestWithParam<RackCase> {};

TEST_P(ChipRackRule, GreysUnaffordableChipsAndSlidesTheSelectionDown) {
    const RackLook look = rackLook(kRow, GetParam().balance, GetParam().selected);
    EXPECT_EQ(look.grey, GetParam().grey);
    EXPECT_EQ(look.selected, GetParam().selectedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, ChipRackRule,
    testing::Values(RackCase{3000, 4, {false, false, true, true, true}, 1},
                    RackCase{3000, 0, {false, false, true, true, true}, 0},  // never raised
                    RackCase{5000, 4, {false, false, false, true, true}, 2}, // exactly the chip's value pays it
                    RackCase{4999, 2, {false, false, true, true, true}, 1},
                    RackCase{1000000, 3, {false, false, false, false, false}, 3},
                    RackCase{50, 2, {true, true, true, true, true}, 2}, // nothing affordable: selection kept
                    RackCase{499, 0, {true, true, true, true, true}, 0}),
    [](const testing::TestParamInfo<RackCase>& info) {
        // The name needs both numbers: balance 3000 occurs twice, and test names within a suite
        // must be unique.
        return "Balance" + std::to_string(info.param.balance) + "Selected" + std::to_string(info.param.selected);
    });

TEST(RackChipAt, PicksTheChipWithinItsTouchBox) {
    // With the centre at 240, chip 0 is centred at x 60 and y 112. Its box spans x 32 to 88 and y
    // 82 to 142, edges included, so 31.9 and 142.1 miss.
    struct Case {
        float x;
        float y;
        int chip;
    } cases[] = {
        {60, 112, 0},  {32, 82, 0},   {88, 142, 0},  {31.9f, 112, -1}, {60, 142.1f, -1},
        {240, 112, 2}, {420, 100, 4}, {448, 112, 4}, {449, 112, -1},   {105, 112, -1}, // between chips 0 and 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(rackChipAt(240, 0, c.x, c.y), c.chip) << c.x << ", " << c.y;
    EXPECT_EQ(rackChipAt(240, 50, 60, 162), 0) << "the box follows the bottom edge";
}

} // namespace
