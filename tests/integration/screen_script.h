#pragma once

#include "lumaro_sandbox.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One of the per-screen scripts in tests/integration/scripts/, shared with scripts/screenshots.sh. Its
// header comments give the starting point: "# clock: YYYY-MM-DDTHH:MM:SS" starts the virtual clock,
// "# save: FILE HEX" writes a save file with these bytes before the start, "# flags: ..." adds program
// flags (separated by blanks).
struct ScreenScript {
    std::string name; // the file name without ".script"
    std::string text;
    RunSetup setup;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> saves;
    std::vector<std::string> screenshots; // the files its "screenshot" lines write
    std::string error;                    // why the header could not be read; "" when it could

    // Writes the save files into the sandbox and runs the script there.
    RunOutcome runIn(LumaroSandbox& sandbox) const;
};

// The names of every script in the folder, sorted.
std::vector<std::string> screen_script_names();
// The script of that name; its error says why when it is missing or its header is malformed.
ScreenScript load_screen_script(const std::string& name);
