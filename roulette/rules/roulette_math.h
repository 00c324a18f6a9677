#pragma once

#include "roulette/rules/roulette_spots.h"

#include <cstdint>
#include <vector>

// The exact return of every spot, by enumerating the 38 equally likely pockets over the board's own spot table:
// a unit stake on spot s returns (multiplier + 1) in each pocket it wins and 0 elsewhere.
struct SpotReturn {
    int spot = 0;
    SpotKind kind = SpotKind::Straight;
    int multiplier = 0;
    int winningPockets = 0;
    std::int64_t returned = 0; // units returned over the 38 pockets for one unit staked in each
    // returned / 38 per unit staked; the house keeps (38 - returned) / 38.
    double returnRate() const { return static_cast<double>(returned) / kPocketCount; }
    double houseEdge() const { return 1.0 - returnRate(); }
};

SpotReturn spot_return(int spot);

// One row per kind of spot (the five-number spot is its own kind; outside spots split by multiplier).
struct KindReturn {
    const char* name;
    int spots = 0;
    int multiplier = 0;
    int winningPockets = 0;    // of each spot of the row
    std::int64_t returned = 0; // of each spot of the row, over 38 pockets
    bool uniform = true;       // every spot of the row returns the same
};
std::vector<KindReturn> kind_returns();
