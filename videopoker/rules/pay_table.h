#pragma once

#include <array>
#include <cstdint>

// Pay codes of the machine: 0 no win (high card, or a pair of twos to tens), 1 jacks or better, 2 two pair,
// 3 three of a kind, 4 straight, 5 flush, 6 full house, 7 four of a kind, 8 straight flush, 9 royal flush.
inline constexpr int kPayCodeCount = 10;
enum PayCode : std::int8_t {
    PAY_NO_WIN = 0,
    PAY_JACKS_OR_BETTER = 1,
    PAY_TWO_PAIR = 2,
    PAY_THREE_OF_A_KIND = 3,
    PAY_STRAIGHT = 4,
    PAY_FLUSH = 5,
    PAY_FULL_HOUSE = 6,
    PAY_FOUR_OF_A_KIND = 7,
    PAY_STRAIGHT_FLUSH = 8,
    PAY_ROYAL_FLUSH = 9,
};

// What each pay code pays per unit staked, credited on top of a balance the stake already left: 1 returns the
// stake.
using PayTable = std::array<std::int64_t, kPayCodeCount>;
inline constexpr PayTable kMachinePayTable = {0, 1, 2, 3, 4, 5, 7, 10, 20, 50};

// The pay code of a hand of card codes, from the cards evaluator: a straight flush led by an ace is the royal
// flush, a pair counts only when it is of jacks, queens, kings or aces.
std::int8_t get_card_hands(const std::int8_t* cards, int count);

// The hand's name on the machine ("ROYAL FLUSH", ...); "" for a code out of range.
const char* pay_code_name(int code);
