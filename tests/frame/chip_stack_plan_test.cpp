/*
 * Checks how an amount is broken into a pile of small chip pictures. planChipStack() returns the
 * chips from the bottom up, stackChipFrameName() turns each denomination into a picture name, and
 * stackChildX() and stackChildY() place the chips above the base. Amounts too small for a chip,
 * zero and negative amounts give an empty pile.
 */
#include "frame/chip_stack_plan.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct StackCase {
    long long amount;
    std::vector<std::string> frames; // bottom chip first
};

void PrintTo(const StackCase& c, std::ostream* os) {
    *os << c.amount;
}

class ChipStackPlan : public testing::TestWithParam<StackCase> {};

TEST_P(ChipStackPlan, LaysTheLargestChipsAtTheBottomOneChipPerPicture) {
    const std::vector<StackChip> chips = planChipStack(GetParam().amount);
    std::vector<std::string> frames;
    for (const StackChip& chip : chips)
        frames.push_back(stackChipFrameName(chip.denomination));
    EXPECT_EQ(frames, GetParam().frames);
    for (std::size_t i = 0; i < chips.size(); ++i) {
        // The height counts chips, not points: the bottom chip has 0 and each chip above it one
        // more.
        EXPECT_EQ(chips[i].height, static_cast<int>(i));
        // The test for i == 0 must come first, as the bottom chip has no neighbour below to
        // compare with.
        const bool firstOfItsKind = i == 0 || chips[i - 1].denomination != chips[i].denomination;
        EXPECT_EQ(chips[i].newDenomination, firstOfItsKind) << "chip " << i;
    }
}

// 1234500 takes one 1M, two 100K, three 10K, four 1K and one 500, eleven chips in all. No 500K
// chip appears because only 234500 is left after the million.
INSTANTIATE_TEST_SUITE_P(Amounts, ChipStackPlan,
                         testing::Values(StackCase{100, {"Small100.webp"}},
                                         StackCase{2500, {"Small1K.webp", "Small1K.webp", "Small500.webp"}},
                                         StackCase{1500000, {"Small1M.webp", "Small500K.webp"}},
                                         StackCase{1234500,
                                                   {"Small1M.webp", "Small100K.webp", "Small100K.webp", "Small10K.webp",
                                                    "Small10K.webp", "Small10K.webp", "Small1K.webp", "Small1K.webp",
                                                    "Small1K.webp", "Small1K.webp", "Small500.webp"}},
                                         StackCase{2000000010, {"Small1B.webp", "Small1B.webp", "Small10.webp"}},
                                         StackCase{65,
                                                   {"Small50.webp", "Small10.webp"}}, // the 5 left over is not shown
                                         StackCase{5, {}}, StackCase{0, {}}, StackCase{-500, {}}),
                         [](const testing::TestParamInfo<StackCase>& info) {
                             // Test names may not contain a minus sign, so -500 becomes
                             // "Minus500Chips".
                             const long long a = info.param.amount;
                             return (a < 0 ? "Minus" + std::to_string(-a) : std::to_string(a)) + "Chips";
                         });

TEST(ChipStackPlan, ChildrenStandFivePointsApartAboveTheBaseCentre) {
    // 2500: the two children lie at heights 21 and 26 inside the 29 x 32 base.
    const std::vector<StackChip> chips = planChipStack(2500);
    // A fatal check, because the lines below index chips 1 and 2.
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_FLOAT_EQ(stackChildX(), kStackChipWidth / 2);
    // Half the base height of 32 is 16, and each step adds 5: height 1 gives 21 and height 2 gives
    // 26.
    EXPECT_FLOAT_EQ(stackChildY(chips[1].height), 21);
    EXPECT_FLOAT_EQ(stackChildY(chips[2].height), 26);
}

TEST(ChipStackPlan, AHugeAmountStopsAtTheChipLimitInsteadOfMakingBillionsOfPictures) {
    // Without the limit this amount would take 5000 chips of 1B. The last chip is still a 1B one,
    // so the pile is cut off before smaller denominations are reached.
    const std::vector<StackChip> chips = planChipStack(5000000000000LL);
    EXPECT_EQ(static_cast<int>(chips.size()), kMaxStackChips);
    EXPECT_EQ(stackChipFrameName(chips.back().denomination), "Small1B.webp");
}

} // namespace
