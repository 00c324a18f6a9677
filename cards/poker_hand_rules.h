#pragma once

#include "cards/poker_hands.h"

// The rules Get_PokerHands answers by, worked out hand by hand; its lookup tables are built from these.

// The category and cards of up to seven cards as if no five of them shared a suit: four of a kind, full house,
// straight, two pair, one pair, three of a kind or high card. Writes min(count, 5) cards to out.
signed char poker_hand_by_ranks(const signed char* hand, int count, signed char* out);

// Five or more cards of one suit, given as a set of rank bits (bit r for rank index r): a straight flush or a
// flush, with the cards written as clubs (their codes are their rank indexes).
signed char poker_hand_of_suit(unsigned ranks, signed char* out);
