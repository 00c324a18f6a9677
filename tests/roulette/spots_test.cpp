#include "roulette/rules/roulette_spots.h"

#include "roulette_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The red numbers of the board, as printed on it.
const std::set<int> kRed = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

// Grid place of number n (1..36): row 0 holds 1, 2, 3 and row 11 holds 34, 35, 36.
int row_of(int n) {
    return (n - 1) / 3;
}
int col_of(int n) {
    return (n - 1) % 3;
}

std::set<int> covered(int spot) {
    std::set<int> numbers;
    for (int n = 0; n <= kDoubleZero; ++n)
        if (spot_table()[static_cast<std::size_t>(spot)].covers & (std::uint64_t{1} << n))
            numbers.insert(n);
    return numbers;
}

// Whether a spot of this kind and these numbers is a shape the board allows, judged from the grid alone.
bool well_formed(SpotKind kind, const std::set<int>& n) {
    const std::vector<int> v(n.begin(), n.end());
    const bool zeros = n.count(0) || n.count(kDoubleZero);
    switch (kind) {
        case SpotKind::Straight:
            return v.size() == 1;
        case SpotKind::Split:
            if (v.size() != 2)
                return false;
            if (zeros)
                return n == std::set<int>{0, kDoubleZero};
            return (row_of(v[0]) == row_of(v[1]) && v[1] - v[0] == 1) ||
                   (col_of(v[0]) == col_of(v[1]) && v[1] - v[0] == 3);
        case SpotKind::Street:
            return v.size() == 3 && !zeros && row_of(v[0]) == row_of(v[2]) && col_of(v[0]) == 0;
        case SpotKind::Corner:
            return v.size() == 4 && !zeros && v[1] == v[0] + 1 && v[2] == v[0] + 3 && v[3] == v[0] + 4 &&
                   col_of(v[0]) < 2;
        case SpotKind::Five:
            return n == std::set<int>{0, 1, 2, 3, kDoubleZero};
        case SpotKind::Line:
            return v.size() == 6 && !zeros && col_of(v[0]) == 0 && v[5] == v[0] + 5;
        case SpotKind::Outside:
            return !zeros;
    }
    return false;
}

// The outside spots by what they are, from the number alone.
bool outside_wins(int spot, int n) {
    if (n == 0 || n == kDoubleZero)
        return false;
    switch (spot) {
        case 142:
            return n % 2 == 0;
        case 143:
            return kRed.count(n) == 1;
        case 144:
            return kRed.count(n) == 0;
        case 145:
            return n % 2 == 1;
        case 146:
            return n <= 12;
        case 147:
            return n >= 13 && n <= 24;
        case 148:
            return n >= 25;
        case 149:
            return n <= 18;
        case 150:
            return n >= 19;
        case 151:
            return n % 3 == 1;
        case 152:
            return n % 3 == 2;
        case 153:
            return n % 3 == 0;
        default:
            return false;
    }
}

std::set<int> winners(int pocket) {
    std::set<int> spots;
    for (int s = 0; s < kSpotCount; ++s)
        if (spot_wins(s, pocket))
            spots.insert(s);
    return spots;
}

TEST(RoulettePockets, WheelHoldsEveryNumberOnceWithItsColour) {
    std::set<int> seen(kPocketNumbers.begin(), kPocketNumbers.end());
    EXPECT_EQ(seen.size(), 38u);
    EXPECT_EQ(pocket_number(19), kDoubleZero);
    EXPECT_EQ(pocket_number(0), 0);
    for (int p = 0; p < kPocketCount; ++p) {
        const int n = pocket_number(p);
        const PocketColour expected = n == 0 || n == kDoubleZero ? PocketColour::Green
                                      : kRed.count(n)            ? PocketColour::Red
                                                                 : PocketColour::Black;
        EXPECT_EQ(pocket_colour(p), expected) << "pocket " << p;
    }
    char text[4];
    pocket_text(19, text);
    EXPECT_STREQ(text, "00");
    pocket_text(5, text);
    EXPECT_STREQ(text, "11");
    EXPECT_EQ(pocket_number(38), -1);
    EXPECT_EQ(pocket_number(-1), -1);
}

TEST(RouletteSpots, EveryShapeOfTheGridAppearsExactlyOnceWithItsPayout) {
    std::map<SpotKind, std::set<std::set<int>>> shapes;
    const std::map<SpotKind, int> multiplier = {{SpotKind::Straight, 35}, {SpotKind::Split, 17}, {SpotKind::Street, 11},
                                                {SpotKind::Corner, 8},    {SpotKind::Five, 6},   {SpotKind::Line, 5}};
    for (int s = 0; s < kSpotCount; ++s) {
        const BetSpot& spot = spot_table()[static_cast<std::size_t>(s)];
        const std::set<int> n = covered(s);
        EXPECT_TRUE(well_formed(spot.kind, n)) << "spot " << s;
        EXPECT_TRUE(shapes[spot.kind].insert(n).second) << "spot " << s << " repeats a shape";
        if (spot.kind != SpotKind::Outside)
            EXPECT_EQ(spot.multiplier, multiplier.at(spot.kind)) << "spot " << s;
        else
            EXPECT_EQ(spot.multiplier, n.size() == 12 ? 2 : 1) << "spot " << s;
    }
    // Every straight, every adjacent pair (57 in the grid plus 0-00), street, corner and line of the grid.
    EXPECT_EQ(shapes[SpotKind::Straight].size(), 38u);
    EXPECT_EQ(shapes[SpotKind::Split].size(), 58u);
    EXPECT_EQ(shapes[SpotKind::Street].size(), 12u);
    EXPECT_EQ(shapes[SpotKind::Corner].size(), 22u);
    EXPECT_EQ(shapes[SpotKind::Line].size(), 11u);
    EXPECT_EQ(shapes[SpotKind::Outside].size(), 12u);
}

TEST(RouletteSpots, WinningSpotsOfEveryPocketFollowFromTheNumberInIt) {
    for (int p = 0; p < kPocketCount; ++p) {
        const int n = pocket_number(p);
        std::set<int> expected;
        for (int s = 0; s < kSpotCount; ++s) {
            const BetSpot& spot = spot_table()[static_cast<std::size_t>(s)];
            const bool wins = spot.kind == SpotKind::Outside ? outside_wins(s, n) : covered(s).count(n) == 1;
            if (wins)
                expected.insert(s);
        }
        EXPECT_EQ(winners(p), expected) << "pocket " << p << " number " << n;
    }
}

struct PocketCase {
    int pocket;
    std::set<int> spots;
};

class RouletteWinningSpots : public ::testing::TestWithParam<PocketCase> {};

TEST_P(RouletteWinningSpots, AreExactlyTheListedOnes) {
    EXPECT_EQ(winners(GetParam().pocket), GetParam().spots);
}

INSTANTIATE_TEST_SUITE_P(BoardCases, RouletteWinningSpots,
                         ::testing::Values(PocketCase{19, {1, 38, 130}}, // 00
                                           PocketCase{0, {0, 38, 130}},  // 0
                                           PocketCase{10,
                                                      {6, 41, 42, 64, 67, 97, 108, 109, 110, 111, 131, 132, 143, // 5
                                                       145, 146, 149, 152}}));

// Touch points, in design points of the 480 x 800 area, and the spot they aim at.
struct AimCase {
    float x, y;
    int spot;
};

class RouletteAim : public ::testing::TestWithParam<AimCase> {};

TEST_P(RouletteAim, ChipDroppedThereLandsOnTheSpot) {
    EXPECT_EQ(get_ChipPosIdx(GetParam().x, GetParam().y), GetParam().spot) << GetParam().x << ", " << GetParam().y;
}

INSTANTIATE_TEST_SUITE_P(
    BoardPoints, RouletteAim,
    ::testing::Values(
        // Lines between the grid's cells aim at no cell; where no spot box catches them, at nothing.
        AimCase{290, 522, kNoSpot}, AimCase{354, 522, kNoSpot}, AimCase{226.0f, 400, kNoSpot},
        AimCase{418.0f, 330, kNoSpot}, AimCase{300, 547, kNoSpot}, AimCase{240, 163, kNoSpot},
        // Off the board.
        AimCase{10, 10, kNoSpot}, AimCase{470, 790, kNoSpot}, AimCase{100, 400, kNoSpot}, AimCase{173.5f, 400, kNoSpot},
        // On a line between two cells a spot box catches the chip: the split 1-2 and the corner 1-2-4-5.
        AimCase{290, 530, 39}, AimCase{290, 514, 108},
        // Inside a cell near its edge, the box of the split on that edge comes first.
        AimCase{285, 531, 39}, AimCase{258, 509, 63},
        // The street box lies over the low area's edge; the line box next to it.
        AimCase{420, 530, 96}, AimCase{420, 514, 131}, AimCase{440, 530, 149},
        // The five-number box and the 0-00 split.
        AimCase{420, 546, 130}, AimCase{322, 558, 38}, AimCase{300, 580, 0}, AimCase{400, 580, 1},
        // Area bounds are exclusive: just inside each side.
        AimCase{124.5f, 500, 142}, AimCase{171.5f, 500, 142}, AimCase{148, 451, kNoSpot}, AimCase{148, 450.5f, 143},
        AimCase{226.5f, 140, 151}, AimCase{417.5f, 140, 153}, AimCase{442, 356, kNoSpot}, AimCase{442, 355.5f, 150}));

TEST(RouletteAim, EverySpotsOwnCentreAimsAtIt) {
    for (int s = 0; s < kSpotCount; ++s) {
        const TouchPoint at = touch_point(s);
        EXPECT_EQ(get_ChipPosIdx(at.x, at.y), s) << "spot " << s;
    }
}

TEST(RouletteAim, EverySpotIndexIsOnTheBoardOrNone) {
    // A sweep of the whole screen: every answer is a spot 0..153 or the one "no spot" value.
    std::set<int> reached;
    for (float x = 0; x <= 480; x += 2.5f) {
        for (float y = 0; y <= 800; y += 2.5f) {
            const int spot = get_ChipPosIdx(x, y);
            ASSERT_TRUE(spot == kNoSpot || is_spot(spot)) << x << ", " << y << " -> " << spot;
            reached.insert(spot);
        }
    }
    EXPECT_EQ(reached.size(), static_cast<std::size_t>(kSpotCount) + 1);
}

} // namespace
