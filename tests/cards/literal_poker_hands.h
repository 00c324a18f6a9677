#pragma once

// A slow, literal evaluator to compare Get_PokerHands with; same arguments and results.
signed char literal_poker_hands(const signed char* hand, int count, signed char* out);
