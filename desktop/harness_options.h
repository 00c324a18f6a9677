#pragma once

#include "desktop/host_language.h"

#include <ctime>
#include <optional>
#include <set>
#include <string>

// What the first scene is: the game's launch (logo first) or the engine demonstration.
enum class StartScene { Automatic, Game, Demo };

struct HarnessOptions {
    std::string dataDir;      // the save files
    std::string resourcesDir; // the generated pictures, sounds and fonts
    bool headless = false;
    std::optional<int> frames;         // frames to run without a script
    std::string scriptPath;            // "" none, "-" standard input
    std::optional<std::time_t> clock;  // start of the virtual clock
    HostLanguage language;             // reported to the game at start
    std::string hostLog;               // JSON lines of every host call and callback
    std::set<std::string> hostMissing; // host methods the desktop host pretends not to have
    std::string screenshot;            // PNG of the last frame
    float scale = 0;                   // window scale, 0 = fit the screen
    int surfaceWidth = 480;            // headless: the frame's size in pixels
    int surfaceHeight = 800;
    StartScene start = StartScene::Automatic;
    bool timing = false;      // print the frame cost per screen, and the launch time in a window too
    bool hostRewards = false; // the desktop host plays a watched rewarded video and credits it
    std::string catalogue;    // base address of the more-games server; "" none
    bool career = false;      // print the career record of the save folder instead of running the game
    bool json = false;        // ... as JSON
    bool coach = false;       // the coach is on from the start
    bool noCoach = false;     // the tables build none of the coach's marks
};

// What the process environment supplies to the defaults.
struct HarnessEnvironment {
    const char* xdgDataHome = nullptr;
    const char* home = nullptr;
    const char* lang = nullptr;
    const char* resources = nullptr; // $LUMARO_RESOURCES
    std::string executableDir;       // the folder of the running binary
    bool inBuildFolder = false;      // the binary runs from a build folder: <bin>/../resources exists
    static HarnessEnvironment current(const char* argv0);
};

struct HarnessOptionsParse {
    enum class Outcome { Run, Exit } outcome = Outcome::Run;
    int exitCode = 0;    // for Exit: 0 after --help, 2 for a malformed flag
    std::string message; // help text or the error
    HarnessOptions options;
};

// Reads the flags, with the defaults taken from the environment: the save folder $XDG_DATA_HOME/lumaro,
// else ~/.local/share/lumaro; the resources $LUMARO_RESOURCES, else <bin>/../resources in a build folder,
// else <bin>/../share/lumaro where the program is installed; the language from $LANG.
HarnessOptionsParse parse_harness_options(int argc, const char* const* argv, const HarnessEnvironment& env);
