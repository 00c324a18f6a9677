/*
 * Checks Get_PokerHands against two slower evaluators and against the known totals of poker hands.
 * Each five-card hand goes through Get_PokerHands, classify_five and literal_poker_hands, and both
 * category and card order must agree. The seven-card run is too long for a second opinion per
 * hand, so it compares only totals. Random hands of zero to seven cards are then compared with the
 * literal evaluator, unused output slots included. Categories index Counts directly, so the totals
 * are listed from high card at 0 up to straight flush at 8.
 */
#include "cards/card.h"
#include "cards/poker_hands.h"
#include "literal_poker_hands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

namespace {

using Counts = std::array<std::int64_t, 9>;

// Rank indices start with the ace and the two is 1, so 13 places the ace directly above the king,
// while a five stays at 4.
int ace_high(int code) {
    return card_rank(code) == RANK_ACE ? 13 : card_rank(code);
}

// A five-card classifier written from the rules of poker alone, with the order a comparison reads the cards in:
// larger groups first, higher ranks first (ace high), equal ranks in the order they were dealt; a straight from
// its top card, the wheel with the ace last.
struct Expected {
    int category;
    std::array<signed char, 5> order;
};

// Sorts the cards into comparison order first and then reads flush, straight and groups from that
// order. The hand must hold five valid card codes, because each rank indexes a 13-element table
// without a check.
Expected classify_five(const signed char* hand) {
    int rankCount[13] = {};
    for (int i = 0; i < 5; ++i)
        ++rankCount[card_rank(hand[i])];
    // Positions are sorted instead of cards, so the caller's hand keeps its dealt order for the
    // other evaluators.
    std::array<int, 5> index = {0, 1, 2, 3, 4};
    // The stable sort supplies the last tie-break: Kc Ad Kh As Ks has groups of three and two, and
    // becomes Kc Kh Ks Ad As with each group in dealt order.
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) {
        const int groupA = rankCount[card_rank(hand[a])];
        const int groupB = rankCount[card_rank(hand[b])];
        if (groupA != groupB)
            return groupA > groupB;
        return ace_high(hand[a]) > ace_high(hand[b]);
    });
    Expected e{};
    for (int i = 0; i < 5; ++i)
        e.order[i] = hand[index[i]];

    const bool flush = std::all_of(hand, hand + 5, [&](signed char c) { return card_suit(c) == card_suit(hand[0]); });
    const int top = ace_high(e.order[0]);
    // The largest group comes first, so a first card whose rank occurs once means that all five
    // ranks differ.
    const bool distinct = rankCount[card_rank(e.order[0])] == 1;
    // A sorted wheel reads 13, 4, 3, 2, 1. With distinct ranks, a second card of 4 and a last card
    // of 1 leave only 3 and 2 for the places between.
    const bool wheel = distinct && top == 13 && ace_high(e.order[1]) == 4 && ace_high(e.order[4]) == 1;
    // Five distinct ranks spanning exactly 4 must be consecutive: 9 8 7 6 5 gives 8 - 4 = 4. The
    // wheel spans 12 and needs its own test. Both read order[4], so they come before the rotation
    // that moves the ace there.
    const bool straight = distinct && (top - ace_high(e.order[4]) == 4 || wheel);
    if (wheel)
        std::rotate(e.order.begin(), e.order.begin() + 1, e.order.end());

    // groups[n] is the number of ranks held n times; a full house has groups[3] == 1 and groups[2]
    // == 1.
    int groups[5] = {};
    for (int r = 0; r < 13; ++r)
        ++groups[rankCount[r]];
    // Tested from the strongest category down, since weaker tests also match stronger hands: a
    // full house would pass for three of a kind or a pair if those came first.
    if (straight && flush)
        e.category = POKER_STRAIGHT_FLUSH;
    else if (groups[4])
        e.category = POKER_FOUR_OF_A_KIND;
    else if (groups[3] && groups[2])
        e.category = POKER_FULL_HOUSE;
    else if (flush)
        e.category = POKER_FLUSH;
    else if (straight)
        e.category = POKER_STRAIGHT;
    else if (groups[3])
        e.category = POKER_THREE_OF_A_KIND;
    else if (groups[2] == 2)
        e.category = POKER_TWO_PAIR;
    else if (groups[2])
        e.category = POKER_ONE_PAIR;
    else
        e.category = POKER_HIGH_CARD;
    return e;
}

} // namespace

TEST(PokerHandsExhaustive, EveryFiveCardHandGetsItsCategoryAndOrder) {
    Counts counts{};
    std::int64_t aceFirstStraightFlushes = 0;
    std::int64_t mismatches = 0;
    signed char hand[5];
    signed char out[8];
    // Strictly rising indices visit each set of five cards once, 2,598,960 hands in total.
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        // Deal the cards in a mixed order so that the evaluator's own sort is exercised.
                        hand[0] = static_cast<signed char>(c);
                        hand[1] = static_cast<signed char>(e);
                        hand[2] = static_cast<signed char>(a);
                        hand[3] = static_cast<signed char>(d);
                        hand[4] = static_cast<signed char>(b);
                        const signed char category = Get_PokerHands(hand, 5, out);
                        // The category indexes counts below, so a value out of range has to end
                        // the test here.
                        ASSERT_GE(category, 0);
                        ASSERT_LE(category, 8);
                        ++counts[category];
                        // A wheel is written from its five, so an ace in front means broadway,
                        // which exists once per suit.
                        if (category == POKER_STRAIGHT_FLUSH && card_rank(out[0]) == RANK_ACE)
                            ++aceFirstStraightFlushes;
                        const Expected expected = classify_five(hand);
                        signed char literal[8];
                        const bool sameAsLiteral =
                            literal_poker_hands(hand, 5, literal) == category && std::equal(out, out + 5, literal);
                        if (category != expected.category || !std::equal(out, out + 5, expected.order.begin()) ||
                            !sameAsLiteral) {
                            // Only the first five mismatches are printed; the rest are still
                            // counted for the check after the loops.
                            if (++mismatches <= 5)
                                ADD_FAILURE() << "hand " << c << ' ' << e << ' ' << a << ' ' << d << ' ' << b
                                              << ": category " << int(category) << ", expected " << expected.category;
                        }
                    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(counts, (Counts{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40}));
    EXPECT_EQ(aceFirstStraightFlushes, 4);
}

TEST(PokerHandsExhaustive, EverySevenCardHandFallsInTheKnownCategoryCounts) {
    Counts counts{};
    std::int64_t aceFirstStraightFlushes = 0;
    signed char hand[7];
    signed char out[8];
    for (int a = 0; a < 52; ++a) {
        // Each loop writes its own card once, into a scattered slot, and the inner loops reuse it.
        // This relies on Get_PokerHands leaving the hand unchanged.
        hand[6] = static_cast<signed char>(a);
        for (int b = a + 1; b < 52; ++b) {
            hand[0] = static_cast<signed char>(b);
            for (int c = b + 1; c < 52; ++c) {
                hand[5] = static_cast<signed char>(c);
                for (int d = c + 1; d < 52; ++d) {
                    hand[1] = static_cast<signed char>(d);
                    for (int e = d + 1; e < 52; ++e) {
                        hand[4] = static_cast<signed char>(e);
                        for (int f = e + 1; f < 52; ++f) {
                            hand[2] = static_cast<signed char>(f);
                            for (int g = f + 1; g < 52; ++g) {
                                hand[3] = static_cast<signed char>(g);
                                const signed char category = Get_PokerHands(hand, 7, out);
                                // The remainder keeps the index inside the array without an
                                // assertion in each of the 133,784,560 rounds.
                                ++counts[static_cast<unsigned char>(category) % 9];
                                aceFirstStraightFlushes +=
                                    category == POKER_STRAIGHT_FLUSH && card_rank(out[0]) == RANK_ACE;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(counts, (Counts{23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 41584}));
    // The five broadway cards of one suit leave 47 others for the last two places: 4 * (47 * 46 /
    // 2) = 4324.
    EXPECT_EQ(aceFirstStraightFlushes, 4324);
}

TEST(PokerHandsExhaustive, HandsOfEverySizeMatchTheLiteralRules) {
    // The fixed seed repeats the same deals on each run with a given standard library.
    std::mt19937 generator(77);
    signed char deck[52];
    for (int i = 0; i < 52; ++i)
        deck[i] = static_cast<signed char>(i);
    for (int size = 0; size <= 7; ++size) {
        int mismatches = 0;
        // Five mismatches end the rounds for this size only. The deck is never reset, which is
        // harmless because swaps keep it a permutation of the 52 codes.
        for (int round = 0; round < 400000 && mismatches < 5; ++round) {
            // A partial Fisher-Yates shuffle deals `size` distinct cards to the front of the deck.
            for (int i = 0; i < size; ++i)
                std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, 51)(generator)]);
            signed char fast[8];
            signed char literal[8];
            std::fill(fast, fast + 8, 77);
            std::fill(literal, literal + 8, 77);
            const signed char category = Get_PokerHands(deck, size, fast);
            // Comparing all eight slots also checks how many cards were written: 77 is no card
            // code, so a slot filled by only one evaluator differs.
            if (category != literal_poker_hands(deck, size, literal) || !std::equal(fast, fast + 8, literal)) {
                ++mismatches;
                ADD_FAILURE() << size << " cards starting " << int(deck[0]) << ": category " << int(category);
            }
        }
    }
}
