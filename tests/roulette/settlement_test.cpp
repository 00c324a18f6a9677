/*
 * Plays whole spins on a harness table and checks how the settlement moves chips and money. Each
 * test opens the table, drops chips, sends the ball to a chosen pocket, then either steps tick by
 * tick to look between phases or settles the spin in one go. The view's recorded flights and wins,
 * the host's recorded calls, the saved balance and the global balance must all tell the same
 * story.
 */
#include "roulette_harness.h"

#include "state/grades.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

namespace {

// Grade D, chip row 1: chips 500, 1000, 5000, 10000, 50000.
constexpr int k500 = 0;
constexpr int k1000 = 1;
constexpr int kRed = 143;
constexpr int kBlack = 144;
// Straights sit one index above their number, because spots 0 and 1 are the zeros: number 5 is
// spot 6.
constexpr int kStraight5 = 6;
constexpr int kPocketOf5 = 10; // red

// Keeps the order in which the view recorded the flights, so the tests can check by index which
// spot was settled first.
std::vector<RouletteTestView::Flight> flights_at(const RouletteTestView& view, bool toDealer) {
    std::vector<RouletteTestView::Flight> out;
    for (const auto& f : view.flights)
        if (f.toDealer == toDealer)
            out.push_back(f);
    return out;
}

TEST(RouletteSettlement, LosingSpotsGoFirstAndWinningsFollowAtTick15) {
    RouletteHarness h;
    h.open_table();
    ASSERT_TRUE(h.drop(k500, kRed));
    ASSERT_TRUE(h.drop(k1000, kStraight5));
    ASSERT_TRUE(h.drop(k500, kBlack));
    // Stakes leave the balance when the chips are dropped: 100000 - 500 - 1000 - 500.
    EXPECT_EQ(ex_lMyMoney, 98000);
    h.spin_to(kPocketOf5);
    EXPECT_EQ(h.saved_money(), 98000); // Spin saved the stakes as spent
    ASSERT_EQ(h.g().gameState, RO_STATE_SETTLEMENT);

    h.tick(5);
    const auto lost = flights_at(h.view, true);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].spot, kBlack);
    EXPECT_TRUE(lost[0].report);
    EXPECT_TRUE(flights_at(h.view, false).empty());
    // The argument is 1 when some spot won, even though other stakes were lost; a fully lost board
    // sends 0.
    EXPECT_EQ(h.host->firstArgs("doRouletteResult"), std::vector<long long>{1});

    h.tick(10);
    const auto paid = flights_at(h.view, false);
    ASSERT_EQ(paid.size(), 2u);
    // Winners go in spot order, not drop order: red was dropped first but spot 6 comes before 143.
    EXPECT_EQ(paid[0].spot, kStraight5);
    // A flight carries the winnings without the stake: 35 times 1000 here, 1 times 500 for red.
    EXPECT_EQ(paid[0].amount, 35000);
    EXPECT_TRUE(paid[0].report);
    EXPECT_EQ(paid[1].spot, kRed);
    EXPECT_EQ(paid[1].amount, 500);
    EXPECT_FALSE(paid[1].report);
    EXPECT_EQ(paid[0].tick, 15);

    // One credit: each winning spot's stake and winnings, saved and reported once.
    EXPECT_EQ(h.view.wins, std::vector<std::int64_t>{37000});
    // The step is a tenth of the credit, which is 1000 x 36 + 500 x 2 = 37000.
    EXPECT_EQ(h.view.winSteps, std::vector<std::int64_t>{3700});
    EXPECT_EQ(ex_lMyMoney, 135000);
    // The real balance takes the whole credit at once, while this second figure still holds the
    // amount from before it.
    EXPECT_EQ(ex_lTmpMyMoney, 98000);
    EXPECT_EQ(h.saved_money(), 135000);
    const auto reported = h.host->firstArgs("doMyMoney");
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 135000);
    EXPECT_EQ(std::count(reported.begin(), reported.end(), 135000), 1);

    h.settle();
    EXPECT_EQ(h.g().gameState, RO_STATE_BETTING);
    EXPECT_EQ(h.host->count("doRouletteResult"), 1);
    EXPECT_EQ(ex_lMyMoney, 135000);
}

// With no losing chips to clear away first, the winners are paid at tick 5 instead of 15.
TEST(RouletteSettlement, OnlyWinningStakesArePaidAtTick5) {
    RouletteHarness h;
    h.open_table();
    h.drop(k500, kRed);
    h.spin_to(kPocketOf5);
    h.tick(5);
    const auto paid = flights_at(h.view, false);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].tick, 5);
    EXPECT_TRUE(flights_at(h.view, true).empty());
    // Only five ticks were run, so the payout itself moved the counter forward, past the point
    // where a mixed board pays its winners.
    EXPECT_EQ(h.g().tick, 15); // settlement goes on from tick 16
    EXPECT_EQ(ex_lMyMoney, 100500);
}

TEST(RouletteSettlement, ALostBoardCreditsNothingAndClearsTheTotalWhenTheChipsArrive) {
    RouletteHarness h;
    h.open_table();
    h.drop(k1000, kBlack);
    // Spot 7 is the straight on 6, so both stakes lose when 5 comes up.
    h.drop(k1000, kStraight5 + 1);
    // Keeps the chips in flight for two ticks, which separates the moment they leave from the
    // moment the total is cleared.
    h.view.landingTicks = 2;
    h.spin_to(kPocketOf5);
    h.tick(5);
    EXPECT_EQ(flights_at(h.view, true).size(), 2u);
    EXPECT_EQ(h.g().look.totalShown, 2000); // the chips are still on their way
    h.tick(2);
    EXPECT_EQ(h.g().look.totalShown, 0);
    EXPECT_EQ(h.host->firstArgs("doRouletteResult"), std::vector<long long>{0});
    h.settle();
    EXPECT_TRUE(h.view.wins.empty());
    EXPECT_EQ(ex_lMyMoney, 98000);
    EXPECT_EQ(h.saved_money(), 98000);
}

// One stake on one spot, the ball in one pocket, and what comes back.
struct PayCase {
    int chipRow;
    int chip;
    int spot;
    // A position on the wheel, not the number in it: position 10 holds 5 and position 19 holds 00.
    int pocket;
    // Stake and winnings together, or 0 for a lost bet. A 500 chip on a straight gives 500 x 36 =
    // 18000.
    std::int64_t credit;
};

class RoulettePayout : public ::testing::TestWithParam<PayCase> {};

TEST_P(RoulettePayout, ReturnsStakePlusItsMultiple) {
    const PayCase c = GetParam();
    RouletteHarness h(100000, 0, c.chipRow);
    h.open_table();
    const std::int64_t stake = current_chip(c.chip);
    ASSERT_TRUE(h.drop(c.chip, c.spot));
    h.spin_to(c.pocket);
    h.settle();
    EXPECT_EQ(ex_lMyMoney, 100000 - stake + c.credit);
    // A lost bet must produce no credit at all, not a credit of zero.
    if (c.credit > 0)
        EXPECT_EQ(h.view.wins, std::vector<std::int64_t>{c.credit});
    else
        EXPECT_TRUE(h.view.wins.empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoulettePayout,
                         ::testing::Values(PayCase{0, 0, 130, 0, 700},   // the five numbers: 100 returns 700
                                           PayCase{0, 0, 130, 19, 700},  // 00 is one of them
                                           PayCase{0, 0, 130, 10, 0},    // 5 is not
                                           PayCase{1, 0, 1, 19, 18000},  // 00 straight
                                           PayCase{1, 0, 0, 0, 18000},   // 0 straight
                                           PayCase{1, 0, 38, 19, 9000},  // 0-00 split
                                           PayCase{1, 0, 6, 10, 18000},  // straight 5
                                           PayCase{1, 0, 41, 10, 9000},  // split 4-5
                                           PayCase{1, 0, 97, 10, 6000},  // street 4-6
                                           PayCase{1, 0, 108, 10, 4500}, // corner 1-2-4-5
                                           PayCase{1, 0, 131, 10, 3000}, // line 1-6
                                           PayCase{1, 0, 143, 10, 1000}, // red
                                           PayCase{1, 0, 145, 10, 1000}, // odd
                                           PayCase{1, 0, 146, 10, 1500}, // first dozen
                                           PayCase{1, 0, 152, 10, 1500}, // second column
                                           PayCase{1, 0, 149, 10, 1000}, // low
                                           PayCase{1, 0, 142, 19, 0},    // even loses on 00
                                           PayCase{1, 0, 143, 0, 0},     // red loses on 0
                                           PayCase{1, 0, 151, 19, 0}));  // a column loses on 00

TEST(RouletteSettlement, TopGradeStraightAtTheTableMaximumIsPaidExactly) {
    // Grade SS, chip row 2: the 100,000,000 chip. A straight on 1 wins 35 times it: 3,500,000,000 plus the stake.
    RouletteHarness h(1000000000, 5, 2);
    h.open_table();
    // The amounts below hold only for this chip, so a different grade or row table stops the test
    // here.
    ASSERT_EQ(current_chip(4), 100000000);
    ASSERT_TRUE(h.drop(4, 2));
    h.spin_to(18); // number 1
    h.settle();
    EXPECT_EQ(h.view.wins, std::vector<std::int64_t>{3600000000LL});
    EXPECT_EQ(h.view.winSteps, std::vector<std::int64_t>{360000000LL});
    // 1,000,000,000 - 100,000,000 + 3,600,000,000. Both the credit and this balance exceed a
    // signed 32-bit integer, so a narrower type anywhere on the way would show up.
    EXPECT_EQ(ex_lMyMoney, 4500000000LL);
    EXPECT_EQ(h.saved_money(), 4500000000LL);
    EXPECT_EQ(h.host->firstArgs("doMyMoney").back(), 4500000000LL);
}

TEST(RouletteSettlement, HistoryListsTheLast16ResultsOldestFirst) {
    RouletteHarness h(1000000, 1, 0); // grade C, chips from 500
    h.open_table();
    std::vector<std::string> expected;
    for (int spin = 0; spin < 18; ++spin) {
        // 7 and 38 share no factor, so the 18 pockets all differ and a history shifted by one
        // entry cannot match by chance.
        const int pocket = (spin * 7) % 38;
        h.drop(k500, kRed);
        h.spin_to(pocket);
        // Room for two characters, as in 00, and the terminator.
        char text[4];
        pocket_text(pocket, text);
        expected.emplace_back(text);
        h.settle();
    }
    // Drops the first two of the 18 results, so entry 0 must be the third spin, pocket 14.
    expected.erase(expected.begin(), expected.end() - 16);
    ASSERT_EQ(h.g().historyCount, 16);
    EXPECT_TRUE(h.g().historyScrolled);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(h.g().history[i].text, expected[static_cast<std::size_t>(i)]) << "entry " << i;
    }
    // The newest result is last: 119 % 38 is pocket 5, which holds the black 11.
    EXPECT_EQ(h.g().history[15].colour, pocket_colour((17 * 7) % 38));
}

} // namespace
