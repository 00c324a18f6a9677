#pragma once

#include <cstdint>

// The drawing rules of punto banco, apart from any table: the point of a card, the totals, who draws a third
// card. The deal at the table and the exact odds of the simulator both run these.

// Ace to nine count 1..9; ten, jack, queen and king count 0.
std::int8_t card_point(int code);

// The point of a hand: the sum of its points modulo 10.
std::int8_t hand_total(int a, int b);

// After four cards, with the player's two-card total p and the banker's b.
enum class FourCardStep : std::int8_t {
    PlayerDraws, // p <= 5 and b <= 7
    BankerDraws, // otherwise p <= 7 and b <= 5: the player stands, the banker draws
    Decided,     // a natural 8 or 9, or both stand
};
FourCardStep after_four_cards(int p, int b);

// Whether the banker with two-card total b draws after the player drew a third card worth p3.
bool banker_draws_after_player(int b, int p3);

// One coup step by step, as the cards land: feed it the points in deal order (player, banker, player, banker,
// then the third cards) and it says what comes next.
struct Tableau {
    std::int8_t player[3] = {0, 0, 100};
    std::int8_t banker[3] = {0, 0, 100};
    std::int8_t playerTotal = 0;
    std::int8_t bankerTotal = 0;
    std::int8_t step = 0; // cards landed
    bool playerDrew = false;
    bool decided = false;

    // Whose card the next one is (0 player, 1 banker) and its place in that hand; meaningful until decided.
    int next_side() const;
    int next_index() const;
    // The card that lands now; afterwards `decided` says whether the coup is over.
    void land(std::int8_t point);
    // 1 Player, 2 Banker, 3 Tie once decided; 0 before.
    std::int8_t winner() const;
};
