#include "baccarat/rules/baccarat_odds.h"

#include "baccarat/rules/baccarat_constants.h"

#include <gtest/gtest.h>

namespace {

// Every ordered draw of up to six cards from a full six-deck shoe, run through the table's drawing rules.
TEST(BaccaratExactOdds, MatchThePublishedSixDeckFigures) {
    const BaccaratOdds odds = exact_baccarat_odds(6);
    EXPECT_EQ(odds.total, std::int64_t{312} * 311 * 310 * 309 * 308 * 307) << "every draw is counted once";
    EXPECT_NEAR(100 * odds.chance(WIN_BANKER), 45.8653, 0.00005);
    EXPECT_NEAR(100 * odds.chance(WIN_PLAYER), 44.6279, 0.00005);
    EXPECT_NEAR(100 * odds.chance(WIN_TIE), 9.5069, 0.00005);
}

TEST(BaccaratExactOdds, BetReturnsWithThisTablesPayouts) {
    const BaccaratOdds odds = exact_baccarat_odds(6);
    EXPECT_NEAR(100 * odds.bet_return(ZONE_BANKER, 1000), -1.0558, 0.0005);
    EXPECT_NEAR(100 * odds.bet_return(ZONE_PLAYER, 1000), -1.2374, 0.0005);
    EXPECT_NEAR(100 * odds.bet_return(ZONE_TIE, 1000), -14.4382, 0.0005);
}

} // namespace
