#include "baccarat/rules/baccarat_odds.h"

#include "baccarat/rules/baccarat_constants.h"
#include "baccarat/rules/baccarat_payout.h"
#include "baccarat/rules/baccarat_tableau.h"

namespace {

struct Walk {
    int left[10];      // cards of each point still in the shoe
    int cards;         // cards still in the shoe
    std::int64_t full; // the product of the six draw sizes: 312 x 311 x ... for six decks
    BaccaratOdds odds;

    // weight: the number of ways to draw the cards so far; ways: the number of orders of the cards not drawn
    // that complete a six-card draw.
    void deal(const Tableau& tableau, std::int64_t weight, std::int64_t drawsLeft) {
        if (tableau.decided) {
            const std::int64_t count = weight * drawsLeft;
            switch (tableau.winner()) {
                case WIN_PLAYER:
                    odds.player += count;
                    break;
                case WIN_BANKER:
                    odds.banker += count;
                    break;
                default:
                    odds.tie += count;
                    break;
            }
            return;
        }
        // The draws this coup does not take still count, so every coup shares the six-card denominator.
        const std::int64_t next = drawsLeft / cards;
        for (int point = 0; point < 10; ++point) {
            if (left[point] == 0)
                continue;
            Tableau after = tableau;
            after.land(static_cast<std::int8_t>(point));
            const std::int64_t ways = left[point];
            --left[point];
            --cards;
            deal(after, weight * ways, next);
            ++cards;
            ++left[point];
        }
    }
};

} // namespace

double BaccaratOdds::chance(int winner) const {
    const std::int64_t count = winner == WIN_PLAYER ? player : winner == WIN_BANKER ? banker : tie;
    return total > 0 ? static_cast<double>(count) / static_cast<double>(total) : 0.0;
}

double BaccaratOdds::bet_return(int zone, std::int64_t bet) const {
    if (bet <= 0 || total <= 0)
        return 0.0;
    const std::int64_t counts[3] = {player, banker, tie};
    double returned = 0;
    for (int winner = WIN_PLAYER; winner <= WIN_TIE; ++winner) {
        std::int64_t back = 0;
        if (zone + 1 == winner)
            back = baccarat_return(winner, bet);
        else if (winner == WIN_TIE && zone != ZONE_TIE)
            back = bet; // a push
        returned += static_cast<double>(back) * static_cast<double>(counts[winner - 1]);
    }
    return returned / static_cast<double>(total) / static_cast<double>(bet) - 1.0;
}

BaccaratOdds exact_baccarat_odds(int decks) {
    Walk walk{};
    for (int point = 1; point < 10; ++point)
        walk.left[point] = 4 * decks;
    walk.left[0] = 16 * decks;
    walk.cards = 52 * decks;
    walk.full = 1;
    for (int i = 0; i < kCoupCards; ++i)
        walk.full *= walk.cards - i;
    walk.deal(Tableau{}, 1, walk.full);
    walk.odds.total = walk.odds.player + walk.odds.banker + walk.odds.tie;
    return walk.odds;
}
