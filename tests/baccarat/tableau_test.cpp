#include "baccarat/rules/baccarat_tableau.h"
#include "baccarat_harness.h"

#include "state/grades.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The drawing rules written out as the dealer's card shows them. The player draws on 0..5 and stands on 6
// and 7; a natural 8 or 9 on either side ends the coup. A standing player leaves the banker to draw on 0..5.
// After a player's third card the banker draws (D) or stands (S) by its two-card total (rows) and the point of
// that card (columns 0..9).
constexpr const char* kBankerAfterThird[8] = {
    "DDDDDDDDDD", // 0
    "DDDDDDDDDD", // 1
    "DDDDDDDDDD", // 2
    "DDDDDDDDSD", // 3
    "SSDDDDDDSS", // 4
    "SSSSDDDDSS", // 5
    "SSSSSSDDSS", // 6
    "SSSSSSSSSS", // 7
};

struct Expected {
    bool playerDraws;
    bool bankerDraws;
};

Expected by_the_card(int p, int b, int p3) {
    if (p >= 8 || b >= 8)
        return {false, false};
    if (p >= 6)
        return {false, b <= 5};
    return {true, kBankerAfterThird[b][p3] == 'D'};
}

// Every pair of two-card totals and every player third card: who draws, by the step code the table deals with.
TEST(BaccaratTableau, WhoDrawsMatchesTheWrittenRulesForEveryTotalAndThirdCard) {
    for (int p = 0; p <= 9; ++p) {
        for (int b = 0; b <= 9; ++b) {
            for (int p3 = 0; p3 <= 9; ++p3) {
                const Expected want = by_the_card(p, b, p3);
                Tableau tab;
                // Two-card totals p and b from a card of that point and a ten.
                for (int point : {p, b, 0, 0})
                    tab.land(static_cast<std::int8_t>(point));
                SCOPED_TRACE(testing::Message() << "player " << p << " banker " << b << " third " << p3);
                ASSERT_EQ(tab.playerTotal, p);
                ASSERT_EQ(tab.bankerTotal, b);
                EXPECT_EQ(tab.playerDrew, want.playerDraws);
                if (!want.playerDraws) {
                    EXPECT_EQ(!tab.decided, want.bankerDraws);
                    continue;
                }
                ASSERT_FALSE(tab.decided);
                EXPECT_EQ(tab.next_side(), 0);
                tab.land(static_cast<std::int8_t>(p3));
                EXPECT_EQ(tab.playerTotal, (p + p3) % 10);
                EXPECT_EQ(!tab.decided, want.bankerDraws);
                if (!tab.decided) {
                    EXPECT_EQ(tab.next_side(), 1);
                    EXPECT_EQ(tab.next_index(), 2);
                }
            }
        }
    }
}

TEST(BaccaratTableau, CardPointsCountAceToNineAndTensAsNothing) {
    const std::vector<std::pair<int, int>> cases = {
        {0, 1}, {8, 9}, {9, 0}, {10, 0}, {12, 0}, {13, 1}, {21, 9}, {22, 0}, {51, 0}, {39, 1},
    };
    for (auto [code, point] : cases)
        EXPECT_EQ(card_point(code), point) << code;
}

// The listed coups through the table's own deal: the cards from the shoe, the totals, the cards taken and the
// winner.
struct Coup {
    const char* name;
    std::vector<std::string> cards; // player, banker, player, banker, then the third cards
    int cardsDealt;
    int playerTotal;
    int bankerTotal;
    int winner;
};

class DealtCoups : public ::testing::TestWithParam<Coup> {};

TEST_P(DealtCoups, TakeTheirCardsByTheRules) {
    const Coup& c = GetParam();
    BaccaratHarness h;
    h.open_table();
    std::vector<std::string> cards = c.cards;
    while (cards.size() < 6)
        cards.push_back("K"); // cards the coup must not take
    h.arrange(cards);
    const std::int16_t start = h.t().shoePos;
    h.bet_and_deal(ZONE_PLAYER, current_chip(0));
    EXPECT_EQ(h.t().dealStep, c.cardsDealt);
    EXPECT_EQ(h.t().shoePos, start + c.cardsDealt);
    EXPECT_EQ(h.t().tableau.playerTotal, c.playerTotal);
    EXPECT_EQ(h.t().tableau.bankerTotal, c.bankerTotal);
    h.tick(3);
    EXPECT_EQ(h.t().winner, c.winner);
}

INSTANTIATE_TEST_SUITE_P(
    BaccaratDeal, DealtCoups,
    ::testing::Values(Coup{"FiveAgainstEightNoDraw", {"2", "4", "3", "4"}, 4, 5, 8, WIN_BANKER},
                      Coup{"SixAgainstFiveOnlyBankerDraws", {"3", "2", "3", "3", "A"}, 5, 6, 6, WIN_TIE},
                      Coup{"FourAgainstSevenBankerStands", {"2", "3", "2", "4", "2"}, 5, 6, 7, WIN_BANKER},
                      Coup{"TenDrawnAgainstThreeBankerDraws", {"A", "A", "3", "2", "T", "5"}, 6, 4, 8, WIN_BANKER},
                      Coup{"EightDrawnAgainstThreeBankerStands", {"A", "A", "3", "2", "8", "5"}, 5, 2, 3, WIN_BANKER},
                      Coup{"BankerSixDrawsOnASeven", {"2", "3", "2", "3", "7", "2"}, 6, 1, 8, WIN_BANKER},
                      Coup{"BankerSixStandsOnAFive", {"2", "3", "2", "3", "5", "2"}, 5, 9, 6, WIN_PLAYER},
                      Coup{"NaturalNineEndsAtFourCards", {"9", "7", "K", "K"}, 4, 9, 7, WIN_PLAYER}),
    [](const ::testing::TestParamInfo<Coup>& info) { return std::string(info.param.name); });

} // namespace
