#pragma once

#include <json/value.h>

#include <string>

// Runs lumaro-sim with `args` (a shell-quoted argument string) and returns its exit status and what it printed
// on standard output.
struct SimRun {
    int status = -1;
    std::string out;
};
SimRun run_sim(const std::string& args);

// The same with --json added, parsed; fails the calling test when the output is not JSON.
Json::Value run_sim_json(const std::string& args);
