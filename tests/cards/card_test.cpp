/*
 * Checks how a card code from 0 to 51 splits into suit and rank, and how it turns into picture
 * frame names. Some tests walk the whole deck to show that the mapping is complete and free of
 * duplicates, others compare chosen codes with fixed tables. Values outside the deck must give
 * false or an empty optional.
 */
#include "cards/card.h"

#include <gtest/gtest.h>

#include <set>

TEST(CardCode, SuitAndRankSplitTheFiftyTwoCodes) {
    // Collects distinct pairs: 52 at the end means no two codes share a suit and rank.
    std::set<std::pair<int, int>> seen;
    for (int code = 0; code < kCardsPerDeck; ++code) {
        ASSERT_TRUE(is_card_code(code));
        const int suit = card_suit(code);
        const int rank = card_rank(code);
        EXPECT_GE(suit, SUIT_CLUBS);
        EXPECT_LE(suit, SUIT_SPADES);
        EXPECT_GE(rank, RANK_ACE);
        EXPECT_LE(rank, RANK_KING);
        EXPECT_EQ(make_card(suit, rank), code);
        seen.insert({suit, rank});
    }
    EXPECT_EQ(seen.size(), 52u);
}

TEST(CardCode, SuitBlocksRunFromAceToKing) {
    struct Case {
        int code;
        int suit;
        int rank;
    };
    const Case cases[] = {
        {0, SUIT_CLUBS, RANK_ACE},     {12, SUIT_CLUBS, RANK_KING},   {13, SUIT_DIAMONDS, RANK_ACE},
        {22, SUIT_DIAMONDS, RANK_TEN}, {26, SUIT_HEARTS, RANK_ACE},   {36, SUIT_HEARTS, RANK_JACK},
        {39, SUIT_SPADES, RANK_ACE},   {50, SUIT_SPADES, RANK_QUEEN}, {51, SUIT_SPADES, RANK_KING},
    };
    for (const Case& c : cases) {
        // Code 36 is 2 * 13 + 10, the jack of hearts, since ranks count from 0 at the ace.
        EXPECT_EQ(card_suit(c.code), c.suit) << c.code;
        EXPECT_EQ(card_rank(c.code), c.rank) << c.code;
    }
}

TEST(CardCode, ValuesOutsideTheDeckAreNoCard) {
    for (int value : {-128, -1, 52, 53, 100, 127, 255})
        EXPECT_FALSE(is_card_code(value)) << value;
}

TEST(CardFrameName, BothFamiliesNameEverySuitAndRank) {
    struct Case {
        int code;
        const char* table;
        const char* big;
    };
    // Table names count ranks from 01, big names from 00, so code 9 is C10 in one family and
    // clover09 in the other.
    const Case cases[] = {
        {0, "C01.webp", "clover00.webp"},   {9, "C10.webp", "clover09.webp"},   {12, "C13.webp", "clover12.webp"},
        {13, "D01.webp", "diamond00.webp"}, {25, "D13.webp", "diamond12.webp"}, {27, "H02.webp", "heart01.webp"},
        {38, "H13.webp", "heart12.webp"},   {39, "S01.webp", "spade00.webp"},   {49, "S11.webp", "spade10.webp"},
        {51, "S13.webp", "spade12.webp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table_card_frame_name(c.code), std::optional<std::string>(c.table)) << c.code;
        EXPECT_EQ(big_card_frame_name(c.code), std::optional<std::string>(c.big)) << c.code;
    }
}

TEST(CardFrameName, EveryCodeHasItsOwnFrameInEachFamily) {
    std::set<std::string> table;
    std::set<std::string> big;
    for (int code = 0; code < kCardsPerDeck; ++code) {
        // value() throws if a code has no name, so a gap in the deck fails the test too.
        table.insert(table_card_frame_name(code).value());
        big.insert(big_card_frame_name(code).value());
    }
    EXPECT_EQ(table.size(), 52u);
    EXPECT_EQ(big.size(), 52u);
}

TEST(CardFrameName, NoCardHasNoFrame) {
    for (int value : {52, 53, 100, 127, 255, -1, -128}) {
        EXPECT_FALSE(table_card_frame_name(value).has_value()) << value;
        EXPECT_FALSE(big_card_frame_name(value).has_value()) << value;
    }
    // A no-card value held in a plain char reaches the helpers without losing its meaning.
    const signed char noCard = -1;
    EXPECT_FALSE(table_card_frame_name(static_cast<char>(noCard)).has_value());
}
