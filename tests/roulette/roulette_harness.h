#pragma once

#include "../support/recording_view.h"
#include "../support/rules_harness.h"
#include "roulette/rules/instant_view.h"
#include "roulette/rules/roulette_rules.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The instant view with a record of what it was asked to show, and the house's books: what losing stacks
// brought to the dealer less the winnings credited from it.
class RouletteTestView : public RecordingView<InstantRouletteView> {
public:
    struct Flight {
        bool toDealer;
        int spot;
        std::int64_t amount; // the winnings flown from the dealer; 0 for a losing stack
        bool report;
        int tick; // the settlement tick when it started
    };

    void chip_set(int spot, std::int64_t amount) override { stacks.push_back({spot, amount}); }
    void chip_move_zone_dealer(int spot, bool report) override;
    void chip_move_dealer_zone(int spot, std::int64_t amount, bool report) override;
    void showWin(std::int64_t amount, std::int64_t step) override;

    std::vector<std::pair<int, std::int64_t>> stacks;
    std::vector<Flight> flights;
    std::int64_t houseNet = 0;
    std::int64_t winsFlying = 0;
};

// The place a finger lifts at to drop a chip on a spot.
struct TouchPoint {
    float x, y;
};
TouchPoint touch_point(int spot);

// One table on a fresh game state (tests/support/rules_harness.h).
class RouletteHarness : public RulesHarness<RouletteTestView, RouletteRules, &RouletteRules::cb_RouletteTimer> {
public:
    using RulesHarness::RulesHarness;

    RouletteGame& g() { return rules.game(); }

    // Enters the table, confirms the class popup: betting at tick 0.
    void open_table();
    // Picks up rack chip `chip` and drops it on `spot`; true when the pick-up was taken.
    bool drop(int chip, int spot);
    // Presses Spin with the ball drawn to land in `pocket` (the clock is moved to a second whose draw gives
    // it); then ticks until the board is back and settlement has begun.
    void spin_to(int pocket);
    // Ticks until the next betting state (or the table is left).
    void settle();
};

// A clock second whose srand() draw makes rand() % 38 give `pocket` (searched from `from` on).
std::int64_t second_drawing(int pocket, std::int64_t from);
