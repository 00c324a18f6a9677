#pragma once

#include <cstdint>
#include <string>

// The user's basic strategy for this table's rules: six decks, the dealer peeks for blackjack and stands on
// every 17, double on any two cards (also after a split), up to three hands, a second pair of aces is not
// split again, no surrender. Insurance is never taken.
enum class BasicPlay : char {
    Hit = 'H',
    Stand = 'S',
    Double = 'D',        // double when allowed, otherwise hit
    DoubleOrStand = 'X', // double when allowed, otherwise stand
    Split = 'P',         // split when allowed, otherwise play the hand as its total
};

// The play for a hand of card values (0 ace, 1..8 two to nine, 9 ten-value) against the dealer's up card.
// `pairAllowed` is false when the table will not split this hand (the choice then falls back to the total).
BasicPlay basic_play(const std::int8_t* values, int count, std::int8_t dealerUp, bool pairAllowed);

// The whole table as text, one row per hand (hard 5..17+, soft 13..21, pairs), columns dealer 2..10 and ace.
std::string basic_strategy_text();
