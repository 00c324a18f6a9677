/*
 * Works out what the spots pay by trying spot_wins on the 38 pockets, so the figures follow the
 * board's own table. spot_return handles one spot; kind_returns folds a range of spots into each
 * row, with the first spot as the reference. Neither keeps state.
 */
#include "roulette/rules/roulette_math.h"

SpotReturn spot_return(int spot) {
    SpotReturn r;
    r.spot = spot;
    if (!is_spot(spot))
        return r;
    const BetSpot& s = spot_table()[static_cast<std::size_t>(spot)];
    r.kind = s.kind;
    r.multiplier = s.multiplier;
    for (int pocket = 0; pocket < kPocketCount; ++pocket) {
        if (spot_wins(spot, pocket)) {
            ++r.winningPockets;
            // The stake comes back with the win: a straight returns 35 + 1 = 36 over its one
            // pocket, the five-number spot 5 * 7 = 35.
            r.returned += s.multiplier + 1;
        }
    }
    return r;
}

std::vector<KindReturn> kind_returns() {
    struct Row {
        const char* name;
        int first, last;
    };
    constexpr Row kRows[] = {
        {"straight (0, 00, 1-36)", 0, 37},
        {"split", 38, 95},
        {"street", 96, 107},
        {"corner", 108, 129},
        {"five numbers", 130, 130},
        {"six-number line", 131, 141},
        {"even, red, black, odd", 142, 145},
        {"dozen", 146, 148},
        {"low, high", 149, 150},
        {"column", 151, 153},
    };
    std::vector<KindReturn> rows;
    for (const Row& row : kRows) {
        KindReturn k{row.name};
        for (int spot = row.first; spot <= row.last; ++spot) {
            const SpotReturn r = spot_return(spot);
            // The multiplier needs no comparison of its own, because returned is winningPockets *
            // (multiplier + 1).
            if (spot == row.first) {
                k.multiplier = r.multiplier;
                k.winningPockets = r.winningPockets;
                k.returned = r.returned;
            } else if (r.returned != k.returned || r.winningPockets != k.winningPockets) {
                k.uniform = false;
            }
            ++k.spots;
        }
        rows.push_back(k);
    }
    return rows;
}
