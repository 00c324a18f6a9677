#pragma once

// Poker hand categories returned by Get_PokerHands.
enum PokerHand : signed char {
    POKER_HIGH_CARD = 0,
    POKER_ONE_PAIR = 1,
    POKER_TWO_PAIR = 2,
    POKER_THREE_OF_A_KIND = 3,
    POKER_STRAIGHT = 4,
    POKER_FLUSH = 5,
    POKER_FULL_HOUSE = 6,
    POKER_FOUR_OF_A_KIND = 7,
    POKER_STRAIGHT_FLUSH = 8,
};

// Returned for input outside the evaluator's domain (a count outside 0..7 or a value that is not a card code);
// nothing is written to the output then.
inline constexpr signed char kPokerHandInvalid = -1;

// Classifies up to seven card codes and writes the (up to) five cards that make the category to out, ordered for
// comparison with the ace counted high: the group cards first, then the kickers from high to low; straights
// highest first, A K Q J 10 for broadway and 5 4 3 2 A for the wheel (a straight flush starting with an ace is
// the royal flush). Fewer cards are written when the hand holds fewer than five. The input is left unchanged;
// out must have room for five codes.
signed char Get_PokerHands(const signed char* hand, int count, signed char* out);

// On up to seven cards sorted by rank index ascending with no two of the same rank: returns 1 and writes the
// highest straight to out (broadway first, then the windows of five from the top), or returns 0. A count below 5
// returns 0.
signed char is_STRAIGHT(const signed char* sorted, int count, signed char* out);

// Sorts the codes in place by rank index ascending; equal ranks keep their order.
void card_sort(signed char* codes, int count);

// When some suit holds at least five of the cards: writes that suit's cards in input order to out, their number
// to outCount and returns 1. Otherwise returns 0 and writes nothing.
signed char is_FLUSH(const signed char* codes, int count, signed char* out, int* outCount);
