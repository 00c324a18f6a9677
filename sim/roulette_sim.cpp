/*
 * Registers the roulette subcommand, which tabulates the exact return of each kind of spot or
 * plays random spins to test the money handling. The exact figures come from kind_returns() and go
 * through a SimReport. The soak plays one RouletteAutoPlay visit after another until the spin
 * count is reached, and returns 1 at the first step that fails. When both are asked for, the table
 * comes first and the soak follows only if it succeeded.
 */
#include "roulette/rules/auto_play.h"
#include "roulette/rules/roulette_math.h"
#include "sim/sim_command.h"
#include "sim/sim_registry.h"
#include "sim/sim_report.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <cstdio>
#include <memory>
#include <random>
#include <string>

namespace {

int run_exact(bool json) {
    SimReport report("roulette: return of every kind of spot, the 38 pockets enumerated over the board's spot table");
    report.setColumns({"spot", "spots", "pays", "pockets won", "returns of 38", "return", "house edge"});
    for (const KindReturn& k : kind_returns()) {
        // The stake is part of the returned units, so 36 returned of 38 gives 94.737% and a house
        // edge of 5.263%.
        const double rate = static_cast<double>(k.returned) / kPocketCount;
        report.addRow(k.name,
                      {std::to_string(k.spots), std::to_string(k.multiplier) + " : 1", std::to_string(k.winningPockets),
                       std::to_string(k.returned) + " / 38", percent_text(rate, 3), percent_text(1 - rate, 3)},
                      {static_cast<double>(k.spots), static_cast<double>(k.multiplier),
                       static_cast<double>(k.winningPockets), static_cast<double>(k.returned), rate, 1 - rate});
        if (!k.uniform)
            report.addNote(std::string("the spots of \"") + k.name + "\" do not all return the same");
    }
    report.addNote("a unit on a spot returns its multiple plus the stake in each pocket it covers; every spot keeps "
                   "2 of 38 units (5.263%), the five numbers 3 of 38 (7.895%)");
    report.extra()["pockets"] = kPocketCount;
    report.extra()["spots"] = kSpotCount;
    report.print(json);
    return 0;
}

int run_soak(std::int64_t spins, unsigned seed) {
    std::mt19937 choices(seed);
    SimProgress progress("roulette soak", spins);
    std::int64_t played = 0;
    int visit = 0;
    while (played < spins) {
        ++visit;
        // Balances across the grades, so every table limit and chip row is played.
        static const std::int64_t kMoney[] = {20000, 300000, 2000000, 20000000, 100000000, 1000000000};
        // The clock start differs from visit to visit but repeats for the same seed: seed 1, visit
        // 1 gives 1600100004. The LL factor keeps the product in 64 bits for large seeds.
        auto run = std::make_unique<RouletteAutoPlay>(choices, kMoney[visit % 6], 1600000000 + 100003LL * seed + visit);
        // run->spins() counts this visit alone, so the total is played plus that count. A visit
        // also ends when the balance no longer covers the first chip value, and the next one
        // starts with another balance.
        while (played + run->spins() < spins && !run->left() && ex_lMyMoney >= ex_nChipInfo[0]) {
            if (!run->step()) {
                std::fprintf(stderr, "roulette soak: %s in spin %lld (seed %u): state %d tick %d\n", run->fault(),
                             static_cast<long long>(played + run->spins() + 1), seed, run->game().gameState,
                             run->game().tick);
                return 1;
            }
            progress.update(played + run->spins());
        }
        played += run->spins();
    }
    progress.done();
    std::printf("roulette soak: %lld spins, every chip accounted for after every tick (seed %u)\n",
                static_cast<long long>(spins), seed);
    return 0;
}

const SimTable::Setup kSetup = [](CLI::App& cmd) {
    struct Options : SimSoakOptions {
        bool exact = false;
    };
    // CLI11 writes into these options during the parse, after this function has returned, so the
    // callback's shared pointer keeps them alive.
    auto o = std::make_shared<Options>();
    cmd.add_flag("--exact", o->exact, "the return of every kind of spot over the 38 pockets");
    add_soak_options(cmd, *o, "spins of random play, checking every chip after every tick",
                     "start of the random choices and of the table's clock");
    cmd.callback([o] {
        run_modes({{o->exact, [&] { return run_exact(o->json); }},
                   {o->soak > 0, [&] { return run_soak(o->soak, o->seed); }}});
    });
};

// Must stay below kSetup: statics in one file are initialised in order, and this constructor takes
// a copy of it.
const SimTable kRoulette{"roulette", "exact return of every kind of spot; money soak", kSetup};

} // namespace
