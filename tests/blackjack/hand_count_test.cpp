/*
 * These tests check how a hand is counted and labelled, how card codes become values, and what
 * makes a pair. Each builds a bare BlackjackTable with no game running, fills in a few cards and
 * calls the rule directly. The hand cases share one table of parameters, where table_with sets up
 * the hand and get_card_num returns the count and writes the label.
 */
#include "blackjack/rules/hand_count.h"
#include "blackjack_harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One hand and its result. An expected count of kNoCard means that a soft hand is still open
// between two counts, and resolve asks for a final count, as on a stand.
struct CountCase {
    const char* name;
    std::vector<std::string> cards;
    int seat;
    int hand;
    bool doubled;
    bool splitHand; // the seat holds a hand 1
    bool resolve;
    int expected;
    const char* text;
};

BlackjackTable table_with(const CountCase& c) {
    BlackjackTable t;
    // The cells are single bytes, so memset puts kNoCard into each one. Zeroed cells would not do,
    // because 0 is a real card value and would be counted.
    std::memset(t.card, kNoCard, sizeof t.card);
    std::memset(t.dealerCard, kNoCard, sizeof t.dealerCard);
    // The dealer has one row of cards of its own, so the hand number plays no part there.
    std::int8_t* cards = c.seat == kDealerSeat ? t.dealerCard : t.card[c.seat][c.hand];
    for (std::size_t i = 0; i < c.cards.size(); ++i)
        cards[i] = card_value(rank_code(c.cards[i]));
    // One card in hand 1 is enough to make hand 0 count as half of a split, which changes the
    // label of a soft 21.
    if (c.splitHand && c.seat != kDealerSeat && c.hand == 0)
        t.card[c.seat][1][0] = card_value(rank_code("5"));
    if (c.doubled)
        t.doubled[c.seat][c.hand] = 1;
    return t;
}

class HandCount : public testing::TestWithParam<CountCase> {};

TEST_P(HandCount, CountsAndLabelsTheHand) {
    const CountCase& c = GetParam();
    const BlackjackTable t = table_with(c);
    // Starts with a text that no case expects, so a call that writes no label fails.
    char text[kLabelSize] = "unset";
    const int count = get_card_num(t, c.seat, c.hand, static_cast<int>(c.cards.size()), c.resolve, text);
    EXPECT_EQ(count, c.expected);
    EXPECT_STREQ(text, c.text);
}

// A soft hand counts high by itself from 17 up: A6 gives 17, while A5 stays open until it is
// resolved. The dealer and a doubled hand take the high count at once, so A, 2, A doubled is 14.
// A, 5, K is a hard 16 because 26 would bust. A split ace with a ten shows 11/21, where an unsplit
// one shows 21. The case names become test names, so googletest needs them unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandCount,
    testing::Values(CountCase{"SoftSeventeenCountsHighAtOnce", {"A", "6"}, 1, 0, false, false, false, 17, "7/17"},
                    CountCase{"SoftSixteenStaysUndecided", {"A", "5"}, 1, 0, false, false, false, kNoCard, "6/16"},
                    CountCase{"SoftSixteenOnStandCountsSixteen", {"A", "5"}, 1, 0, false, false, true, 16, "6/16"},
                    CountCase{"SecondAceCountsOne", {"A", "5", "A"}, 2, 0, false, false, false, 17, "7/17"},
                    CountCase{"TenValueMakesItHard", {"A", "5", "K"}, 2, 0, false, false, false, 16, "16"},
                    CountCase{"DealerSoftSeventeenIsHigh", {"A", "6"}, kDealerSeat, 0, false, false, false, 17, "17"},
                    CountCase{"DealerSoftFifteenIsHigh", {"A", "4"}, kDealerSeat, 0, false, false, false, 15, "15"},
                    CountCase{"DoubledSoftHandIsHigh", {"A", "2", "A"}, 3, 0, true, false, false, 14, "14"},
                    CountCase{"UnsplitAceTenReadsTwentyOne", {"A", "K"}, 0, 0, false, false, false, 21, "21"},
                    CountCase{"SplitHandZeroSoftTwentyOneShowsBoth", {"A", "K"}, 0, 0, false, true, false, 21, "11/21"},
                    CountCase{"HandOneSoftTwentyOneShowsBoth", {"A", "Q"}, 4, 1, false, false, false, 21, "11/21"},
                    CountCase{"DealerAceTenReadsTwentyOne", {"T", "A"}, kDealerSeat, 0, false, false, false, 21, "21"},
                    CountCase{"ThreeCardSoftTwentyOne", {"A", "4", "6"}, 2, 0, false, false, false, 21, "21"},
                    CountCase{"HardBust", {"K", "Q", "5"}, 2, 0, false, false, false, 25, "25"},
                    CountCase{"OneCardAce", {"A"}, 2, 0, false, false, false, kNoCard, "1/11"},
                    CountCase{
                        "FiveCardSoftSixteen", {"A", "A", "A", "A", "2"}, 1, 0, false, false, false, kNoCard, "6/16"}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// Covers both limits of the walk. Asked for seven cards, it stops at the gap after 9 and 8 and
// gives 17; asked for one, it gives 9 although a second card lies there.
TEST(HandCountWalk, StopsAtTheFirstEmptyPlace) {
    BlackjackTable t;
    std::memset(t.card, kNoCard, sizeof t.card);
    t.card[2][0][0] = card_value(rank_code("9"));
    t.card[2][0][1] = card_value(rank_code("8"));
    t.card[2][0][3] = card_value(rank_code("K")); // beyond an empty place: never counted
    char text[kLabelSize];
    EXPECT_EQ(get_card_num(t, 2, 0, 7, false, text), 17);
    EXPECT_EQ(get_card_num(t, 2, 0, 1, false, text), 9);
}

TEST(CardValue, TenValueCardsAllCountNine) {
    for (int code = 0; code < 52; ++code) {
        // Codes run through the suits in blocks of 13: code 25 has rank 12 and gives 9, and code
        // 26 starts again at 0.
        const int rank = code % 13;
        EXPECT_EQ(card_value(static_cast<std::int8_t>(code)), rank > 9 ? 9 : rank) << code;
    }
}

// Pairs are judged by card value, not by rank, so K and Q match because both give 9. An ace
// differs from a king although it can count high, and 9 and T are neighbours with different
// values.
TEST(CardPair, TenValuesPairButKingAndAceDoNot) {
    BlackjackTable t;
    std::memset(t.card, kNoCard, sizeof t.card);
    const struct {
        const char* a;
        const char* b;
        bool pair;
    } cases[] = {{"K", "Q", true},  {"T", "J", true}, {"8", "8", true},
                 {"K", "A", false}, {"A", "A", true}, {"9", "T", false}};
    for (const auto& c : cases) {
        t.card[1][0][0] = card_value(rank_code(c.a));
        t.card[1][0][1] = card_value(rank_code(c.b));
        EXPECT_EQ(is_pair(t, 1, 0), c.pair) << c.a << c.b;
    }
}

} // namespace
