#pragma once

#include "blackjack/rules/blackjack_table.h"

#include <cstdint>

// The value kept for a card code: ace 0, two to nine 1..8, every ten-value card 9.
std::int8_t card_value(std::int8_t code);

// The count of the first `count` cards of a hand (seat 5: the dealer's cards) and its label text (at least
// kLabelSize bytes). An ace counts 11 when that keeps the hand at 21 or less: a player's soft count of 17 or
// more counts high at once, a soft 16 or less stays undecided (100) unless `resolve` asks for its high count;
// the dealer's and a doubled hand's soft counts are always high. A soft 21 on an unsplit hand 0 reads "21".
std::int8_t get_card_num(const BlackjackTable& table, int seat, int hand, int count, bool resolve, char* text);

// Two cards of equal value: any two ten-value cards pair, a king and an ace do not.
bool is_pair(const BlackjackTable& table, int seat, int hand);
