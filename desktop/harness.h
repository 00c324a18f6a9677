#pragma once

#include "desktop/frame_timing.h"
#include "desktop/harness_options.h"
#include "desktop/script.h"

#include <memory>
#include <vector>

class DesktopHost;
class HostBackend;
namespace eng {
class Application;
}

// Exit statuses of the lumaro program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectFailed = 1; // an expect- command of the script failed
inline constexpr int kExitMalformed = 2;    // a flag or the script is malformed
inline constexpr int kExitCannotRun = 3;    // no window or surface, or a file could not be written

// One run of the game (or the engine demonstration) on the desktop: sets up the resources, the save
// folder, the clock and the desktop host, launches, then plays the script, a number of frames, or (in a
// window) until the window is closed, and writes the last frame's screenshot. A host given here (the phone
// bridge's) takes the desktop host's place for the game's calls.
class Harness {
public:
    Harness(HarnessOptions options, std::vector<ScriptCommand> script, bool hasScript,
            std::shared_ptr<HostBackend> host = nullptr);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    int run();
    // With options.timing: what the frames of the run cost, per screen (or per script timing label).
    const FrameTimings& frameTimings() const { return timings_; }
    double launchMs() const { return launchMs_; }

private:
    bool frame();
    bool frames(long long count);
    bool runCommand(const ScriptCommand& command);
    bool writeScreenshot(const std::string& path);
    bool writeDump(const std::string& path);
    std::string timingLabel();

    HarnessOptions options_;
    std::vector<ScriptCommand> script_;
    bool hasScript_;
    std::shared_ptr<DesktopHost> host_;
    std::shared_ptr<HostBackend> foreignHost_;
    eng::Application* app_ = nullptr;
    bool expectFailed_ = false;
    bool writeFailed_ = false;
    double nextFrameDue_ = 0; // window pacing, seconds of the steady clock
    DrawStopwatch stopwatch_;
    FrameTimings timings_;
    double launchMs_ = 0;
    std::string scriptLabel_; // set by timing-label, kept until the screen or its open popup changes
    const void* labelledScreen_ = nullptr;
    int labelledPopup_ = 0;
};
