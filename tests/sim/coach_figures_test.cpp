/*
 * Sets the game's own strategy text and hold ranking, called directly, against what the simulator
 * prints when run as a separate process, so a change to one alone fails here.
 */
#include "sim_run.h"

#include "blackjack/rules/basic_strategy.h"
#include "videopoker/rules/hold_advice.h"

#include <gtest/gtest.h>

#include <string>

// What the coach shows is what lumaro-sim prints: the same strategy table, the same best hold and figure.
namespace {

TEST(CoachFigures, TheBlackjackCoachReadsTheStrategyTheSimulatorPrints) {
    const SimRun run = run_sim("blackjack --strategy");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out, basic_strategy_text());
}

class CoachHoldFigure : public ::testing::TestWithParam<const char*> {};

TEST_P(CoachHoldFigure, IsTheFirstHoldTheSimulatorRanks) {
    std::int8_t hand[5];
    ASSERT_TRUE(parse_hand(GetParam(), hand));
    const HoldAdvice advice(shared_draw_odds(), hand);
    // The hand contains spaces, so the quotes keep it a single shell argument.
    const Json::Value report = run_sim_json(std::string("videopoker --hold \"") + GetParam() + "\"");
    // Each of the five cards is held or not, which gives 2^5 = 32 rows, best first.
    ASSERT_EQ(report["rows"].size(), 32u);
    EXPECT_EQ(report["rows"][0]["hold"].asString(), hold_text(hand, advice.best_mask()));
    EXPECT_DOUBLE_EQ(report["rows"][0]["expected pay"].asDouble(), advice.best_return());
}

INSTANTIATE_TEST_SUITE_P(Deals, CoachHoldFigure,
                         ::testing::Values("AS KS QS JS 2D", "2H 2C 7H 9H KH", "5D 6D 7D 8D KC", "QS KD 9D 8H KH",
                                           "2C 5D 8H TS 3C"));

} // namespace
