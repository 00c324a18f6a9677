/*
 * Holds the board as one table of spots and answers from it which spots win and where a touch
 * lands. spot_table runs build_spots on its first call; spot_wins and in_box then read the same
 * entries, so payout and touch places cannot drift apart. Two numberings meet here: pocket indexes
 * follow the wheel, number codes follow the board, and pocket_number leads from the first to the
 * second. Colour depends on the pocket index, not on the number.
 */
#include "roulette/rules/roulette_spots.h"

#include <cmath>
#include <cstdio>

namespace {

// The mask is 64 bits wide because the code of 00 is 37. The number must not be negative, as such
// a shift is undefined.
constexpr std::uint64_t bit(int number) {
    return std::uint64_t{1} << number;
}

// Tries 1..36 only, so 0 and 00 never enter the mask and the outside bets built with it lose on
// both.
std::uint64_t numbers_where(bool (*test)(int n)) {
    std::uint64_t mask = 0;
    for (int n = 1; n <= 36; ++n)
        if (test(n))
            mask |= bit(n);
    return mask;
}

// Looks up the number's pocket and takes the colour from there: 1 lies in pocket 18, which is
// even, so it is red.
bool is_red_number(int n) {
    for (int p = 0; p < kPocketCount; ++p)
        if (kPocketNumbers[static_cast<std::size_t>(p)] == n)
            return pocket_colour(p) == PocketColour::Red;
    return false;
}

// Fills the spots by fixed index ranges that get_ChipPosIdx and kind_returns also rely on, so a
// renumbering must reach all three. Rows lie 32 points apart; spots between two rows sit 16 lower
// than the upper row and take the odd z between the two rows' even ones.
std::array<BetSpot, kSpotCount> build_spots() {
    std::array<BetSpot, kSpotCount> s{};
    auto put = [&](int spot, SpotKind kind, std::uint64_t covers, int multiplier, int x, int y, int z,
                   bool fromLeft = false) {
        s[static_cast<std::size_t>(spot)] = {kind,
                                             covers,
                                             static_cast<std::int8_t>(multiplier),
                                             static_cast<std::int16_t>(x),
                                             static_cast<std::int16_t>(y),
                                             static_cast<std::int8_t>(z),
                                             fromLeft};
    };
    put(0, SpotKind::Straight, bit(0), 35, 34, 443, 2);
    put(1, SpotKind::Straight, bit(kDoubleZero), 35, 132, 443, 2);
    for (int n = 1; n <= 36; ++n) {
        const int r = (n - 1) / 3;
        const int c = (n - 1) % 3;
        // Number 5 has r = 1 and c = 1, so it becomes spot 6 at x = 82, y = 378, z = 6.
        put(n + 1, SpotKind::Straight, bit(n), 35, 17 + 65 * c, 410 - 32 * r, 4 + 2 * r);
    }
    put(38, SpotKind::Split, bit(0) | bit(kDoubleZero), 17, 82, 438, 2);
    for (int b = 0; b < 24; ++b) {
        // d is the left number of a pair side by side, in the first or second column, so 3 is
        // never paired with 4. For b = 3, d = 5 and spot 42 covers 5 and 6.
        const int d = 3 * (b / 2) + b % 2 + 1;
        put(39 + b, SpotKind::Split, bit(d) | bit(d + 1), 17, 49 + 65 * (b % 2), 410 - 32 * (b / 2), 4 + 2 * (b / 2));
    }
    for (int b = 1; b <= 33; ++b) {
        const int k = b - 1;
        // Pairs a number with the one below it, up to spot 95 for 33 and 36.
        put(62 + b, SpotKind::Split, bit(b) | bit(b + 3), 17, 17 + 65 * (k % 3), 394 - 32 * (k / 3), 5 + 2 * (k / 3));
    }
    for (int r = 0; r < 12; ++r)
        put(96 + r, SpotKind::Street, bit(3 * r + 1) | bit(3 * r + 2) | bit(3 * r + 3), 11, 180, 410 - 32 * r,
            4 + 2 * r);
    for (int b = 0; b < 22; ++b) {
        // d is the corner's upper left number: b = 3 gives d = 5, so spot 111 covers 5, 6, 8 and
        // 9.
        const int d = 3 * (b / 2) + b % 2 + 1;
        put(108 + b, SpotKind::Corner, bit(d) | bit(d + 1) | bit(d + 3) | bit(d + 4), 8, 49 + 65 * (b % 2),
            394 - 32 * (b / 2), 5 + 2 * (b / 2));
    }
    put(130, SpotKind::Five, bit(0) | bit(kDoubleZero) | bit(1) | bit(2) | bit(3), 6, 180, 426, 3);
    for (int r = 0; r < 11; ++r) {
        std::uint64_t six = 0;
        for (int n = 3 * r + 1; n <= 3 * r + 6; ++n)
            six |= bit(n);
        put(131 + r, SpotKind::Line, six, 5, 180, 394 - 32 * r, 5 + 2 * r);
    }
    put(142, SpotKind::Outside, numbers_where([](int n) { return n % 2 == 0; }), 1, 150, 375, 6, true);
    put(143, SpotKind::Outside, numbers_where(is_red_number), 1, 150, 280, 12, true);
    // Not red means black here, since the green numbers are never tested.
    put(144, SpotKind::Outside, numbers_where([](int n) { return !is_red_number(n); }), 1, 150, 185, 18, true);
    put(145, SpotKind::Outside, numbers_where([](int n) { return n % 2 == 1; }), 1, 150, 90, 24, true);
    put(146, SpotKind::Outside, numbers_where([](int n) { return n <= 12; }), 2, 201, 363, 7, true);
    put(147, SpotKind::Outside, numbers_where([](int n) { return n >= 13 && n <= 24; }), 2, 201, 236, 15, true);
    put(148, SpotKind::Outside, numbers_where([](int n) { return n >= 25; }), 2, 201, 109, 23, true);
    put(149, SpotKind::Outside, numbers_where([](int n) { return n <= 18; }), 1, 199, 330, 9);
    put(150, SpotKind::Outside, numbers_where([](int n) { return n >= 19; }), 1, 199, 138, 21);
    put(151, SpotKind::Outside, numbers_where([](int n) { return n % 3 == 1; }), 2, 17, 26, 27);
    put(152, SpotKind::Outside, numbers_where([](int n) { return n % 3 == 2; }), 2, 82, 26, 27);
    put(153, SpotKind::Outside, numbers_where([](int n) { return n % 3 == 0; }), 2, 147, 26, 27);
    return s;
}

// A spot box aims at a touch within 8 points across and up or down of the spot's touch point.
bool in_box(int spot, float x, float y, float cx, float oy) {
    // x is taken from the centre line, which holds for the spots 38..141 tested here; those marked
    // fromLeft measure from elsewhere and must not be passed in.
    const BetSpot& s = spot_table()[static_cast<std::size_t>(spot)];
    return std::fabs(x - (cx + s.x)) < 8 && std::fabs(y - (oy + s.y + 120)) < 8;
}

bool between(float v, float low, float high) {
    return v > low && v < high;
}

struct Area {
    float x0, x1, y0, y1;
    std::int16_t spot;
};

// These areas do not overlap, so their order does not matter. They stay fixed, while the spot
// boxes move with cx and oy.
constexpr Area kAreas[] = {
    {226, 322, 548, 596, 0},   {322, 418, 548, 596, 1},   {124, 172, 451, 546, 142}, {124, 172, 356, 451, 143},
    {124, 172, 261, 356, 144}, {124, 172, 166, 261, 145}, {175, 223, 419, 546, 146}, {175, 223, 292, 419, 147},
    {175, 223, 163, 290, 148}, {226, 290, 128, 163, 151}, {290, 354, 128, 163, 152}, {354, 418, 128, 163, 153},
    {418, 466, 356, 547, 149}, {418, 466, 163, 356, 150},
};

} // namespace

int pocket_number(int pocket) {
    if (pocket < 0 || pocket >= kPocketCount)
        return -1;
    return kPocketNumbers[static_cast<std::size_t>(pocket)];
}

// The green test must come first, or parity would make pocket 0 red and pocket 19 black. The index
// is not checked, so pass 0..37.
PocketColour pocket_colour(int pocket) {
    if (pocket == kZeroPocket || pocket == kDoubleZeroPocket)
        return PocketColour::Green;
    return pocket % 2 == 0 ? PocketColour::Red : PocketColour::Black;
}

void pocket_text(int pocket, char* buffer) {
    const int n = pocket_number(pocket);
    // Tested before the two-digit case, which would otherwise write 37. An invalid pocket gives an
    // empty text.
    if (n == kDoubleZero) {
        std::snprintf(buffer, 4, "00");
    } else if (n >= 10) {
        buffer[0] = static_cast<char>('0' + n / 10);
        buffer[1] = static_cast<char>('0' + n % 10);
        buffer[2] = '\0';
    } else if (n >= 0) {
        buffer[0] = static_cast<char>('0' + n);
        buffer[1] = '\0';
    } else {
        buffer[0] = '\0';
    }
}

// Built once, on the first call. build_spots must not call this function, as that would re-enter
// the initialisation.
const std::array<BetSpot, kSpotCount>& spot_table() {
    static const std::array<BetSpot, kSpotCount> table = build_spots();
    return table;
}

bool spot_wins(int spot, int pocket) {
    const int n = pocket_number(pocket);
    // Both checks come before the table access and the shift, since pocket_number gives -1 for a
    // bad pocket.
    if (!is_spot(spot) || n < 0)
        return false;
    return (spot_table()[static_cast<std::size_t>(spot)].covers & bit(n)) != 0;
}

std::int16_t get_ChipPosIdx(float x, float y, float cx, float oy) {
    struct Range {
        int first, last;
    };
    // Lines, the five numbers, corners, streets, splits: where boxes and the grid overlap the box wins.
    constexpr Range kBoxOrder[] = {{131, 141}, {130, 130}, {108, 129}, {96, 107}, {38, 95}};
    // The point (289, 498) lies in the cell of number 4, but the box of spot 41 catches it first
    // and makes it the split of 4 and 5.
    for (const Range& range : kBoxOrder)
        for (int spot = range.first; spot <= range.last; ++spot)
            if (in_box(spot, x, y, cx, oy))
                return static_cast<std::int16_t>(spot);
    // The point (300, 500) falls in column 1 and row 1, giving 1 + 3 + 2 = spot 6, the straight on
    // 5. A point in a column but outside the twelve rows goes on to the areas below, where the
    // zeros and the column bets lie.
    for (int c = 0; c < 3; ++c) {
        if (!between(x, 226.0f + 64.0f * c, 290.0f + 64.0f * c))
            continue;
        for (int r = 0; r < 12; ++r)
            if (between(y, 547.0f - 32.0f * (r + 1), 547.0f - 32.0f * r))
                return static_cast<std::int16_t>(c + 3 * r + 2);
    }
    for (const Area& area : kAreas)
        if (between(x, area.x0, area.x1) && between(y, area.y0, area.y1))
            return area.spot;
    return kNoSpot;
}
