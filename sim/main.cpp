/*
 * Adds one subcommand per registered table and parses the command line; the chosen modes run
 * inside that parse, so a failure status reaches cli.exit as an exception.
 */
#include "sim/sim_registry.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App cli{"lumaro-sim: each table's return and a money soak, computed by the game's own rules code"};
    cli.require_subcommand(1);
    for_each_sim_table([&cli](const char* name, const char* description, const SimTable::Setup& setup) {
        setup(*cli.add_subcommand(name, description));
    });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return 0;
}
