#pragma once

#include "videopoker/rules/draw_odds.h"
#include "videopoker/rules/pay_table.h"

#include <cstdint>

// The coach's view of a dealt hand: the best of its 32 holds by the exact expected pay of the main hand over
// every draw (DrawOdds::rank_holds, what `lumaro-sim videopoker --hold` ranks), and what the player's own holds
// are worth.

// The draw odds' tables take about a second to build: they are built once per process, on a worker thread
// started by the first call of prepare_draw_odds (a table that may soon need them calls it on entering).
void prepare_draw_odds();
// The shared tables; waits for the build when it has not finished (and starts it when nobody did).
const DrawOdds& shared_draw_odds();
// The shared tables once they are built, else nullptr (the build is started when nobody did): for a frame that
// must not wait.
const DrawOdds* ready_draw_odds();

// The ranking of one dealt hand, kept so that the player's changing holds are looked up, not computed again.
class HoldAdvice {
public:
    HoldAdvice(const DrawOdds& odds, const std::int8_t hand[5], const PayTable& pays = kMachinePayTable);

    bool is_for(const std::int8_t hand[5]) const;
    int best_mask() const { return best_.mask; } // bit i: card i held
    // Expected pay per unit staked of the best hold, and of any hold.
    double best_return() const { return best_.value; }
    double return_of(int holdMask) const { return value_[holdMask & 31]; }

private:
    std::int8_t hand_[5];
    DrawOdds::Hold best_;
    double value_[32] = {};
};
