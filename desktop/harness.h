#pragma once

#include "desktop/frame_timing.h"
#include "desktop/harness_options.h"
#include "desktop/script.h"

#include "engine/types.h"

#include <cstdint>
#include <memory>
#include <vector>

class DesktopHost;
class DesktopWindow;
class HostBackend;

// Exit statuses of the lumaro program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitExpectFailed = 1; // an expect- command of the script failed
inline constexpr int kExitMalformed = 2;    // a flag or the script is malformed
inline constexpr int kExitCannotRun = 3;    // no window or surface, or a file could not be written

// One run of the game (or the engine demonstration) on the desktop, through the embedding as any host
// runs it: sets up the desktop host, starts the game with the resources, the save folder and the clock,
// then plays the script, a number of frames, or (in a window) until the window is closed, and writes the
// last frame's screenshot. A host given here (the phone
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
    // From the start of the game to its end, in a window or headless.
    int play();
    bool frame();
    bool frames(long long count);
    void touch(int phase, eng::Vec2 design);
    bool runCommand(const ScriptCommand& command);
    bool writeScreenshot(const std::string& path);
    bool writeDump(const std::string& path);
    std::string timingLabel();

    HarnessOptions options_;
    std::vector<ScriptCommand> script_;
    bool hasScript_;
    std::shared_ptr<DesktopHost> host_;
    std::shared_ptr<HostBackend> foreignHost_;
    std::unique_ptr<DesktopWindow> window_;
    std::vector<std::uint8_t> pixels_; // the last frame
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
