#pragma once

#include <array>
#include <cstdint>

// The double-zero wheel and the betting board, apart from any picture.
//
// Pocket index 0..37 names a place on the wheel, in wheel order. Numbers are coded 0..36 as themselves and
// 37 for 00 (the number at pocket index 19).

inline constexpr int kPocketCount = 38;
inline constexpr int kDoubleZero = 37; // the code of 00
inline constexpr int kZeroPocket = 0;  // the pocket holding 0
inline constexpr int kDoubleZeroPocket = 19;

inline constexpr std::array<std::int8_t, kPocketCount> kPocketNumbers{
    0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
    37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2};

enum class PocketColour : std::int8_t { Green, Red, Black };

// The number in pocket i (37 for 00); -1 outside 0..37.
int pocket_number(int pocket);
// 0 and 00 green, any other even pocket red, odd pockets black.
PocketColour pocket_colour(int pocket);
// "00", or the number in decimal. buffer holds at least 3 characters and the terminator.
void pocket_text(int pocket, char* buffer);

// The 154 spots of the board.
inline constexpr int kSpotCount = 154;
// The one value meaning "no spot": a chip dropped off the board, a drag over nothing.
inline constexpr std::int16_t kNoSpot = -1;
inline constexpr bool is_spot(int spot) {
    return spot >= 0 && spot < kSpotCount;
}

enum class SpotKind : std::int8_t { Straight, Split, Street, Corner, Five, Line, Outside };

struct BetSpot {
    SpotKind kind;
    std::uint64_t covers; // bit n for number code n (0..36, 37 = 00)
    std::int8_t multiplier;
    std::int16_t x; // from the board's centre line, or from the visible origin when fromLeft
    std::int16_t y; // from the board's origin; a touch aims at y + 120
    std::int8_t z;
    bool fromLeft;
};

const std::array<BetSpot, kSpotCount>& spot_table();

// Whether spot s wins when the ball lies in pocket p: the number in the pocket is one it covers.
bool spot_wins(int spot, int pocket);

// The spot a chip dropped at the touch point (x, y) aims at, or kNoSpot. cx is the visible area's centre x, oy
// its origin y; the grid's own areas are fixed in touch coordinates of the 480 x 800 design area. Every bound is
// exclusive: a point exactly on a line between two areas aims at neither, unless a spot box catches it.
std::int16_t get_ChipPosIdx(float x, float y, float cx = 240, float oy = 0);
