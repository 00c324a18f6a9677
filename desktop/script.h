#pragma once

#include "engine/types.h"
#include "host/host_backend.h"

#include <string>
#include <string_view>
#include <vector>

// The harness's scripts: one command per line, "#" starts a comment, coordinates in design points.
// Arguments are separated by blanks; double quotes keep blanks (and "#") inside one argument, with \" and
// \\ for a quote and a backslash.

enum class ScriptOp {
    Wait,        // wait SECONDS: frames at 60 per second
    Tap,         // tap X Y: touch down and up at one point
    TouchDown,   // touch-down X Y
    TouchMove,   // touch-move X Y
    TouchUp,     // touch-up X Y
    Back,        // the Android back key
    Key,         // key LETTER: a letter key of the window (desktop/window_keys.h), as a lower-case name
    Background,  // the app leaves the foreground
    Foreground,  // and returns
    Host,        // host CALLBACK ARGS...: a host callback from a host thread
    Screenshot,  // screenshot FILE
    Dump,        // dump FILE
    ExpectScene, // expect-scene NAME
    TimingLabel, // timing-label NAME: frames from here on are timed under NAME until the screen or popup changes
    Quit,
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;                    // 1-based line of the script
    std::string text;                // the line as written, for messages
    double seconds = 0;              // Wait
    eng::Vec2 point;                 // Tap and the touch commands
    std::string name;                // the file (Screenshot, Dump), the scene (ExpectScene), the callback (Host),
                                     // the label (TimingLabel), the letter (Key)
    std::vector<HostValue> hostArgs; // Host: integers as long long, byte arrays as std::string
};

// The longest wait a script may ask for.
inline constexpr double kMaxWaitSeconds = 86400;

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error; // empty when the whole script is good; else names the line and its text
    bool ok() const { return error.empty(); }
};

// Parses and checks a whole script (host callbacks by name and argument types) before anything runs.
// sourceName names the script in messages.
ScriptParse parse_script(std::string_view text, const std::string& sourceName);
