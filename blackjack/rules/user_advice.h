#pragma once

#include "blackjack/rules/blackjack_table.h"

// The best play for the user's current hand against the dealer's up card: the basic strategy of this table's
// rules (basic_strategy.h), among the buttons the table offers now. A double the table does not offer (two
// cards only, the balance, the bet limit) falls back to the strategy's second choice, a split it does not offer
// to the play for the hand's total.
enum class UserPlay : char { None, Hit, Stand, Double, Split };

// None unless it is the user's turn: play state, the user's seat, Stand offered.
UserPlay advised_play(const BlackjackTable& t);

// The table button of a play (BTN_HIT, ...); -1 for None.
int play_button(UserPlay play);
// "hit", "stand", "double", "split"; "" for None.
const char* play_name(UserPlay play);
