#include "baccarat_harness.h"

#include "state/grades.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A betting table at tick t of turn k's forcing tick with seat order[k] to bet.
struct Turn {
    BaccaratHarness h{1000000, 1, 1, false};
    int k = 1;
    int seat = 0;

    Turn() {
        h.open_table();
        seat = h.t().order[k];
        h.t().tick = 20; // turn 1 forces its bet at tick 20
    }
};

// What the draws after srand(seed) make a computer player with `money` do on its forcing tick.
struct Decision {
    std::int64_t zoneStake = 0;
    int zone = -1;
    std::int64_t tieStake = 0;
    std::int64_t pending = 0;
};

Decision expected_decision(unsigned seed, std::int64_t money) {
    std::srand(seed);
    Decision d;
    (void)std::rand(); // odd or even: on the forcing tick it bets either way
    const std::int64_t stake = get_others_bettingMoney(money, OverCapStake::MinimumBet);
    const std::int64_t mb = ex_nMinBet;
    if (std::rand() % 20 == 3 && stake <= current_chip(1)) {
        d.tieStake = stake;
        return d;
    }
    const bool small = stake < 10 * mb;
    const int r1 = std::rand();
    const int r2 = std::rand() % 10;
    d.zone = r1 % 2 == 0 ? ZONE_PLAYER : ZONE_BANKER;
    if (small || r2 != 3) {
        d.zoneStake = stake;
    } else {
        d.pending = mb * (std::rand() % 4 + 1);
        d.zoneStake = stake - d.pending;
    }
    return d;
}

TEST(BaccaratOtherBetting, FollowsTheDrawsOnTheForcingTick) {
    int ties = 0, splits = 0, plain = 0;
    for (unsigned seed = 1; seed <= 600; ++seed) {
        Turn turn;
        BaccaratTable& t = turn.h.t();
        const std::int64_t money = t.others[turn.seat].money;
        const Decision want = expected_decision(seed, money);
        std::srand(seed);
        turn.h.rules.set_others_betting(turn.k, 20);
        turn.h.view.deliver();
        SCOPED_TRACE(seed);
        const std::int64_t* bet = t.bet[turn.seat];
        if (want.tieStake > 0) {
            ++ties;
            EXPECT_EQ(bet[ZONE_TIE], want.tieStake);
            EXPECT_LE(bet[ZONE_TIE], current_chip(1)) << "a tie-only bet is never above the second chip";
            EXPECT_EQ(t.tick, 25);
        } else {
            EXPECT_EQ(bet[want.zone], want.zoneStake);
            EXPECT_EQ(t.pendingTie, want.pending);
            if (want.pending > 0) {
                ++splits;
                EXPECT_GE(want.zoneStake + want.pending, 10 * std::int64_t{ex_nMinBet})
                    << "only a stake of ten minimum bets or more splits";
                EXPECT_EQ(t.tick, 20) << "the tie part follows within the turn";
            } else {
                ++plain;
                EXPECT_EQ(t.tick, 25);
            }
        }
        EXPECT_EQ(t.others[turn.seat].money, money - bet[0] - bet[1] - bet[2]);
    }
    EXPECT_GT(ties, 0);
    EXPECT_GT(splits, 0);
    EXPECT_GT(plain, 0);
}

TEST(BaccaratOtherBetting, OddDrawsWaitUntilTheForcingTick) {
    // The first seed whose first draw is odd: before the forcing tick the player does nothing.
    unsigned seed = 1;
    for (;; ++seed) {
        std::srand(seed);
        if (std::rand() % 2 == 1)
            break;
    }
    Turn turn;
    turn.h.t().tick = 17;
    std::srand(seed);
    turn.h.rules.set_others_betting(turn.k, 20);
    const std::int64_t* bet = turn.h.t().bet[turn.seat];
    EXPECT_EQ(bet[0] + bet[1] + bet[2], 0);
    EXPECT_EQ(turn.h.t().tick, 17);
}

TEST(BaccaratOtherBetting, ASplitPlacesItsTiePartLaterInTheSameTurn) {
    Turn turn;
    BaccaratTable& t = turn.h.t();
    t.bet[turn.seat][ZONE_BANKER] = 5000;
    t.pendingTie = 400;
    const std::int64_t money = t.others[turn.seat].money;
    // An odd draw before the turn's last tick waits; the last tick places it whatever the draw.
    unsigned odd = 1;
    for (;; ++odd) {
        std::srand(odd);
        if (std::rand() % 2 == 1)
            break;
    }
    t.tick = 22;
    std::srand(odd);
    turn.h.rules.set_others_betting(turn.k, 20);
    EXPECT_EQ(t.bet[turn.seat][ZONE_TIE], 0);
    t.tick = 25;
    std::srand(odd);
    turn.h.rules.set_others_betting(turn.k, 20);
    turn.h.view.deliver();
    EXPECT_EQ(t.bet[turn.seat][ZONE_TIE], 400);
    EXPECT_EQ(t.pendingTie, 0);
    EXPECT_EQ(t.others[turn.seat].money, money - 400);
}

// Every computer player bets once per coup, within its own turn, and a new one sits down first.
TEST(BaccaratOtherBetting, EachPlayerBetsWithinItsTurn) {
    BaccaratHarness h;
    h.open_table();
    for (int k = 0; k < 4; ++k) {
        const int seat = h.t().order[k];
        h.tick_until([&] { return h.t().tick >= 5 + 10 * k; });
        const std::int64_t* bet = h.t().bet[seat];
        EXPECT_EQ(bet[0] + bet[1] + bet[2], 0) << "turn " << k;
        h.tick_until([&] { return h.t().tick >= 15 + 10 * k; });
        EXPECT_GT(bet[0] + bet[1] + bet[2], 0) << "turn " << k;
    }
}

struct Leaving {
    const char* name;
    int money;     // in minimum bets
    int threshold; // in minimum bets
    bool leaves;
};

TEST(BaccaratOtherLeaving, AtAQuarterOfTheStartOrTwiceTheMinimum) {
    const std::vector<Leaving> cases = {
        {"WellAbove", 40, 10, false},      {"AtTheQuarter", 10, 10, false},       {"JustBelowTheQuarter", 10, 11, true},
        {"AtTwiceTheMinimum", 2, 0, true}, {"AboveTwiceTheMinimum", 3, 0, false},
    };
    for (const Leaving& c : cases) {
        BaccaratHarness h;
        h.open_table();
        const std::int64_t mb = ex_nMinBet;
        const int seat = h.t().order[2];
        OtherPlayer& player = h.t().others[seat];
        player.money = c.money * mb;
        player.leaveThreshold = c.threshold * mb;
        const std::int8_t name = player.nameIndex;
        const std::int8_t next = h.t().nameDeck[h.t().nameCursor];
        h.tick(1);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!h.t().look.panelShown[seat], c.leaves);
        if (c.leaves) {
            EXPECT_EQ(player.nameIndex, next);
            // The new player sits down at the first tick of its turn and bets from the next one on.
            h.tick_until([&] { return h.t().tick == 26; });
            EXPECT_TRUE(h.t().look.panelShown[seat]);
            EXPECT_EQ(h.t().bet[seat][0] + h.t().bet[seat][1] + h.t().bet[seat][2], 0);
        } else {
            EXPECT_EQ(player.nameIndex, name);
        }
    }
}

} // namespace
