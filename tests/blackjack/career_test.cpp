#include "blackjack_harness.h"

#include "state/career.h"
#include "state/career_format.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kStanders = {"T7", "T8", "", "T9", "97"};

std::vector<std::string> with_user(const std::string& user) {
    std::vector<std::string> seats = kStanders;
    seats[kUserSeat] = user;
    return seats;
}

struct Game {
    const char* name;
    std::string user, dealer;
    std::vector<std::string> play;
    std::vector<int> actions;
    int insurance;
};

// Games played one after another at one table, each settled as the settlement tests show: a blackjack (+1,500),
// a doubled win (+2,000), a split with a win and a push (+1,000), insurance taken on a dealer blackjack (0, a
// push), a bust (-1,000).
const std::vector<Game> kGames = {
    {"blackjack", "AQ", "97", {}, {}, kPopupNo},
    {"doubled win", "65", "T7", {"9"}, {BTN_DOUBLE}, kPopupNo},
    {"split win and push", "TT", "T9", {"K", "9"}, {BTN_SPLIT, BTN_STAND, BTN_STAND}, kPopupNo},
    {"insured dealer blackjack", "T9", "AK", {}, {}, kPopupYes},
    {"bust", "T6", "T7", {"K"}, {BTN_HIT}, kPopupNo},
};

TEST(BlackjackCareer, EachGameIsRecordedAsItIsSettledAndSaved) {
    BlackjackHarness h;
    h.open_table();
    const std::int64_t start = ex_lMyMoney;
    std::vector<std::int64_t> balances;
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.name);
        h.arrange_deal(with_user(game.user), game.dealer, game.play);
        if (balances.empty())
            h.bet_and_deal(1000);
        else
            h.deal_when_offered(); // the last stake of 1,000 is put down again by itself
        ASSERT_EQ(h.t().bet[kUserSeat][0], 1000);
        ASSERT_TRUE(h.play_to_end(game.actions, game.insurance));
        balances.push_back(ex_lMyMoney);
    }
    const CareerTableRecord& table = career_table(CareerTable::Blackjack);
    const CareerStats& s = table.total;
    EXPECT_EQ(s.games, 5);
    EXPECT_EQ(s.won, 3);
    EXPECT_EQ(s.pushed, 1);
    EXPECT_EQ(s.lost, 1);
    // Stakes: 1,000 a game, the double's 1,000, the split's 1,000 and the insurance's 500.
    EXPECT_EQ(s.staked, 7500);
    EXPECT_EQ(s.paid - s.staked, ex_lMyMoney - start);
    EXPECT_EQ(s.biggestWin, 2000);
    EXPECT_EQ(s.streak, 0);
    EXPECT_EQ(s.longestStreak, 3);
    EXPECT_EQ(s.counts[kCareerBlackjacks], 1);
    ASSERT_EQ(table.chartCount, 5);
    EXPECT_EQ(std::vector<std::int64_t>(table.chart.begin(), table.chart.begin() + 5), balances);
    EXPECT_FALSE(table.game.open);
    for (const CareerTableRecord& other : career_record().tables) {
        if (&other != &table) {
            EXPECT_EQ(other.total.games, 0);
        }
    }

    const std::vector<unsigned char> inMemory = encode_career(career_record());
    reset_career();
    ASSERT_TRUE(careerRead()) << "the record was saved";
    EXPECT_EQ(encode_career(career_record()), inMemory);
}

TEST(BlackjackCareer, AGameLeftAfterTheDealIsLostAndAStakeTakenBackIsNoGame) {
    BlackjackHarness h;
    h.open_table();
    h.bet_and_deal(1000);
    h.rules.pre_replaceScene();
    EXPECT_EQ(career_table(CareerTable::Blackjack).total.lost, 1);
    EXPECT_EQ(career_table(CareerTable::Blackjack).total.staked, 1000);

    BlackjackHarness again;
    again.open_table();
    ASSERT_TRUE(again.tick_until([&] { return again.t().look.circleEnabled; }, 200));
    again.touch_circle();
    again.rules.pre_replaceScene(); // before the deal: the stake goes back
    const CareerStats& s = career_table(CareerTable::Blackjack).total;
    EXPECT_EQ(s.games, 0);
    EXPECT_EQ(s.staked, 0);
}

} // namespace
