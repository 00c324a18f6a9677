/*
 * Defines the options the simulators share and runs the modes that were asked for, reporting
 * failure or an empty request by exception.
 */
#include "sim/sim_command.h"

void add_soak_options(CLI::App& command, SimSoakOptions& options, const char* soakHelp, const char* seedHelp) {
    command.add_option("--soak", options.soak, soakHelp)->check(CLI::PositiveNumber);
    command.add_option("--seed", options.seed, seedHelp);
    command.add_flag("--json", options.json, "print the figures as JSON");
}

void run_modes(std::initializer_list<SimMode> modes) {
    bool asked = false;
    for (const SimMode& mode : modes) {
        if (!mode.asked) {
            continue;
        }
        asked = true;
        if (const int status = mode.run(); status != 0) {
            // Thrown so that it leaves the parse and main can turn the status into the exit code.
            throw CLI::RuntimeError(status);
        }
    }
    if (!asked) {
        throw CLI::CallForHelp();
    }
}
