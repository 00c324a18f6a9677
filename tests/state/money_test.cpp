/*
 * Checks that balance changes stop at zero and at the largest 64-bit amount instead of wrapping,
 * and that chips staked but not yet dealt still count in the saved balance. The balance and the
 * held stakes are shared by the process, so tests that change them put them back with
 * reset_player_state().
 */
#include "state/money.h"

#include "state/player_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();

struct MoneyCase {
    std::int64_t balance;
    std::int64_t delta;
    std::int64_t expected;
};

class MoneyAdd : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyAdd, StaysWithinZeroAndTheTop) {
    const MoneyCase c = GetParam();
    EXPECT_EQ(money_add(c.balance, c.delta), c.expected);
}

// Sums past the top end at kTop and debts end at 0; a balance already below zero is still added to
// as it is, -5 + 10 = 5.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyAdd,
                         ::testing::Values(MoneyCase{100000, 5000, 105000}, MoneyCase{100000, -100000, 0},
                                           MoneyCase{kTop - 10, 3600000000, kTop}, MoneyCase{kTop, kTop, kTop},
                                           MoneyCase{500, -1000, 0},
                                           MoneyCase{0, std::numeric_limits<std::int64_t>::min(), 0},
                                           MoneyCase{-5, 10, 5}));

TEST(ChangeMoney, WritesTheSaturatedBalance) {
    ex_lMyMoney = kTop - 1;
    EXPECT_EQ(change_money(1000), kTop);
    EXPECT_EQ(ex_lMyMoney, kTop);
    EXPECT_EQ(change_money(-kTop), 0);
    reset_player_state();
}

} // namespace

namespace {

TEST(HeldStakes, CountAsThePlayersUntilDealt) {
    reset_player_state();
    ex_lMyMoney = 100000;
    stake_down(5000);
    stake_down(1000);
    // 94000 on hand and 6000 held make the saved 100000; dealing later drops the 5000 still held,
    // which leaves 95000.
    EXPECT_EQ(ex_lMyMoney, 94000);
    EXPECT_EQ(saved_balance(), 100000);
    stake_back(1000);
    EXPECT_EQ(ex_lMyMoney, 95000);
    EXPECT_EQ(saved_balance(), 100000);
    stakes_dealt();
    EXPECT_EQ(held_stakes(), 0);
    EXPECT_EQ(saved_balance(), 95000);
    reset_player_state();
}

} // namespace

namespace {

// The balance and the stakes not yet dealt are the player's chips together: a credit at the top stops where
// both still fit, so the stakes can always come back and the sum never overflows.
TEST(HeldStakes, ACreditAtTheTopLeavesRoomForTheHeldStakes) {
    reset_player_state();
    ex_lMyMoney = kTop;
    stake_down(3000);
    // The 3000 of room below the top belong to the held stakes, so nothing of the 50000 is
    // credited.
    EXPECT_EQ(change_money(50000), kTop - 3000);
    EXPECT_EQ(saved_balance(), kTop);
    stake_back(3000);
    EXPECT_EQ(ex_lMyMoney, kTop);
    EXPECT_EQ(held_stakes(), 0);
    reset_player_state();
}

} // namespace
