/*
 * Plays four games with known results through the harness and checks the career totals they leave
 * behind, in memory and after reading the record back. The bet is made once and carries over from
 * game to game, so each pass of the loop only arranges, deals, holds and finishes.
 */
#include "videopoker_harness.h"

#include "state/career.h"
#include "state/career_format.h"
#include "state/money.h"
#include "state/player_state.h"
#include "videopoker/rules/pay_table.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Game {
    const char* hand; // held whole
    int payCode;
};

// 10,000 a game, kept for the next game: jacks return the stake (a push), a full house (+60,000), nothing
// (-10,000), a royal flush (+490,000).
const std::vector<Game> kGames = {
    {"Jc Jd 2h 5s 9c", PAY_JACKS_OR_BETTER},
    {"Kc Kd Kh Ac As", PAY_FULL_HOUSE},
    {"Tc Td 2h 5s 9c", PAY_NO_WIN},
    {"Th Jh Qh Kh Ah", PAY_ROYAL_FLUSH},
};

TEST(VideoPokerCareer, EachGameIsRecordedAsItIsSettledAndSaved) {
    VideoPokerHarness h{100000};
    h.open_table();
    h.bet_to(2);
    // The first 10,000 is already staked here, so it is added back to get the balance before any
    // game.
    const std::int64_t start = ex_lMyMoney + 10000;
    std::array<std::int64_t, kCareerCounts> classes{};
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.hand);
        h.arrange(game.hand);
        h.deal();
        h.hold_and_draw({0, 1, 2, 3, 4});
        h.finish_game();
        ++classes[static_cast<std::size_t>(game.payCode)];
    }
    const CareerStats& s = career_table(CareerTable::VideoPoker).total;
    EXPECT_EQ(s.games, 4);
    EXPECT_EQ(s.won, 2);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.pushed, 1);
    // Four stakes of 10,000 against payouts of 10,000, 70,000, 0 and 500,000. biggestWin is net of
    // the stake, and the loss in the third game sets the streak back, so the royal flush counts as
    // 1.
    EXPECT_EQ(s.staked, 40000);
    EXPECT_EQ(s.paid, 580000);
    EXPECT_EQ(s.paid - s.staked, saved_balance() - start);
    EXPECT_EQ(s.biggestWin, 490000);
    EXPECT_EQ(s.streak, 1);
    EXPECT_EQ(s.longestStreak, 1);
    EXPECT_EQ(s.counts, classes);

    const std::vector<unsigned char> inMemory = encode_career(career_record());
    reset_career();
    ASSERT_TRUE(careerRead()) << "the record was saved";
    EXPECT_EQ(encode_career(career_record()), inMemory);
}

} // namespace
