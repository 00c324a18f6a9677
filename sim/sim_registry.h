#pragma once

#include <CLI/CLI.hpp>

#include <functional>

// Each table's simulator file adds its own subcommand to the program: a static SimTable object names the
// table and a function that defines the subcommand's options and callback on the given subcommand.
struct SimTable {
    using Setup = std::function<void(CLI::App& command)>;
    SimTable(const char* name, const char* description, Setup setup);
};

// Every table registered so far, in registration order; the program adds one subcommand each.
void for_each_sim_table(
    const std::function<void(const char* name, const char* description, const SimTable::Setup& setup)>& visit);
