/*
 * Checks the bonus prize draw in two ways. bonus_prize_from gets explicit grade, sector and chip
 * numbers, so its results can be compared with fixed tables, while draw_bonus_prize runs under a
 * game clock the test supplies, since that clock seeds its random numbers. The clock outlives a
 * single call, so each test that replaces it also passes an empty one to set_game_clock
 * afterwards.
 */
#include "bonus/bonus_prize.h"

#include "state/game_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

struct Bounds {
    // Starting from the largest value lets the first prize replace it; highest can start at 0
    // because prizes are positive.
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    std::int32_t highest = 0;
};

// Every prize a grade can win: all eight sectors times the four chips it draws from.
Bounds prizeBounds(int grade) {
    Bounds b;
    for (int sectorDraw = 0; sectorDraw < 8; ++sectorDraw) {
        for (int chipDraw = 0; chipDraw < 4; ++chipDraw) {
            const std::int32_t prize = bonus_prize_from(grade, sectorDraw, chipDraw).prize;
            b.lowest = std::min(b.lowest, prize);
            b.highest = std::max(b.highest, prize);
        }
    }
    return b;
}

TEST(BonusPrize, HigherGradesDrawFromHigherChips) {
    struct Case {
        int grade;
        std::int32_t lowest;  // smallest chip x2
        std::int32_t highest; // largest chip x10
    } cases[] = {
        {0, 500 * 2, 10000 * 10},    {1, 1000 * 2, 50000 * 10},    {2, 5000 * 2, 100000 * 10},
        {3, 10000 * 2, 500000 * 10}, {4, 50000 * 2, 1000000 * 10}, {5, 100000 * 2, 5000000 * 10},
    };
    for (const Case& c : cases) {
        const Bounds b = prizeBounds(c.grade);
        EXPECT_EQ(b.lowest, c.lowest) << "grade " << c.grade;
        EXPECT_EQ(b.highest, c.highest) << "grade " << c.grade;
    }
}

TEST(BonusPrize, DrawsFromTheClockAlwaysStayWithinTheGradesBounds) {
    for (std::time_t t = 1798000000; t < 1798000400; ++t) {
        // t is captured by value, so both clock functions hold the second of this pass.
        set_game_clock({[t] { return t; }, [t] { return timeval{t, 0}; }});
        const BonusPrize low = draw_bonus_prize(0);
        EXPECT_LE(low.prize, 100000);
        EXPECT_GE(low.chipIndex, 0);
        EXPECT_LE(low.chipIndex, 3);
        const BonusPrize high = draw_bonus_prize(5);
        EXPECT_GE(high.prize, 200000);
        EXPECT_LE(high.chipIndex, 8);
    }
    set_game_clock({});
}

TEST(BonusPrize, SectorTwoIsTheOnlyTimesTen) {
    // Multipliers by sector. Grade 0 with chip draw 0 is the 500 chip, so each prize is 500 times
    // the entry, such as 5000 for sector 2.
    const std::int32_t expected[8] = {2, 5, 10, 3, 2, 5, 2, 3};
    for (int sector = 0; sector < 8; ++sector) {
        const BonusPrize p = bonus_prize_from(0, sector, 0);
        EXPECT_EQ(p.sector, sector);
        EXPECT_EQ(p.prize, 500 * expected[sector]) << "sector " << sector;
        EXPECT_EQ(p.targetAngle, sector * 45 + 22);
    }
    EXPECT_EQ(bonus_multiplier_picture(2), "bonusgame/Multiple10.webp");
    for (int sector : {0, 4, 6})
        EXPECT_EQ(bonus_multiplier_picture(sector), "bonusgame/Multiple2.webp");
}

TEST(BonusPrize, ReseedsFromTheClockAndDrawsTheSectorBeforeTheChip) {
    // glibc after srand(1): 1804289383 (sector 7, x3), then 846930886 (chip offset 2).
    set_game_clock({[] { return std::time_t{1}; }, [] { return timeval{1, 0}; }});
    // Leaves rand in some other state, so the expected values come out only if the draw seeds it
    // again.
    std::srand(99);
    std::rand();
    const BonusPrize p = draw_bonus_prize(1);
    set_game_clock({});
    EXPECT_EQ(p.sector, 7);
    EXPECT_EQ(p.targetAngle, 337);
    // Grade 1 starts at chip index 1 and the offset 2 gives 3, the 10000 chip.
    EXPECT_EQ(p.chipIndex, 3);
    EXPECT_EQ(p.prize, 10000 * 3);
}

TEST(BonusPrize, GradeOutOfRangeCountsAsTheNearestGrade) {
    // Grade 9 counts as 5, whose four chips are indexes 5 to 8.
    EXPECT_EQ(bonus_prize_from(9, 0, 3).chipIndex, 8);
    EXPECT_EQ(bonus_prize_from(-4, 0, 0).chipIndex, 0);
    // Sector draws wrap rather than clamp: -3 + 8 = 5.
    EXPECT_EQ(bonus_prize_from(0, -3, -1).sector, 5);
}

TEST(BonusPrize, LabelIsThePlainNumber) {
    EXPECT_EQ(bonus_prize_label(2000000), "2000000");
    EXPECT_EQ(bonus_prize_label(1000), "1000");
    EXPECT_EQ(bonus_chip_picture(0), "bonusgame/ChipNum500.webp");
    EXPECT_EQ(bonus_chip_picture(8), "bonusgame/ChipNum5000000.webp");
}

} // namespace
