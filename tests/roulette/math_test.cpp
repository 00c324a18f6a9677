/*
 * Checks the payback figures of the betting spots one by one, then the same figures grouped by
 * kind of bet.
 */
#include "roulette/rules/roulette_math.h"

#include <gtest/gtest.h>

namespace {

// Every spot pays back 36 units over the 38 pockets (2/38 to the house, 5.263%), except the five-number spot,
// which pays back 35 (3/38, 7.895%).
TEST(RouletteMath, EverySpotKeepsTwoOfThirtyEightAndTheFiveNumbersThree) {
    for (int spot = 0; spot < kSpotCount; ++spot) {
        const SpotReturn r = spot_return(spot);
        const std::int64_t kept = 38 - r.returned;
        EXPECT_EQ(kept, spot == 130 ? 3 : 2) << "spot " << spot;
        // The multiplier leaves out the stake, which also comes back, hence the + 1: five winning
        // pockets at 6 to 1 return 5 * 7 = 35.
        EXPECT_EQ(r.winningPockets * (r.multiplier + 1), r.returned) << "spot " << spot;
    }
    EXPECT_NEAR(spot_return(2).houseEdge(), 0.05263, 1e-5);
    EXPECT_NEAR(spot_return(130).houseEdge(), 0.07895, 1e-5);
}

TEST(RouletteMath, KindRowsCoverTheBoardWithOneFigureEach) {
    int spots = 0;
    // The spot counts must add up to the whole board, so a kind left out shows up here.
    for (const KindReturn& k : kind_returns()) {
        EXPECT_TRUE(k.uniform) << k.name;
        EXPECT_EQ(k.returned, k.name == std::string("five numbers") ? 35 : 36) << k.name;
        spots += k.spots;
    }
    EXPECT_EQ(spots, kSpotCount);
}

} // namespace
