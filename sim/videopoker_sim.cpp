/*
 * Registers the video poker subcommand with three modes: exact return under best play, a ranking
 * of the 32 holds of one hand, and a money soak. The first two take their figures from DrawOdds
 * and a pay table, which --pays can replace, and print through a SimReport. The soak plays
 * VideoPokerAutoPlay visits until the number of games is reached and stops at the first fault. The
 * callback checks the pay table before any mode runs.
 */
#include "sim/sim_command.h"
#include "sim/sim_registry.h"
#include "sim/sim_report.h"
#include "videopoker/rules/auto_play.h"
#include "videopoker/rules/draw_odds.h"
#include "videopoker/rules/pay_table.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace {

// A pay table written as ten multipliers by pay code, "0,1,2,3,4,5,7,10,20,50".
bool parse_pays(const std::string& text, PayTable& pays) {
    std::istringstream in(text);
    std::string item;
    std::size_t n = 0;
    while (std::getline(in, item, ',')) {
        // The size test comes first so that an eleventh item is never written past the table. Only
        // digits pass, which rules out signs and spaces, and at most nine of them, so stoll can
        // neither throw nor overflow.
        if (n == pays.size() || item.empty() || item.find_first_not_of("0123456789") != std::string::npos ||
            item.size() > 9)
            return false;
        pays[n++] = std::stoll(item);
    }
    // Too few items fail as well: "0,1,2" fills three places and is refused. The caller's table
    // may then be partly overwritten and must not be used.
    return n == pays.size();
}

std::string pays_text(const PayTable& pays) {
    std::string text;
    // Writes the same form that --pays reads, so a printed table can be given back as an option.
    for (std::int64_t pay : pays)
        text += (text.empty() ? "" : ",") + std::to_string(pay);
    return text;
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

int run_exact(const PayTable& pays, bool json) {
    const auto start = std::chrono::steady_clock::now();
    // The number is the total for the progress line; the second argument of the callback below is
    // ignored in its favour.
    SimProgress progress("videopoker exact", 134459);
    const DrawOdds odds;
    const DrawOdds::Return r = odds.exact_return(pays, [&](std::int64_t done, std::int64_t) { progress.update(done); });
    progress.done();
    // Taken before the report is built, so the time covers the calculation alone.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    SimReport report("videopoker --exact: jacks or better, best holds on the main hand");
    report.setColumns({"hand", "pays", "main hand", "extra hand"});
    // Counts down so that the highest pay code heads the table and no win comes last. The code
    // also indexes the pays and both frequency arrays, which ties them to one numbering.
    for (int code = kPayCodeCount - 1; code >= 0; --code) {
        const auto at = static_cast<std::size_t>(code);
        report.addRow(
            pay_code_name(code),
            {std::to_string(pays[at]), percent_text(r.mainFrequency[at], 6), percent_text(r.extraFrequency[at], 6)},
            {static_cast<double>(pays[at]), r.mainFrequency[at], r.extraFrequency[at]});
    }
    // The return has no multiplier of its own; the empty text and the 0 fill that column so the
    // two returns stay under their hands.
    report.addRow("return", {"", percent_text(r.main), percent_text(r.extra)}, {0, r.main, r.extra});
    report.addNote("pay table " + pays_text(pays) + " (units per unit staked, the stake already taken)");
    report.addNote("every one of " + count_text(r.deals) + " deals (" + count_text(r.classes) +
                   " up to the suits), all 32 holds each, every draw counted; " + fixed(seconds, 2) + " s");
    report.addNote("an extra hand keeps the main hand's holds and draws from a deck that still holds the main "
                   "hand's discards");
    report.extra()["return"] = r.main;
    report.extra()["extraReturn"] = r.extra;
    report.extra()["deals"] = static_cast<Json::Int64>(r.deals);
    report.extra()["classes"] = static_cast<Json::Int64>(r.classes);
    report.extra()["seconds"] = seconds;
    report.print(json);
    return 0;
}

int run_hold(const std::string& text, const PayTable& pays, bool json) {
    std::int8_t hand[5];
    if (!parse_hand(text, hand)) {
        std::fprintf(stderr,
                     "videopoker --hold: not five different cards: \"%s\" (write them like \"AS KS QS JS 2D\")\n",
                     text.c_str());
        // Differs from the 1 of a failed soak, so a script can tell a mistyped hand from a money
        // fault; run_modes passes it on as the exit status.
        return 2;
    }
    const DrawOdds odds;
    // 31 is binary 11111, one bit for each of the five cards, so the title shows the whole hand.
    SimReport report("videopoker --hold " + hold_text(hand, 31) + ": the 32 holds by expected pay");
    report.setColumns({"hold", "expected pay", "win chance", "draws"});
    for (const DrawOdds::Hold& hold : odds.rank_holds(hand, pays)) {
        // Every draw that is not counted as no win pays something: 47 draws of which 35 pay
        // nothing give 12 / 47, or 25.53%.
        const double wins = static_cast<double>(hold.draws - hold.counts[PAY_NO_WIN]) / static_cast<double>(hold.draws);
        report.addRow(hold_text(hand, hold.mask), {fixed(hold.value, 6), percent_text(wins, 2), count_text(hold.draws)},
                      {hold.value, wins, static_cast<double>(hold.draws)});
    }
    report.print(json);
    return 0;
}

int run_soak(std::int64_t games, unsigned seed) {
    std::mt19937 choices(seed);
    SimProgress progress("videopoker soak", games);
    std::int64_t played = 0;
    int visit = 0;
    while (played < games) {
        ++visit;
        // The balance cycles with the visit number: the first visit starts with 60000, the fifth
        // with 220000 and the sixth with 20000, after which it repeats.
        auto run = std::make_unique<VideoPokerAutoPlay>(choices, 20000 + 40000 * (visit % 6),
                                                        1600000000 + 100003LL * seed + visit);
        // The current visit's games join played only when the visit is over, so both are added
        // wherever the total is needed.
        while (played + run->games() < games && !run->left()) {
            if (!run->step()) {
                std::fprintf(stderr, "videopoker soak: %s in game %lld (seed %u): state %d tick %d\n", run->fault(),
                             static_cast<long long>(played + run->games()), seed, run->machine().gameState,
                             run->machine().tick);
                return 1;
            }
            // Called after each step, not each game, so the same count can be passed many times;
            // the progress line limits its own redrawing.
            progress.update(played + run->games());
        }
        played += run->games();
    }
    progress.done();
    std::printf("videopoker soak: %lld games, every chip accounted for after every tick (seed %u)\n",
                static_cast<long long>(games), seed);
    return 0;
}

const SimTable::Setup kSetup = [](CLI::App& cmd) {
    struct Options : SimSoakOptions {
        bool exact = false;
        std::string hold, pays;
    };
    auto o = std::make_shared<Options>();
    cmd.add_flag("--exact", o->exact, "exact return with the best hold of every deal, and each pay code's chance");
    cmd.add_option("--hold", o->hold, "the 32 holds of five cards (\"AS KS QS JS 2D\") by expected pay");
    cmd.add_option("--pays", o->pays, "another pay table: ten multipliers by pay code, no win to royal flush");
    add_soak_options(cmd, *o, "games of random play, checking every chip after every tick",
                     "start of the random choices and of the machine's clock");
    cmd.callback([o] {
        // A copy, so --pays changes this run's table and leaves the machine's constant as it is.
        PayTable pays = kMachinePayTable;
        if (!o->pays.empty() && !parse_pays(o->pays, pays))
            throw CLI::ValidationError("--pays", "ten whole multipliers separated by commas: " + o->pays);
        // The modes run in this order, whatever the order on the command line. The chosen pay
        // table reaches the exact and hold modes; the soak is not given it. The lambdas may
        // capture locals by reference because run_modes calls them before it returns.
        run_modes({{o->exact, [&] { return run_exact(pays, o->json); }},
                   {!o->hold.empty(), [&] { return run_hold(o->hold, pays, o->json); }},
                   {o->soak > 0, [&] { return run_soak(o->soak, o->seed); }}});
    });
};

// Takes a copy of kSetup during static initialisation and so has to follow it in the file.
const SimTable kVideoPoker{"videopoker", "exact return with the best holds, the holds of one deal; money soak", kSetup};

} // namespace
