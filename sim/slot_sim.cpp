/*
 * Registers the slot subcommand, which works out exact returns over all reel stops or plays random
 * spins to check the money. The exact mode asks slot_exact_return for each number of lines, first
 * at the plain bet and then doubled, and writes every result twice: as rows of the report and as
 * nested JSON under "exact". The soak leaves the play to SlotSoak and only passes progress on and
 * reports the outcome.
 */
#include "sim/sim_command.h"
#include "sim/sim_registry.h"
#include "sim/sim_report.h"
#include "slot/rules/slot_return.h"
#include "slot/rules/slot_soak.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// Indexed by symbol number, so the order must match the numbering behind r.symbols.
constexpr const char* kSymbolNames[kSymbolCount] = {"orange", "cherry", "bar", "blue seven", "red seven", "crown"};

std::string lines_text(int lines, bool doubled) {
    std::string text = std::to_string(lines) + (lines == 1 ? " line" : " lines");
    return doubled ? text + " doubled" : text;
}

std::string ratio_text(std::int64_t returned, std::int64_t staked) {
    return count_text(returned) + " / " + count_text(staked);
}

double share(std::int64_t part, std::int64_t whole) {
    // An empty whole gives 0 instead of a division by zero.
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0;
}

// Every stop of the three reels for 1 to 5 lines at the bet unit and doubled, read through the game's own
// lines and pay table.
int run_exact(bool json) {
    const auto started = std::chrono::steady_clock::now();
    SimReport report("Slot machine: exact return over all 17 x 17 x 17 stops");
    report.setColumns({"stakes", "return", "returned / staked", "hit frequency", "winning spins"});
    // This reference points into the report's own JSON, so what is appended to it below is printed
    // with the report.
    Json::Value& configs = report.extra()["exact"];
    configs = Json::Value(Json::arrayValue);
    // The plain pass covers every line count before the doubled one starts; three lines doubled
    // stake 2 units on each line, or 6 per spin.
    for (bool doubled : {false, true}) {
        for (int lines = 1; lines <= kLineCount; ++lines) {
            const std::int64_t bet = doubled ? 2 : 1;
            const SlotExactReturn r = slot_exact_return(lines, bet);
            // The ratio is text with no single number, so its value is 0 in the JSON row; the two
            // amounts are given exactly under "exact".
            report.addRow(lines_text(lines, doubled),
                          {percent_text(r.returnRate()), ratio_text(r.returned, r.staked), percent_text(r.hitRate()),
                           count_text(r.winningSpins)},
                          {r.returnRate(), 0, r.hitRate(), static_cast<double>(r.winningSpins)});
            Json::Value c;
            c["lines"] = lines;
            c["lineBet"] = static_cast<Json::Int64>(bet);
            // The cast names jsoncpp's own 64-bit type, because std::int64_t can be a different
            // type of the same size, for which the choice of constructor would be ambiguous.
            c["spins"] = static_cast<Json::Int64>(r.spins);
            c["staked"] = static_cast<Json::Int64>(r.staked);
            c["returned"] = static_cast<Json::Int64>(r.returned);
            c["winningSpins"] = static_cast<Json::Int64>(r.winningSpins);
            for (int s = 0; s < kSymbolCount; ++s) {
                const SlotSymbolFigures& f = r.symbols[s];
                // The shares are taken of the whole configuration's stake and spins. One spin can
                // pay for different symbols on different lines, so the symbols' hit shares need
                // not add up to the hit frequency above them.
                report.addRow(
                    "  " + std::string(kSymbolNames[s]),
                    {percent_text(share(f.returned, r.staked)), ratio_text(f.returned, r.staked),
                     percent_text(share(f.spinsHit, r.spins)), count_text(f.spinsHit)},
                    {share(f.returned, r.staked), 0, share(f.spinsHit, r.spins), static_cast<double>(f.spinsHit)});
                Json::Value sym;
                sym["symbol"] = kSymbolNames[s];
                sym["returned"] = static_cast<Json::Int64>(f.returned);
                sym["spinsHit"] = static_cast<Json::Int64>(f.spinsHit);
                sym["lineWins"] = static_cast<Json::Int64>(f.lineWins);
                c["symbols"].append(sym);
            }
            configs.append(c);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    report.extra()["seconds"] = seconds;
    report.addNote("Return: what the winning lines pay back for every chip staked; hit frequency: the share of");
    report.addNote("spins that pay anything (a symbol's row: spins on which it pays on a staked line).");
    report.addNote("Every line reads one symbol per reel at an evenly drawn strip position, so each line alone");
    report.addNote("returns 1,209 for every 4,913 staked, whatever the lines and their bets.");
    report.print(json);
    return 0;
}

int run_soak(std::int64_t spins, unsigned seed) {
    SimProgress progress("slot soak", spins);
    SlotSoak soak(seed);
    // The soak reports its own count of finished spins, and the progress line decides whether
    // enough time has passed to draw it.
    const bool ok = soak.run(spins, [&](std::int64_t done) { progress.update(done); });
    progress.done();
    if (!ok) {
        std::fprintf(stderr, "slot soak: %s\n", soak.why().c_str());
        return 1;
    }
    // Prints the counts kept by the soak itself, not the number asked for.
    std::printf("slot soak: %lld spins over %lld visits, every chip accounted for after every step (seed %u)\n",
                static_cast<long long>(soak.spins()), static_cast<long long>(soak.visits()), seed);
    return 0;
}

const SimTable::Setup kSetup = [](CLI::App& cmd) {
    struct Options : SimSoakOptions {
        bool exact = false;
    };
    // Held by the callback's copy of the pointer, since the parse fills the options in after this
    // function is done.
    auto o = std::make_shared<Options>();
    cmd.add_flag("--exact", o->exact, "return and hit frequency of every line count, over every stop");
    add_soak_options(cmd, *o, "spins of random play, checking every chip after every step",
                     "start of the machine's clock and of the random choices");
    cmd.callback([o] {
        run_modes({{o->exact, [&] { return run_exact(o->json); }},
                   {o->soak > 0, [&] { return run_soak(o->soak, o->seed); }}});
    });
};

// Defined after kSetup because its constructor copies that function while the file's statics are
// being initialised.
const SimTable kSlot{"slot", "exact return of every line count over every stop; money soak", kSetup};

} // namespace
