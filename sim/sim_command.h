#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>

// What every table's subcommand has: a money soak of N games from a seed, and figures as JSON.
struct SimSoakOptions {
    std::int64_t soak = 0;
    unsigned seed = 1;
    bool json = false;
};

// Adds --soak N (soakHelp), --seed (seedHelp) and --json to the subcommand.
void add_soak_options(CLI::App& command, SimSoakOptions& options, const char* soakHelp, const char* seedHelp);

// One mode of a subcommand: whether it was asked for, and what it runs (0 when it went well).
struct SimMode {
    bool asked;
    std::function<int()> run;
};

// Runs the modes asked for in their order and stops at the first that fails, whose status the program
// ends with; with none asked for, the subcommand's help is printed.
void run_modes(std::initializer_list<SimMode> modes);
