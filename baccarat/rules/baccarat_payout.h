#pragma once

#include <cstdint>

// What a winning bet returns, stake included, in exact integers: Player 2 x bet, Banker bet + bet x 95 / 100
// (the house keeps the rest of the 5% commission, truncated), Tie 9 x bet. winner is 1 Player, 2 Banker,
// 3 Tie; anything else returns 0.
std::int64_t baccarat_return(int winner, std::int64_t bet);
