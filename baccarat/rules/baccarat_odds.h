#pragma once

#include <cstdint>

// The exact chances of a coup dealt from the top of a full shoe, by the table's own drawing rules: every
// order of up to six cards, weighted by how many cards of each point the shoe holds. Counts are over one
// common denominator, the number of ordered six-card draws, so they add up exactly.
struct BaccaratOdds {
    std::int64_t player = 0; // coups the player wins
    std::int64_t banker = 0;
    std::int64_t tie = 0;
    std::int64_t total = 0; // player + banker + tie

    double chance(int winner) const; // 1 Player, 2 Banker, 3 Tie
    // What a bet on zone (0 Player, 1 Banker, 2 Tie) of `bet` chips returns on average per chip staked, less the
    // stake (negative: the house edge), with the table's payouts; a tie returns Player and Banker bets.
    double bet_return(int zone, std::int64_t bet) const;
};

// decks: the shoe's number of full decks (the table deals from six).
BaccaratOdds exact_baccarat_odds(int decks);
