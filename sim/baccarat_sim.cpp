/*
 * Provides the simulator's baccarat command, with three modes: exact chances for a full shoe, a
 * long run with one fixed bet, and a soak test with random bets. The command line fills one
 * options object, and run_modes receives each mode paired with the condition that asks for it. The
 * exact mode takes its figures from the odds code, while the other two drive a BaccaratSimulation
 * coup by coup and read its results after each one. Those two return 1 as soon as a coup fails,
 * before any summary is printed.
 */
#include "baccarat/rules/baccarat_odds.h"
#include "baccarat/rules/baccarat_simulation.h"
#include "sim/sim_command.h"
#include "sim/sim_registry.h"
#include "sim/sim_report.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Indexed by zone. Winner codes are one higher, so winner 1 is Player, 2 is Banker and 3 is Tie.
constexpr const char* kZoneNames[kZoneCount] = {"Player", "Banker", "Tie"};

// The chances of a coup from the top of a full six-deck shoe and what each bet returns at this table, by exact
// combinatorics over the table's own drawing rules.
int run_exact(std::int64_t unit, bool json) {
    const auto started = std::chrono::steady_clock::now();
    const BaccaratOdds odds = exact_baccarat_odds(6);
    // Times the enumeration alone, not the report.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    SimReport report("Baccarat: exact chances of a coup from a full six-deck shoe, and each bet's return");
    report.setColumns({"result", "chance", "ordered draws", "bet return", "house edge"});
    const std::int64_t counts[3] = {odds.player, odds.banker, odds.tie};
    Json::Value& exact = report.extra()["exact"];
    for (int zone = 0; zone < kZoneCount; ++zone) {
        // chance takes a winner code, hence zone + 1, while bet_return takes the zone itself.
        const double chance = odds.chance(zone + 1);
        // The net result per chip staked, negative when the house gains: -0.02 is reported as a
        // return of 98% and a house edge of 2%.
        const double back = odds.bet_return(zone, unit);
        report.addRow(kZoneNames[zone],
                      {percent_text(chance), count_text(counts[zone]), percent_text(1 + back), percent_text(-back)},
                      {chance, static_cast<double>(counts[zone]), 1 + back, -back});
        Json::Value z;
        z["zone"] = kZoneNames[zone];
        z["chance"] = chance;
        z["draws"] = static_cast<Json::Int64>(counts[zone]);
        z["return"] = 1 + back;
        exact.append(z);
    }
    report.extra()["total"] = static_cast<Json::Int64>(odds.total);
    report.extra()["unit"] = static_cast<Json::Int64>(unit);
    report.extra()["seconds"] = seconds;
    report.addNote("Every ordered draw of the six cards a coup may take (" + count_text(odds.total) +
                   "), weighted by the points left in the shoe,");
    report.addNote("dealt through the table's own drawing rules. Payouts: Player 2x, Banker bet + bet x 95 / 100,");
    report.addNote("Tie 9x, a tie returns Player and Banker bets. Bet return per chip staked, at a bet of " +
                   count_text(unit) + ".");
    report.print(json);
    return 0;
}

// Whole shoes dealt by the table's own cycle, cut at 208, with the user betting `unit` on `zone` every coup.
int run_coups(std::int64_t coups, int zone, std::int64_t unit, unsigned seed, bool json) {
    BaccaratSimulation::Settings settings;
    settings.zone = zone;
    settings.unit = unit;
    settings.seed = seed;
    BaccaratSimulation simulation(settings);
    SimProgress progress("baccarat coups", coups);
    std::int64_t wins[4] = {};
    std::int64_t staked = 0, returned = 0, shoes = 0, cards = 0;
    double sumSquares = 0;
    for (std::int64_t c = 0; c < coups; ++c) {
        // A coup that cannot finish ends the run without a report, because the shares below divide
        // by the full number of coups asked for.
        if (!simulation.play_coup()) {
            std::fprintf(stderr, "baccarat coups: the cycle stuck at coup %lld (seed %u)\n", static_cast<long long>(c),
                         seed);
            return 1;
        }
        // The mask keeps the index within the four slots. Slot 0 is left out of the report, which
        // reads 1 to 3.
        ++wins[simulation.last_winner() & 3];
        cards += simulation.last_cards();
        staked += simulation.last_staked();
        returned += simulation.last_returned();
        // The net is measured in bets, so the spread does not depend on the unit: a Banker win on
        // 1000 that returns 1950 counts as 0.95, and a lost bet as -1.
        const double net =
            static_cast<double>(simulation.last_returned() - simulation.last_staked()) / static_cast<double>(unit);
        sumSquares += net * net;
        // Counts the shoes that ended, so a shoe still in play when the run stops is not included.
        shoes += simulation.reshuffled() ? 1 : 0;
        progress.update(c + 1);
    }
    progress.done();
    const double n = static_cast<double>(coups);
    // Net gain per chip staked; the report adds 1 to show it as a return.
    const double mean = static_cast<double>(returned - staked) / static_cast<double>(staked);
    // The variance is the mean square less the square of the mean. The two are on one scale when
    // every coup stakes one unit. Rounding can push a tiny variance below zero, and the max keeps
    // the root from giving NaN.
    const double sd = std::sqrt(std::max(0.0, sumSquares / n - mean * mean));
    // Half the width of a 95% interval, 1.96 standard errors: a deviation of 1 over 10000 coups
    // gives 0.0196.
    const double half = 1.96 * sd / std::sqrt(n);
    SimReport report("Baccarat: " + count_text(coups) + " coups dealt by the table's cycle, cut at 208");
    report.setColumns({"result", "coups", "share", "95% interval"});
    for (int w = 1; w <= 3; ++w) {
        const double p = static_cast<double>(wins[w]) / n;
        // The same interval for a share of wins, using p(1 - p) as the variance: p = 0.5 over
        // 10000 coups gives about 0.0098.
        const double ci = 1.96 * std::sqrt(p * (1 - p) / n);
        report.addRow(kZoneNames[w - 1], {count_text(wins[w]), percent_text(p), "+/- " + percent_text(ci)},
                      {static_cast<double>(wins[w]), p, ci});
    }
    // This row's first cell holds chips staked, not coups, so its numeric value under the coups
    // column is set to 0.
    report.addRow(std::string("bet on ") + kZoneNames[zone],
                  {count_text(staked), percent_text(1 + mean), "+/- " + percent_text(half)}, {0, 1 + mean, half});
    report.extra()["coups"] = static_cast<Json::Int64>(coups);
    report.extra()["shoes"] = static_cast<Json::Int64>(shoes);
    report.extra()["cardsPerCoup"] = static_cast<double>(cards) / n;
    // A short run may end before the first cut, and the test avoids dividing by zero shoes.
    report.extra()["coupsPerShoe"] = shoes > 0 ? n / static_cast<double>(shoes) : 0.0;
    report.extra()["userReturn"] = 1 + mean;
    report.extra()["seed"] = seed;
    report.addNote(count_text(shoes) + " shoes ended at the cut; " +
                   std::to_string(cards / std::max<std::int64_t>(1, coups)) + "." +
                   std::to_string((cards * 100 / std::max<std::int64_t>(1, coups)) % 100) + " cards a coup.");
    report.addNote("The bet row: what the user's bet of " + count_text(unit) + " returned per chip staked.");
    report.print(json);
    return 0;
}

// Random legal play, the books checked after every coup.
int run_soak(std::int64_t coups, unsigned seed) {
    BaccaratSimulation::Settings settings;
    settings.user = BaccaratSimulation::User::Random;
    settings.seed = seed;
    BaccaratSimulation simulation(settings);
    SimProgress progress("baccarat soak", coups);
    for (std::int64_t c = 0; c < coups; ++c) {
        if (!simulation.play_coup()) {
            std::fprintf(stderr, "baccarat soak: the cycle stuck at coup %lld (seed %u)\n", static_cast<long long>(c),
                         seed);
            return 1;
        }
        // Checked before the chip count, so a coup that breaks both rules is reported as a career
        // mismatch.
        if (!simulation.career_balanced()) {
            std::fprintf(stderr, "baccarat soak: the career record does not match the balance at coup %lld (seed %u)\n",
                         static_cast<long long>(c), seed);
            return 1;
        }
        // Chips may move between holders but not appear or vanish, so the total held must equal
        // the total brought in. Stopping at the first difference names the coup that caused it,
        // and the seed goes into the message for a repeat run.
        if (simulation.held() != simulation.brought()) {
            std::fprintf(stderr, "baccarat soak: coup %lld holds %lld chips, %lld were brought (seed %u)\n",
                         static_cast<long long>(c), static_cast<long long>(simulation.held()),
                         static_cast<long long>(simulation.brought()), seed);
            return 1;
        }
        progress.update(c + 1);
    }
    progress.done();
    std::printf("baccarat soak: %lld coups, every chip accounted for after every coup (seed %u)\n",
                static_cast<long long>(coups), seed);
    return 0;
}

// Turns the lower-case option word into a zone by lowering each table name, so "tie" gives 2. A
// word that matches none falls back to Banker, though the check on --zone lets none through. The
// unsigned char cast matters because tolower is undefined for negative values.
int zone_named(const std::string& name) {
    for (int zone = 0; zone < kZoneCount; ++zone) {
        std::string lower = kZoneNames[zone];
        for (char& ch : lower)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (name == lower)
            return zone;
    }
    return ZONE_BANKER;
}

const SimTable::Setup kSetup = [](CLI::App& cmd) {
    struct Options : SimSoakOptions {
        bool exact = false;
        std::int64_t coups = 0, unit = 1000;
        std::string zone = "banker";
    };
    // Shared ownership keeps the options alive after this setup function returns: the parser
    // writes into them and the callback reads them later.
    auto o = std::make_shared<Options>();
    cmd.add_flag("--exact", o->exact, "Banker, Player and Tie chances of a full shoe and each bet's return");
    // The check rejects zero, so the default of 0 can stand for a mode that was not asked for.
    cmd.add_option("--coups", o->coups, "coups of whole shoes through the table's cycle")->check(CLI::PositiveNumber);
    cmd.add_option("--zone", o->zone, "the user's bet in --coups: player, banker or tie")
        ->check(CLI::IsMember({"player", "banker", "tie"}));
    // Both ends of the range are allowed. The soak mode takes no notice of this option or of
    // --zone.
    cmd.add_option("--unit", o->unit, "the user's bet in chips")
        ->check(CLI::Range(std::int64_t{10}, std::int64_t{50000}));
    add_soak_options(cmd, *o, "coups of random play, checking every chip after every coup",
                     "start of the table's clock and of the random choices");
    cmd.callback([o] {
        // These lambdas refer to the callback's own copy of o, so run_modes has to call them
        // before it returns and must not store them.
        run_modes({{o->exact, [&] { return run_exact(o->unit, o->json); }},
                   {o->coups > 0, [&] { return run_coups(o->coups, zone_named(o->zone), o->unit, o->seed, o->json); }},
                   {o->soak > 0, [&] { return run_soak(o->soak, o->seed); }}});
    });
};

// Must stay below kSetup: objects in one source file are initialised in the order of their
// definitions, and this one takes the setup function.
const SimTable kBaccarat{"baccarat", "exact chances and bet returns of a full shoe; whole shoes; money soak", kSetup};

} // namespace
