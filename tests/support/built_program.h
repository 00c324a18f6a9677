#pragma once

// How a test starts one of the programs of this build: directly, or, in a build for another processor,
// through the emulator that runs that processor's programs here (LUMARO_EMULATOR, set by
// lumaro_runs_programs() in cmake/LumaroTarget.cmake; empty in a native build).

#include <string>
#include <vector>

#ifndef LUMARO_EMULATOR
#error "LUMARO_EMULATOR is defined by lumaro_runs_programs()"
#endif

// The first words of the command that runs `program`, for an exec call.
inline std::vector<std::string> programWords(const std::string& program) {
    const std::string emulator = LUMARO_EMULATOR;
    if (emulator.empty()) {
        return {program};
    }
    return {emulator, program};
}

// The same words as the start of a shell command line, each in single quotes.
inline std::string programCommand(const std::string& program) {
    std::string line;
    for (const std::string& word : programWords(program)) {
        line += (line.empty() ? "'" : " '") + word + "'";
    }
    return line;
}
