/*
 * Plays arranged coups through the table's rules and follows the money: what a bet returns, what
 * the balance and the save hold, and what the host is told. Most tests open the table on a
 * harness, fix the coming cards, put bets down, deal, and tick on until the result or the end of
 * the coup. The user's balance is the global ex_lMyMoney, so expected amounts are worked out from
 * the harness's opening money or from a reading taken at a chosen moment. A coup's payments come
 * during the result, so final balances are read only after finish_coup.
 */
#include "baccarat/rules/baccarat_payout.h"
#include "baccarat_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The back field counts the stake as well as the winnings, so a lost bet is 0, not a negative
// amount.
struct Return {
    int winner;
    std::int64_t bet;
    std::int64_t back;
};

// Exact integers: the banker's 5% commission is truncated, never rounded through floating point.
TEST(BaccaratPayout, WinsReturnStakeAndWinningsExactly) {
    // The 1001 case fixes where the fraction is dropped: 1001 * 1.95 is 1951.95 and 1951 is
    // expected, whereas cutting the commission of 50.05 to 50 first would give 1952. The 77700000
    // case needs 64 bits in any form that multiplies by 195 before dividing by 100, as the product
    // is 15151500000. A tie pays eight to one plus the stake, hence nine times the bet.
    const std::vector<Return> cases = {
        {WIN_BANKER, 1000, 1950},
        {WIN_BANKER, 1001, 1951},
        {WIN_BANKER, 77700000, 151515000},
        {WIN_BANKER, 100000000, 195000000},
        {WIN_PLAYER, 1000, 2000},
        {WIN_PLAYER, 100000000, 200000000},
        {WIN_TIE, 1000, 9000},
        {WIN_TIE, 100000000, 900000000},
        {WIN_NONE, 1000, 0},
    };
    for (const Return& c : cases)
        EXPECT_EQ(baccarat_return(c.winner, c.bet), c.back) << c.winner << " " << c.bet;
}

// Player P1 B1 P2 B2 (then thirds) for each result.
const std::vector<std::string> kPlayerWins = {"9", "7", "K", "K"};
// A king counts nothing, so this is 7 against a natural 9. Each of the three hands holds a
// natural, which ends the coup at four cards, so no third cards need listing.
const std::vector<std::string> kBankerWins = {"7", "9", "K", "K"};
const std::vector<std::string> kTie = {"9", "9", "K", "K"};

// One coup with the user's bets; name also becomes part of the test's name.
struct Settled {
    const char* name;
    std::vector<std::string> cards;
    std::vector<std::pair<int, std::int64_t>> bets; // zone, amount: the user's bets
    std::int64_t back;                              // what the user gets back
};

class UserSettlement : public ::testing::TestWithParam<Settled> {};

// Checks the balance at two points, at Deal and after the coup. For a winning 1000 on the banker,
// 100000000 falls to 99999000, which Deal saves, and ends at 100000950 once 1950 has come back.
TEST_P(UserSettlement, CreditsTheUserAndSavesIt) {
    const Settled& c = GetParam();
    BaccaratHarness h(100000000, 1, 1);
    h.open_table();
    h.arrange(c.cards);
    std::int64_t staked = 0;
    for (auto [zone, amount] : c.bets) {
        // The amount goes straight to the rules instead of through a touch with a selected chip,
        // so it need not be a chip's value; 1001 could not be tested otherwise.
        h.rules.set_user_bettingMoney(kBacUserSeat, zone, amount);
        h.view.deliver();
        staked += amount;
    }
    // The bets have already left the balance, so adding them back gives the money held before the
    // first one.
    const std::int64_t before = ex_lMyMoney + staked;
    h.press(BAC_BTN_DEAL);
    EXPECT_EQ(h.saved_money(), before - staked) << "Deal saves the balance after the bets";
    h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT; });
    h.finish_coup();
    EXPECT_EQ(ex_lMyMoney, before - staked + c.back);
    EXPECT_EQ(h.saved_money(), ex_lMyMoney);
    // The wins are summed so that the check holds however many credits a coup is paid in: the last
    // case may arrive as 1000 pushed and 9000 won.
    std::int64_t shown = 0;
    for (std::int64_t win : h.view.wins)
        shown += win;
    EXPECT_EQ(shown, c.back) << "every credit starts the win display";
}

// A losing side bet must not reduce what the winning one brings: PlayerWinDoubles expects the full
// 2000 although 500 on Tie is lost. The lambda at the end supplies the test names, which must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    BaccaratSettlement, UserSettlement,
    ::testing::Values(Settled{"BankerWinOnAThousand", kBankerWins, {{ZONE_BANKER, 1000}}, 1950},
                      Settled{"BankerWinOnOneThousandAndOne", kBankerWins, {{ZONE_BANKER, 1001}}, 1951},
                      Settled{"BankerWinOnSeventySevenMillion", kBankerWins, {{ZONE_BANKER, 77700000}}, 151515000},
                      Settled{"PlayerWinDoubles", kPlayerWins, {{ZONE_PLAYER, 1000}, {ZONE_TIE, 500}}, 2000},
                      Settled{"LostBetsReturnNothing", kBankerWins, {{ZONE_PLAYER, 1000}, {ZONE_TIE, 500}}, 0},
                      Settled{"TiePushesPlayerBet", kTie, {{ZONE_PLAYER, 1000}}, 1000},
                      Settled{"TiePushesAndPaysTheTieBet", kTie, {{ZONE_BANKER, 1000}, {ZONE_TIE, 1000}}, 10000}),
    [](const ::testing::TestParamInfo<Settled>& info) { return std::string(info.param.name); });

// Looks at a moment inside the result, not at its end: the pushed 1000 has gone from the stack and
// the label, while the winning 500 still lies there. A label that kept the pushed bet would read
// 1500.
TEST(BaccaratSettlement, APushLeavesOnlyTheTieBetOnTheSeatsLabel) {
    BaccaratHarness h;
    h.open_table();
    h.arrange(kTie);
    h.rules.set_user_bettingMoney(kBacUserSeat, ZONE_PLAYER, 1000);
    h.rules.set_user_bettingMoney(kBacUserSeat, ZONE_TIE, 500);
    h.view.deliver();
    h.press(BAC_BTN_DEAL);
    h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT && h.t().tick == 20; });
    EXPECT_EQ(h.t().look.betLabel[kBacUserSeat], 500);
    EXPECT_EQ(h.t().look.stacks[kBacUserSeat][ZONE_PLAYER], 0);
    EXPECT_EQ(h.t().look.stacks[kBacUserSeat][ZONE_TIE], 500);
}

// At the top grade the table's maximum on Tie returns nine times over, beyond any 32-bit intermediate.
TEST(BaccaratSettlement, TieAtTheTopGradesMaximumReturnsNineHundredMillion) {
    BaccaratHarness h(1000000000, kTopGrade, 2);
    // The amounts below are written for this maximum, so a different limit at the top grade stops
    // the test here instead of failing on the balance.
    ASSERT_EQ(ex_nMaxBet, 100000000);
    h.open_table();
    h.arrange(kTie);
    h.rules.set_user_bettingMoney(kBacUserSeat, ZONE_TIE, ex_nMaxBet);
    h.view.deliver();
    h.press(BAC_BTN_DEAL);
    h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT; });
    h.finish_coup();
    // The sum is 1800000000 and is worked out in int, because the literals are ints. Anything
    // above 2147483647 would need a 64-bit operand.
    EXPECT_EQ(ex_lMyMoney, 1000000000 - 100000000 + 900000000);
    EXPECT_EQ(h.saved_money(), ex_lMyMoney);
}

// Whatever the seats bet, after the coup every chip is with a player or the house.
TEST(BaccaratSettlement, ComputerPlayersAreSettledLikeTheUser) {
    for (const auto& cards : {kPlayerWins, kBankerWins, kTie}) {
        BaccaratHarness h;
        h.open_table();
        std::int64_t before[kBacSeatCount] = {};
        h.tick(45); // every computer player takes its turn
        // The cards are arranged after the computer players have bet, so their bets cannot depend
        // on the result.
        h.arrange(cards);
        for (int s : kBacComputerSeats)
            before[s] = h.t().others[s].money + h.t().bet[s][0] + h.t().bet[s][1] + h.t().bet[s][2];
        std::int64_t bets[kBacSeatCount][kZoneCount];
        // Keeps the stakes as they stood before the deal, since the expected returns are worked
        // out after the coup is over. The block copy relies on the table's bet array having
        // exactly kBacSeatCount rows of kZoneCount. The user's chip goes down later, so the user's
        // row is not used.
        std::copy(&h.t().bet[0][0], &h.t().bet[0][0] + kBacSeatCount * kZoneCount, &bets[0][0]);
        h.bet_and_deal(ZONE_TIE, current_chip(0));
        // Read before finish_coup, which runs on past the result to the next coup.
        const int winner = h.t().tableau.winner();
        h.finish_coup();
        for (int s : kBacComputerSeats) {
            // Winner values lie one above the zone numbers, so winner - 1 picks the bet on the
            // winning zone. This needs a decided coup, as a winner of 0 would index before the
            // row.
            std::int64_t back = baccarat_return(winner, bets[s][winner - 1]);
            // A tie also hands back the bets on both sides. With 1000 on Banker and 500 on Tie,
            // back is 4500 + 1000 = 5500.
            if (winner == WIN_TIE)
                back += bets[s][ZONE_PLAYER] + bets[s][ZONE_BANKER];
            EXPECT_EQ(h.t().others[s].money, before[s] - bets[s][0] - bets[s][1] - bets[s][2] + back) << s;
        }
    }
}

// One of Player and Banker per coup, Tie always; the maximum is checked before the balance.
TEST(BaccaratBets, PlayerAndBankerExcludeEachOtherAndTieStaysOpen) {
    BaccaratHarness h;
    h.open_table();
    h.view.selected = 0;
    // The first side touched closes the other one. The touch on Player is refused, Tie is taken,
    // and Banker still accepts a second chip, so three chips in all leave the balance.
    h.touch_zone(ZONE_BANKER);
    h.touch_zone(ZONE_PLAYER);
    h.touch_zone(ZONE_TIE);
    h.touch_zone(ZONE_BANKER);
    const std::int64_t chip = current_chip(0);
    EXPECT_EQ(h.t().bet[kBacUserSeat][ZONE_PLAYER], 0);
    EXPECT_EQ(h.t().bet[kBacUserSeat][ZONE_BANKER], 2 * chip);
    EXPECT_EQ(h.t().bet[kBacUserSeat][ZONE_TIE], chip);
    EXPECT_FALSE(h.t().look.zoneMarker[ZONE_PLAYER]);
    EXPECT_TRUE(h.t().look.zoneMarker[ZONE_BANKER]);
    EXPECT_EQ(ex_lMyMoney, 100000 - 3 * chip);
}

TEST(BaccaratBets, TheMaximumIsCheckedBeforeTheBalance) {
    BaccaratHarness h(100000000, 1, 2);
    h.open_table();
    h.view.selected = 4;
    const std::int64_t chip = current_chip(4);
    int accepted = 0;
    // Fills Tie until one more chip would pass the maximum, so the next touch is certain to be
    // over it whatever the chip's value at this grade.
    while (h.rules.user_bets() + chip <= ex_nMaxBet) {
        h.touch_zone(ZONE_TIE);
        ++accepted;
    }
    h.view.messageBars.clear();
    ex_lMyMoney = 0; // neither check passes now: the maximum speaks first
    h.touch_zone(ZONE_TIE);
    EXPECT_EQ(h.view.messageBars, std::vector<int>{kBacMessageMaxBet});
    EXPECT_EQ(h.rules.user_bets(), accepted * chip);

    // The opposite case: nothing is bet, so the maximum is no obstacle and only the balance, one
    // short of the smallest chip, can refuse.
    BaccaratHarness poor;
    poor.open_table();
    ex_lMyMoney = current_chip(0) - 1;
    poor.view.selected = 0;
    poor.touch_zone(ZONE_PLAYER);
    EXPECT_EQ(poor.view.messageBars, std::vector<int>{kBacMessageNoMoney});
    EXPECT_EQ(poor.rules.user_bets(), 0);
}

TEST(BaccaratBets, RebetGivesTheBetsBackUnsavedAndOpensAllZones) {
    BaccaratHarness h;
    h.open_table();
    h.view.selected = 1;
    h.touch_zone(ZONE_BANKER);
    h.touch_zone(ZONE_TIE);
    ASSERT_EQ(h.t().look.buttons[BAC_BTN_REBET].mode, BacButtonMode::Active);
    // saved_balance is the figure a save would write now, with the undealt bets counted in. The
    // saved_money check at the end reads what was really written, and -1 there means no save took
    // place.
    EXPECT_EQ(saved_balance(), 100000) << "bets not yet dealt are still the user's";
    h.press(BAC_BTN_REBET);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.rules.user_bets(), 0);
    EXPECT_TRUE(h.t().look.zoneMarker[ZONE_PLAYER]);
    EXPECT_EQ(h.t().look.buttons[BAC_BTN_DEAL].mode, BacButtonMode::Inactive);
    EXPECT_TRUE(h.t().bettingOpen) << "the chips are home";
    EXPECT_EQ(h.saved_money(), -1) << "nothing was written";
}

// A chip still in the air when Deal is pressed lands without offering Deal or Rebet again, and a second press
// does nothing: one deal, one result, one report.
TEST(BaccaratBets, DealAndRebetActOnlyBeforeTheDealIsRequested) {
    BaccaratHarness h;
    h.open_table();
    // With three ticks of flight, tick(4) brings the first chip down, and the second one, placed
    // just before Deal, is still in the air when Deal is pressed.
    h.view.landingTicks = 3;
    h.view.selected = 0;
    h.touch_zone(ZONE_PLAYER);
    h.tick(4);
    ASSERT_EQ(h.t().look.buttons[BAC_BTN_DEAL].mode, BacButtonMode::Active);
    h.rules.set_user_bettingMoney(kBacUserSeat, ZONE_PLAYER, current_chip(0)); // a second chip on its way
    h.press(BAC_BTN_DEAL);
    h.tick(4);
    EXPECT_NE(h.t().look.buttons[BAC_BTN_DEAL].mode, BacButtonMode::Active);
    EXPECT_NE(h.t().look.buttons[BAC_BTN_REBET].mode, BacButtonMode::Active);
    // Even a stale press reaching the rules changes nothing.
    h.t().look.buttons[BAC_BTN_DEAL] = {BacButtonMode::Active, true};
    h.t().look.buttons[BAC_BTN_REBET] = {BacButtonMode::Active, true};
    // Taken after the deal was requested: a Rebet that got through would raise this balance by the
    // two chips and empty user_bets.
    const std::int64_t balance = ex_lMyMoney;
    h.press(BAC_BTN_REBET);
    h.press(BAC_BTN_DEAL);
    EXPECT_EQ(ex_lMyMoney, balance);
    EXPECT_EQ(h.rules.user_bets(), 2 * current_chip(0));
    h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT; });
    const std::size_t cards = h.view.cards.size();
    // A second deal would send out more cards than the coup has steps.
    EXPECT_EQ(cards, static_cast<std::size_t>(h.t().dealStep));
    h.finish_coup();
    EXPECT_EQ(h.t().gameState, BAC_STATE_BETTING);
    // The shoe is not arranged here, so the user may win or lose; a loss gives no report, hence at
    // most one.
    EXPECT_LE(h.host->count("doBaccaratResult"), 1);
}

// The k-th card dealt is shoe[start + k], in the picture and in the count, the banker's lone third card too.
TEST(BaccaratDeal, EveryCardShownIsTheCardCounted) {
    BaccaratHarness h;
    h.open_table();
    h.arrange({"3", "2", "3", "3", "A", "9"}); // player 6 stands, banker 5 draws the ace: a tie at 6
    // Read before the deal, because shoePos moves on with the cards taken.
    const std::int16_t start = h.t().shoePos;
    h.bet_and_deal(ZONE_TIE, current_chip(0));
    ASSERT_EQ(h.view.cards.size(), 5u);
    for (const BaccaratCardFlight& card : h.view.cards) {
        EXPECT_EQ(card.code, h.t().shoe[start + card.k]);
        EXPECT_EQ(card.code, h.view.prepared[static_cast<std::size_t>(card.k)]);
    }
    // The player stands, so the fifth card, k = 4, belongs to the banker and lies at index 2. Its
    // place cannot be told from k alone: had the player drawn, the same k would be the player's
    // card.
    const BaccaratCardFlight& third = h.view.cards[4];
    EXPECT_EQ(third.side, 1);
    EXPECT_EQ(third.index, 2);
    EXPECT_EQ(h.t().tableau.banker[2], card_point(third.code));
    EXPECT_EQ(h.t().tableau.bankerTotal, 6);
}

// A push is no win: 1000 on Player comes back on a tie, yet nothing is reported. The second
// argument is 1 when the bet won on a tie and 0 for the other two winners.
TEST(BaccaratResult, ReportsOnlyAWinningBetOfTheUser) {
    struct Case {
        std::vector<std::string> cards;
        int zone;
        int calls;
        std::int64_t second;
    };
    const std::vector<Case> cases = {
        {kPlayerWins, ZONE_PLAYER, 1, 0}, {kBankerWins, ZONE_BANKER, 1, 0}, {kTie, ZONE_TIE, 1, 1},
        {kTie, ZONE_PLAYER, 0, 0},        {kPlayerWins, ZONE_TIE, 0, 0},
    };
    for (const Case& c : cases) {
        BaccaratHarness h;
        h.open_table();
        h.arrange(c.cards);
        h.bet_and_deal(c.zone, current_chip(0));
        h.finish_coup();
        ASSERT_EQ(h.host->count("doBaccaratResult"), c.calls);
        for (const HostCall& call : h.host->calls)
            if (call.name == "doBaccaratResult") {
                // A JNI signature: two bytes in, nothing returned.
                EXPECT_EQ(call.signature, "(BB)V");
                EXPECT_EQ(std::get<long long>(call.args.at(1)), c.second);
            }
    }
}

} // namespace
