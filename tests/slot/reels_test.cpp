/*
 * Checks the path from three reel stops to money: the stops give a window of three rows, the
 * staked lines give a symbol number or 0 for no win, and these with the bets give a payout. The
 * last tests add this up over all 17 x 17 x 17 = 4,913 combinations and compare the totals with
 * hand-counted ones. The expected values rest on the strips, the line order and the multipliers,
 * so changing one of these needs new figures here.
 */
#include "slot/rules/slot_reels.h"
#include "slot/rules/slot_return.h"

#include <gtest/gtest.h>

namespace {

// The casts are needed because braces refuse to narrow an int variable to std::int8_t.
SlotStops stops(int a, int b, int c) {
    return {static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c)};
}

TEST(SlotWindow, StopsZeroShowTheStripsFirstThreePositionsTopRowFirst) {
    const SlotWindow w = slot_window(stops(0, 0, 0));
    using Row = std::array<std::int8_t, 3>;
    EXPECT_EQ(w[ROW_TOP], (Row{SYMBOL_ORANGE, SYMBOL_RED_SEVEN, SYMBOL_CHERRY}));
    EXPECT_EQ(w[ROW_MIDDLE], (Row{SYMBOL_CROWN, SYMBOL_CROWN, SYMBOL_CROWN}));
    EXPECT_EQ(w[ROW_BOTTOM], (Row{SYMBOL_ORANGE, SYMBOL_CHERRY, SYMBOL_ORANGE}));
}

// A strip has positions 0 to 16, and a window shows the stop and the two after it. Reel 1 at 16
// shows 16, 0, 1; reel 2 at 15 shows 15, 16, 0 and wraps in the bottom row alone.
TEST(SlotWindow, TheLastStopWrapsToTheStripsStart) {
    const SlotWindow w = slot_window(stops(16, 15, 16));
    EXPECT_EQ(w[ROW_TOP][0], kReelStrips[0][16]);
    EXPECT_EQ(w[ROW_MIDDLE][0], kReelStrips[0][0]);
    EXPECT_EQ(w[ROW_BOTTOM][0], kReelStrips[0][1]);
    EXPECT_EQ(w[ROW_BOTTOM][1], kReelStrips[1][0]);
}

// The expected symbols stand in line order: middle, top, bottom, falling diagonal, rising
// diagonal, with 0 for no win. Staking n lines activates the first n of them.
struct LineCase {
    const char* name;
    int a, b, c;
    int lines;
    LineResults expected;
};

class SlotLineReads : public ::testing::TestWithParam<LineCase> {};

TEST_P(SlotLineReads, OnlyActiveLinesWithThreeOfAKindWin) {
    const LineCase& p = GetParam();
    EXPECT_EQ(line_results(stops(p.a, p.b, p.c), p.lines), p.expected);
}

// Each reel has a crown at position 1, so stops 1, 0, 16 put crowns in the top, middle and bottom
// rows: 1 + 0, 0 + 1, and 16 + 2 = 18, which wraps to 1.
INSTANTIATE_TEST_SUITE_P(Stops, SlotLineReads,
                         ::testing::Values(LineCase{"CrownsMiddleOneLine", 0, 0, 0, 1, {6, 0, 0, 0, 0}},
                                           LineCase{"CrownsMiddleAllLines", 0, 0, 0, 5, {6, 0, 0, 0, 0}},
                                           LineCase{"OrangesTopOneLine", 0, 6, 2, 1, {0, 0, 0, 0, 0}},
                                           LineCase{"OrangesTopTwoLines", 0, 6, 2, 2, {0, 1, 0, 0, 0}},
                                           LineCase{"CrownsBottomThreeLines", 16, 16, 16, 3, {0, 0, 6, 0, 0}},
                                           LineCase{"CrownsBottomTwoLines", 16, 16, 16, 2, {0, 0, 0, 0, 0}},
                                           LineCase{"CrownsFallingDiagonal", 1, 0, 16, 5, {0, 0, 0, 6, 0}},
                                           LineCase{"CrownsFallingDiagonalNotStaked", 1, 0, 16, 3, {0, 0, 0, 0, 0}},
                                           LineCase{"RedSevensRisingDiagonal", 9, 14, 6, 5, {0, 0, 0, 0, 5}},
                                           LineCase{"TwoCrownsNeverPay", 0, 0, 2, 5, {0, 0, 0, 0, 0}}),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(SlotPayout, WinningLinesPayTheirBetTimesTheSymbolsMultiplier) {
    const std::int64_t oneLine[kLineCount] = {1000, 0, 0, 0, 0};
    const std::int64_t allLines[kLineCount] = {1000, 1000, 1000, 1000, 1000};
    EXPECT_EQ(line_payout(line_results(stops(0, 0, 0), 1), oneLine), 30000);
    EXPECT_EQ(line_payout(line_results(stops(0, 0, 0), 5), allLines), 30000);
    const std::int64_t twoLines[kLineCount] = {1000, 1000, 0, 0, 0};
    EXPECT_EQ(line_payout(line_results(stops(0, 6, 2), 2), twoLines), 5000);
}

// Every one of the 4,913 stops, read by the game's own lines. Each line reads one symbol per reel at a
// uniformly drawn strip position, so every line alone returns sum over symbols of (count on reel 1) x (count on
// reel 2) x (count on reel 3) x multiplier: orange 4x4x5 x5 = 400, cherry 5x4x4 x5 = 400, bar 3x3x3 x7 = 189,
// blue seven 2x2x2 x10 = 80, red seven 2x2x2 x10 = 80, crown 1x2x1 x30 = 60; 1,209 for every 4,913 staked.
constexpr std::int64_t kSpins = 4913;
constexpr std::int64_t kOneLineReturn = 1209;
// Wins by symbol from orange to crown, the products of the reel counts: 4 x 4 x 5 = 80 for orange.
// They add up to the 205 winning spins of one line.
constexpr std::int64_t kOneLineWins[kSymbolCount] = {80, 80, 27, 8, 8, 2};
constexpr std::int64_t kOneLineSymbolReturn[kSymbolCount] = {400, 400, 189, 80, 80, 60};

TEST(SlotExactReturn, OneLineReturns1209For4913Staked) {
    const SlotExactReturn r = slot_exact_return(1, 1);
    EXPECT_EQ(r.spins, kSpins);
    EXPECT_EQ(r.staked, kSpins);
    EXPECT_EQ(r.returned, kOneLineReturn);
    EXPECT_EQ(r.winningSpins, 205);
    for (int s = 0; s < kSymbolCount; ++s) {
        EXPECT_EQ(r.symbols[s].lineWins, kOneLineWins[s]) << "symbol " << s + 1;
        EXPECT_EQ(r.symbols[s].spinsHit, kOneLineWins[s]) << "symbol " << s + 1;
        EXPECT_EQ(r.symbols[s].returned, kOneLineSymbolReturn[s]) << "symbol " << s + 1;
    }
}

// The return is a sum over lines, so it grows in step with lines and bet even where several lines
// win in one spin: 3 lines at 2 return 1,209 x 6 = 7,254.
TEST(SlotExactReturn, EveryLineCountAtTheUnitAndDoubledReturnsTheSameShare) {
    for (int lines = 1; lines <= kLineCount; ++lines) {
        for (std::int64_t bet : {1, 2}) {
            const SlotExactReturn r = slot_exact_return(lines, bet);
            EXPECT_EQ(r.staked, kSpins * lines * bet) << lines << " lines at " << bet;
            EXPECT_EQ(r.returned, kOneLineReturn * lines * bet) << lines << " lines at " << bet;
            for (int s = 0; s < kSymbolCount; ++s)
                EXPECT_EQ(r.symbols[s].lineWins, kOneLineWins[s] * lines) << lines << " lines, symbol " << s + 1;
            // More lines hit more often, never more often than their line wins allow.
            EXPECT_GE(r.winningSpins, 205);
            EXPECT_LE(r.winningSpins, 205 * lines);
        }
    }
}

TEST(SlotExactReturn, MixedBetsReturnTheSameShareOfWhatIsStaked) {
    // Three doubled lines and a fourth at the unit.
    const std::int64_t bets[kLineCount] = {2, 2, 2, 1, 0};
    // A spin stakes 2 + 2 + 2 + 1 = 7, so the totals are 34,391 staked and 8,463 returned.
    const SlotExactReturn r = slot_exact_return(4, bets);
    EXPECT_EQ(r.staked, kSpins * 7);
    EXPECT_EQ(r.returned, kOneLineReturn * 7);
}

} // namespace
