/*
 * Runs Get_PokerHands and its helpers is_STRAIGHT, is_FLUSH and card_sort on hands written as
 * text. Expected output is text too, so a failure shows readable cards. Output buffers start
 * filled with a marker that is no card code, which lets the tests see how many cards were written
 * and whether a refused call wrote anything. Get_PokerHands takes cards in any order, while the
 * straight tests sort them first.
 */
#include "card_notation.h"
#include "cards/poker_hands.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Card codes run from 0 to 51, so 77 cannot be mistaken for a card that was written.
constexpr signed char kUntouched = 77;

// One table row. The straight test reuses the type and keeps the expected return value, 1 or 0, in
// category.
struct HandCase {
    const char* hand;
    signed char category;
    const char* output; // exactly the cards written, first to last
};

// Eight slots leave one spare beyond the largest accepted hand of seven cards.
std::array<signed char, 8> fresh_output() {
    std::array<signed char, 8> out;
    out.fill(kUntouched);
    return out;
}

// Measures the run of written slots from the front and stops at the first marker, so it gives the
// number of cards only for output filled without gaps.
int written(const std::array<signed char, 8>& out) {
    int n = 0;
    while (n < 8 && out[n] != kUntouched)
        ++n;
    return n;
}

} // namespace

// The expected text fixes the choice among equal ranks as well as the category. In 9c 9d 5c 5d 7h
// 7s 3c the nines and sevens form the two pairs, and the third pair supplies the kicker; the scan
// from the end meets 5d before 5c, so 5d is written. Two sets of three make a full house, with the
// lower set giving only its first two cards.
TEST(PokerHands, EachCategoryOutputsItsCardsInComparisonOrder) {
    const HandCase cases[] = {
        // Straight flushes: broadway starts with the ace, the wheel with the five.
        {"Th Jh Qh Kh Ah", POKER_STRAIGHT_FLUSH, "Ah Kh Qh Jh Th"},
        {"Ah 2h 3h 4h 5h", POKER_STRAIGHT_FLUSH, "5h 4h 3h 2h Ah"},
        {"9s 5s 8s 6s 7s", POKER_STRAIGHT_FLUSH, "9s 8s 7s 6s 5s"},
        // Straights of mixed suits, no wrap-around past the ace.
        {"As 2d 3h 4c 5s", POKER_STRAIGHT, "5s 4c 3h 2d As"},
        {"Tc Jd Qh Ks Ad", POKER_STRAIGHT, "Ad Ks Qh Jd Tc"},
        {"9c 6d 8h 5s 7c", POKER_STRAIGHT, "9c 8h 7c 6d 5s"},
        {"Qc Kd Ah 2s 3c", POKER_HIGH_CARD, "Ah Kd Qc 3c 2s"},
        // Pairs: aces count high, kickers from high to low.
        {"Ac 7d Ah Ks 3c", POKER_ONE_PAIR, "Ac Ah Ks 7d 3c"},
        {"2c Ad 9h 2s Kc", POKER_ONE_PAIR, "2c 2s Ad Kc 9h"},
        {"Jc 4d 8h 6s Jd", POKER_ONE_PAIR, "Jc Jd 8h 6s 4d"},
        // Full houses.
        {"Kc Ad Kh As Ks", POKER_FULL_HOUSE, "Kc Kh Ks Ad As"},
        {"5c Ad Ah 5s Ac", POKER_FULL_HOUSE, "Ad Ah Ac 5c 5s"},
        {"3c Qd 3h Qs 3s", POKER_FULL_HOUSE, "3c 3h 3s Qd Qs"},
        // Four of a kind, the kicker last.
        {"7c 7d Ah 7s 7h", POKER_FOUR_OF_A_KIND, "7c 7d 7s 7h Ah"},
        {"Ac Kd Ah As Ad", POKER_FOUR_OF_A_KIND, "Ac Ah As Ad Kd"},
        {"Kc 4d 4h 4s 4c", POKER_FOUR_OF_A_KIND, "4d 4h 4s 4c Kc"},
        // Two pair: the higher pair, the lower pair, the kicker.
        {"9c 4d Ah 9s 4h", POKER_TWO_PAIR, "9c 9s 4d 4h Ah"},
        {"Kc Ad 3h As Ks", POKER_TWO_PAIR, "Ad As Kc Ks 3h"},
        {"Jc 4d Jh 4s 8c", POKER_TWO_PAIR, "Jc Jh 4d 4s 8c"},
        // Three of a kind.
        {"8c Ad 8h 3s 8s", POKER_THREE_OF_A_KIND, "8c 8h 8s Ad 3s"},
        {"Ac 9d Ah 4s As", POKER_THREE_OF_A_KIND, "Ac Ah As 9d 4s"},
        {"6c Td 6h 2s 6s", POKER_THREE_OF_A_KIND, "6c 6h 6s Td 2s"},
        // Flushes: the ace first, then the others from the highest down.
        {"2h 9h Ah Jh 6h", POKER_FLUSH, "Ah Jh 9h 6h 2h"},
        {"2h 9h Kh Jh 6h", POKER_FLUSH, "Kh Jh 9h 6h 2h"},
        {"Kc 9d 7h 4s 2c", POKER_HIGH_CARD, "Kc 9d 7h 4s 2c"},

        // Seven cards: the highest window wins, broadway before every other.
        {"2c 3c 4c 5c 6c 7c 8c", POKER_STRAIGHT_FLUSH, "8c 7c 6c 5c 4c"},
        {"3d 4d 5d 6d 7d 2d Kd", POKER_STRAIGHT_FLUSH, "7d 6d 5d 4d 3d"},
        {"Ah 2h 3h 4h 5h 6h 9c", POKER_STRAIGHT_FLUSH, "6h 5h 4h 3h 2h"},
        {"9s Ts Js Qs Ks As 2d", POKER_STRAIGHT_FLUSH, "As Ks Qs Js Ts"},
        {"5c 6d 7h 8s 9c 9d 5h", POKER_STRAIGHT, "9c 8s 7h 6d 5c"},
        {"2c 3d 4h 5s 6c 7d", POKER_STRAIGHT, "7d 6c 5s 4h 3d"},
        {"Ah 2h 5h 9h Jh Kh 3c", POKER_FLUSH, "Ah Kh Jh 9h 5h"},
        {"5h 6c 7h 8d 9h Jh 2h", POKER_FLUSH, "Jh 9h 7h 5h 2h"},
        // Scans from the end meet equal ranks in reverse input order.
        {"7c 7d Kh 7s Ks 7h 2c", POKER_FOUR_OF_A_KIND, "7c 7d 7s 7h Ks"},
        {"9c 9d 5c 5d 7h 7s 3c", POKER_TWO_PAIR, "9c 9d 7h 7s 5d"},
        {"Ac Ad Kc Kd Qh Qs 3c", POKER_TWO_PAIR, "Ac Ad Kc Kd Qs"},
        {"Kc Kd Kh 8c 8d 8h 2s", POKER_FULL_HOUSE, "Kc Kd Kh 8c 8d"},
        {"Ac Ad Ah 8c 8d 8h 2s", POKER_FULL_HOUSE, "Ac Ad Ah 8c 8d"},
        {"Kc Kd Kh Ac Ad 8c 8d", POKER_FULL_HOUSE, "Kc Kd Kh Ac Ad"},

        // Fewer than five cards: only quads, trips and pairs are possible, and fewer cards are written.
        {"9c 9d 9h 9s", POKER_FOUR_OF_A_KIND, "9c 9d 9h 9s"},
        {"Ac 3d Ah 3s", POKER_TWO_PAIR, "Ac Ah 3d 3s"},
        {"7c 7d 7h Ad", POKER_THREE_OF_A_KIND, "7c 7d 7h Ad"},
        {"Kc Kd Ks", POKER_THREE_OF_A_KIND, "Kc Kd Ks"},
        {"Ah Kh Qh Jh", POKER_HIGH_CARD, "Ah Kh Qh Jh"},
        {"5c 5d", POKER_ONE_PAIR, "5c 5d"},
        {"", POKER_HIGH_CARD, ""},
    };
    for (const HandCase& c : cases) {
        const std::vector<signed char> hand = cards_from_text(c.hand);
        // Kept for the last check of the loop: sorting inside the evaluator must not reach the
        // caller's array.
        const std::vector<signed char> before = hand;
        auto out = fresh_output();
        const signed char category = Get_PokerHands(hand.data(), static_cast<int>(hand.size()), out.data());
        EXPECT_EQ(category, c.category) << c.hand;
        // Comparing only the written run makes short hands exact: 5c 5d must produce two cards and
        // the empty hand none.
        EXPECT_EQ(cards_to_text(out.data(), written(out)), c.output) << c.hand;
        EXPECT_EQ(hand, before) << c.hand << ": the caller's cards must not move";
    }
}

// Covers the two reasons for refusal, a count outside 0 to 7 and a code outside 0 to 51. The
// return value must be kPokerHandInvalid, not a high card, which is what an empty hand gets.
TEST(PokerHands, InputOutsideTheDomainIsRejectedWithoutWriting) {
    // All eight cards are valid, so only the count can cause the refusal.
    const std::vector<signed char> eight = cards_from_text("2c 3d 4h 5s 6c 7d 8h 9s");
    // 52 is the first value past the last card. It stands third, after two valid cards, so a check
    // of the first card alone would not find it.
    const std::vector<signed char> noCard = {0, 13, 52, 26, 39};
    const std::vector<signed char> negative = {0, 13, -1, 26, 39};
    const struct {
        const std::vector<signed char>* hand;
        int count;
    } cases[] = {{&eight, 8}, {&eight, -1}, {&noCard, 5}, {&negative, 5}};
    for (const auto& c : cases) {
        auto out = fresh_output();
        EXPECT_EQ(Get_PokerHands(c.hand->data(), c.count, out.data()), kPokerHandInvalid) << c.count;
        // Refusal has to come before the first card is stored, or the first slot would no longer
        // hold the marker.
        EXPECT_EQ(written(out), 0);
    }
}

// The ace can end a straight at either side but cannot sit in the middle, so J Q K A 2 gives 0.
// With A 2 3 4 5 6 K the window from the six is found before the wheel and the ace is left out;
// with A 2 3 4 5 J K only the wheel remains and the ace is written last.
TEST(PokerHandsStraight, TriesBroadwayThenTheWindowsFromTheTop) {
    const HandCase cases[] = {
        {"Ac Td Jh Qs Kc", 1, "Ac Kc Qs Jh Td"},
        {"Ac 2d 3h 4s 5c", 1, "5c 4s 3h 2d Ac"},
        {"Ac 2d 3h 4s 5c 6d", 1, "6d 5c 4s 3h 2d"},
        {"Ac 2d 3h 4s 5c 6d 7h", 1, "7h 6d 5c 4s 3h"},
        {"Ac 2d 3h 4s 5c 6d Kh", 1, "6d 5c 4s 3h 2d"},
        {"Ac 2d 3h 4s 5c Jd Kh", 1, "5c 4s 3h 2d Ac"},
        {"Ac 9d Td Jh Qs Kc", 1, "Ac Kc Qs Jh Td"},
        {"Ac 2d 3h 4s 6c 7d 8h", 0, ""},
        {"Jc Qd Kh Ac 2d", 0, ""},
        {"Ac 2d 3h 4s", 0, ""},
    };
    for (const HandCase& c : cases) {
        std::vector<signed char> sorted = cards_from_text(c.hand);
        // is_STRAIGHT gets its cards in rank order, as card_sort leaves them, with aces in front.
        // The result still runs from the top card down.
        card_sort(sorted.data(), static_cast<int>(sorted.size()));
        auto out = fresh_output();
        // A result of 0 goes with an empty expected text, so a failed search must leave no partial
        // straight behind.
        EXPECT_EQ(is_STRAIGHT(sorted.data(), static_cast<int>(sorted.size()), out.data()), c.category) << c.hand;
        EXPECT_EQ(cards_to_text(out.data(), written(out)), c.output) << c.hand;
    }
}

// The ace has the lowest rank index here, so aces come first although they count high in
// comparisons. The twos keep their input order of 2d, 2s, 2h, which later decides which of several
// equal cards is written first.
TEST(PokerHandsSort, OrdersByRankIndexKeepingEqualRanksInInputOrder) {
    std::vector<signed char> cards = cards_from_text("Kc 2d Ah 2s Ac Td 2h");
    card_sort(cards.data(), static_cast<int>(cards.size()));
    EXPECT_EQ(cards_to_text(cards.data(), static_cast<int>(cards.size())), "Ah Ac 2d 2s 2h Td Kc");
}

// is_FLUSH writes each card of the suit, not just five: seven spades give a count of 7 and seven
// cards. The buffer therefore needs room for the whole hand, and choosing the best five is left to
// the caller.
TEST(PokerHandsFlush, WritesTheSuitsCardsInInputOrder) {
    const std::vector<signed char> six = cards_from_text("2h 3c 9h Jh Kh 4h");
    auto out = fresh_output();
    // Starts at a value no flush can give, so the 5 below must come from the call.
    int count = -1;
    EXPECT_EQ(is_FLUSH(six.data(), 6, out.data(), &count), 1);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(cards_to_text(out.data(), written(out)), "2h 9h Jh Kh 4h");

    const std::vector<signed char> seven = cards_from_text("2s 3s 9s Js Ks 4s 5s");
    out = fresh_output();
    EXPECT_EQ(is_FLUSH(seven.data(), 7, out.data(), &count), 1);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(cards_to_text(out.data(), written(out)), "2s 3s 9s Js Ks 4s 5s");
}

// Four hearts among six cards are one short of a flush. Counts of 0 and -3 must end the same way.
TEST(PokerHandsFlush, WithoutFiveOfASuitWritesNothing) {
    const std::vector<signed char> four = cards_from_text("2h 3c 9h Jh Kd 4h");
    for (int count : {6, 0, -3}) {
        auto out = fresh_output();
        int found = -1;
        EXPECT_EQ(is_FLUSH(four.data(), count, out.data(), &found), 0) << count;
        // The count is left alone on failure, so a caller may read it only after a result of 1.
        EXPECT_EQ(found, -1);
        EXPECT_EQ(written(out), 0);
    }
}
