#include "baccarat_harness.h"

#include "state/career.h"
#include "state/career_format.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Coup {
    const char* name;
    std::vector<std::string> cards;                 // player, banker, player, banker, then the thirds
    std::vector<std::pair<int, std::int64_t>> bets; // the user's
};

// Coups one after another at one table: a banker natural (+950), a player natural with a tie bet lost (+500), a
// tie of naturals paying the tie bet and returning the banker bet (+8,000), a player 7 against a banker 6 with no
// natural, the banker bet lost (-1,000).
const std::vector<Coup> kCoups = {
    {"banker natural", {"7", "9", "K", "K"}, {{ZONE_BANKER, 1000}}},
    {"player natural", {"9", "7", "K", "K"}, {{ZONE_PLAYER, 1000}, {ZONE_TIE, 500}}},
    {"tie of naturals", {"9", "9", "K", "K"}, {{ZONE_BANKER, 1000}, {ZONE_TIE, 1000}}},
    {"no natural", {"4", "3", "3", "3"}, {{ZONE_BANKER, 1000}}},
};

TEST(BaccaratCareer, EachCoupIsRecordedAsItIsSettledAndSaved) {
    BaccaratHarness h(1000000, 1, 1);
    h.open_table();
    const std::int64_t start = ex_lMyMoney;
    for (const Coup& coup : kCoups) {
        SCOPED_TRACE(coup.name);
        h.arrange(coup.cards);
        for (auto [zone, amount] : coup.bets) {
            h.rules.set_user_bettingMoney(kBacUserSeat, zone, amount);
            h.view.deliver();
        }
        h.press(BAC_BTN_DEAL);
        ASSERT_TRUE(h.tick_until([&] { return h.t().gameState == BAC_STATE_RESULT; }, 500));
        h.finish_coup();
    }
    const CareerStats& s = career_table(CareerTable::Baccarat).total;
    EXPECT_EQ(s.games, 4);
    EXPECT_EQ(s.won, 3);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.pushed, 0);
    EXPECT_EQ(s.staked, 5500);
    EXPECT_EQ(s.paid, 13950);
    EXPECT_EQ(s.paid - s.staked, ex_lMyMoney - start);
    EXPECT_EQ(s.biggestWin, 8000);
    EXPECT_EQ(s.longestStreak, 3);
    EXPECT_EQ(s.streak, 0);
    EXPECT_EQ(s.counts[kCareerNaturals], 3);

    const std::vector<unsigned char> inMemory = encode_career(career_record());
    reset_career();
    ASSERT_TRUE(careerRead()) << "the record was saved";
    EXPECT_EQ(encode_career(career_record()), inMemory);
}

TEST(BaccaratCareer, BetsTakenBackAfterDealAreNoStakeAndLeavingTheResultIsPaidOnce) {
    BaccaratHarness h(1000000, 1, 1);
    h.open_table();
    h.rules.set_user_bettingMoney(kBacUserSeat, ZONE_BANKER, 1000);
    h.view.deliver();
    h.press(BAC_BTN_DEAL);
    h.rules.pre_replaceScene(); // before the cards go out the bets are the user's
    EXPECT_EQ(career_table(CareerTable::Baccarat).total.staked, 0);
    EXPECT_EQ(career_table(CareerTable::Baccarat).total.games, 0);

    BaccaratHarness again(1000000, 1, 1);
    again.open_table();
    again.arrange({"7", "9", "K", "K"});
    again.bet_and_deal(ZONE_BANKER, 1000);
    again.rules.pre_replaceScene(); // the result is shown: the win is paid at once
    const CareerStats& s = career_table(CareerTable::Baccarat).total;
    EXPECT_EQ(s.won, 1);
    EXPECT_EQ(s.paid, 1950);
    again.tick(200);
    EXPECT_EQ(career_table(CareerTable::Baccarat).total.paid, 1950) << "the chips landing later pay nothing more";
}

} // namespace
