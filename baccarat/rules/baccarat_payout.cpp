/*
 * Works out in whole chips what a winning bet brings back.
 */
#include "baccarat/rules/baccarat_payout.h"

#include "baccarat/rules/baccarat_constants.h"

std::int64_t baccarat_return(int winner, std::int64_t bet) {
    switch (winner) {
        case WIN_PLAYER:
            return 2 * bet;
        case WIN_BANKER:
            // Multiplying first keeps the precision: 50 gives 4750 / 100 = 47, so 97 comes back.
            return bet + bet * 95 / 100;
        case WIN_TIE:
            return 9 * bet;
        default:
            return 0;
    }
}
