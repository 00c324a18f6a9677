/*
 * Carries one run of the program from its options to its exit status. run() installs the settings
 * and reports that hold for the whole process and builds the host, then play() starts the game
 * through the embedding and drives it by script, by frame count or until the window closes. Each
 * of these ways advances through frame(), which takes input or network time, delivers host
 * callbacks, draws into pixels_ and shows the result. Screenshots are made from pixels_ and so
 * show the last finished frame. Failed expectations and failed writes do not stop the run; they
 * are remembered in flags that run() turns into a status at the end.
 */
#include "desktop/harness.h"

#include "app/app_delegate.h"
#include "app/catalogue_address.h"
#include "app/engine_hookup.h"
#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "app/state_dump.h"
#include "desktop/demo_scene.h"
#include "desktop/desktop_host.h"
#include "desktop/desktop_window.h"
#include "desktop/frame_capture.h"
#include "desktop/host_log.h"
#include "desktop/linked_screens.h"
#include "desktop/window_keys.h"
#include "embed/game_embedding.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/http_client.h"
#include "frame/coach_marks.h"
#include "host/host_backend.h"
#include "state/coach_setting.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <json/writer.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 800;
// Two seconds of game time at 60 frames a second.
constexpr int kFramesWithoutScript = 120;
// The upper limit of the network wait in a headless frame; the 120 frames above can spend at most
// 3 real seconds on it.
constexpr std::chrono::milliseconds kNetworkTimePerFrame{25};

// Only differences between two results mean anything, as the steady clock counts from an arbitrary
// point. Setting the system time does not disturb it.
double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Output files may name folders that do not exist yet.
void makeParentFolder(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name such as shot.png has an empty parent and needs no folder.
    if (!parent.empty()) {
        std::error_code ignored;
        // An error here is dropped because opening the file straight afterwards fails too, and the
        // caller reports that.
        std::filesystem::create_directories(parent, ignored);
    }
}

bool useGame(StartScene start) {
    switch (start) {
        case StartScene::Game:
            return true;
        case StartScene::Demo:
            return false;
        case StartScene::Automatic:
            break;
    }
    // Reached only for Automatic: the game is chosen when its title screen is available, otherwise
    // the demo.
    return is_screen_available(Screen::Title);
}

} // namespace

Harness::Harness(HarnessOptions options, std::vector<ScriptCommand> script, bool hasScript,
                 std::shared_ptr<HostBackend> host)
    : options_(std::move(options)), script_(std::move(script)), hasScript_(hasScript), foreignHost_(std::move(host)) {}

// Defined here because the header only declares DesktopWindow, and destroying the unique_ptr to it
// needs the complete type.
Harness::~Harness() = default;

int Harness::run() {
    set_catalogue_address(options_.catalogue);

    // The phone stays silent when a save fails; here the player hears of it, once for each file.
    auto reported = std::make_shared<std::set<std::string>>();
    // The set is held by a shared pointer so that copies of the callback share it. insert().second
    // is true only the first time a path turns up, so a save that fails over and over prints one
    // line.
    set_save_failure_report([reported](const std::string& path, const std::string& why) {
        if (reported->insert(path).second)
            std::fprintf(stderr, "lumaro: cannot save %s (%s); the game goes on without it\n", path.c_str(),
                         why.c_str());
    });

    // The log object exists even when no file was asked for, so the host is always given one.
    auto log = std::make_shared<HostLog>();
    if (!options_.hostLog.empty()) {
        makeParentFolder(options_.hostLog);
        if (!log->open(options_.hostLog)) {
            std::cerr << "lumaro: cannot write the host log " << options_.hostLog << "\n";
            return kExitCannotRun;
        }
    }
    DesktopHostSettings settings;
    settings.missing = options_.hostMissing;
    settings.simulateRewardedVideos = options_.hostRewards;
    host_ = std::make_shared<DesktopHost>(settings, log);
    register_linked_screens();

    const int status = play();
    set_save_failure_report(nullptr);
    // A run that could not start reports that first; the flags below matter only after a run that
    // got through.
    if (status != kExitOk) {
        return status;
    }
    // A failed write outranks a failed expectation: a script with both ends with 3, not 1.
    if (writeFailed_ || log->writeFailed()) {
        return kExitCannotRun;
    }
    return expectFailed_ ? kExitExpectFailed : kExitOk;
}

int Harness::play() {
    // The resources are needed for the window's icon before the game starts.
    eng::FileSystem::get().setResourceRoot(options_.resourcesDir);
    if (!options_.headless) {
        DesktopWindow::Settings window;
        window.scale = options_.scale;
        window.iconFile = "icons/256/lumaro.png";
        window_ = DesktopWindow::open(window);
        if (!window_) {
            std::cerr << "lumaro: cannot open a window\n";
            return kExitCannotRun;
        }
        window_->setLetterKeyHandler(window_letter_key);
    }
    // Set before embed::create, so that the choice already holds when the game's first scene is
    // built.
    set_coach_left_out(options_.noCoach);
    embed::GameSetup setup;
    setup.dataDir = options_.dataDir;
    setup.resourceDir = options_.resourcesDir;
    // A headless run always gets a start time, the present one unless --clock names another. A
    // window gets one only with --clock; otherwise the setup keeps its own default.
    if (options_.headless || options_.clock) {
        setup.clockStartSeconds = options_.clock.value_or(std::time(nullptr));
    }
    // The game draws at exactly the size of the shown area, so the window need not stretch the
    // picture.
    setup.widthPx = window_ ? window_->shownArea().width : options_.surfaceWidth;
    setup.heightPx = window_ ? window_->shownArea().height : options_.surfaceHeight;
    setup.audible = !options_.headless;
    // A foreign host takes over the game's calls, but host_ is still there: frame() goes on
    // delivering its callbacks and asking it about an exit.
    setup.host = foreignHost_ ? foreignHost_ : host_;
    const bool game = useGame(options_.start);
    if (!game) {
        // Set only for the demo, which has to connect the game to the engine itself before it runs
        // its scene.
        setup.firstScene = [] {
            connect_game_to_engine();
            eng::Director::get().runWithScene(DemoLayer::scene());
        };
    }
    if (options_.timing) {
        // Installed before the game is created, so that the first frame's drawing is timed as
        // well.
        eng::Director::get().setFrameProbe(&stopwatch_);
    }
    const double launchStart = steadySeconds();
    std::string why;
    if (!embed::create(setup, &why)) {
        std::cerr << "lumaro: cannot start the game: " << why << "\n";
        window_.reset();
        return kExitCannotRun;
    }
    // The flag wins over whatever the launch read back.
    if (options_.coach) {
        set_coach_on(true);
    }
    // A host of its own sends its own start callbacks.
    if (!foreignHost_) {
        host_->sendStartCallbacks(options_.language);
        if (!options_.catalogue.empty()) {
            host_->sendMoreGamesSettings(options_.language);
        }
    }
    bool running = frame();
    // Covers creating the game, the start callbacks and the first frame, but not opening the
    // window.
    const double firstFrameMs = (steadySeconds() - launchStart) * 1000;
    launchMs_ = firstFrameMs;
    if (options_.headless || options_.timing) {
        std::fprintf(stderr, "[lumaro] launch to first drawn frame: %.1f ms (%s)\n", firstFrameMs,
                     game ? "game" : "demo");
    }
    // Pacing starts from here, so a slow launch does not count as frames to catch up on.
    nextFrameDue_ = steadySeconds();

    if (hasScript_) {
        for (const ScriptCommand& command : script_) {
            // runCommand returns false for quit and when a frame ended the game; either way the
            // remaining commands are skipped.
            if (!running || !runCommand(command)) {
                break;
            }
        }
    } else if (options_.frames || options_.headless) {
        // Reached only without a script, which therefore takes precedence over --frames.
        running = frames(options_.frames.value_or(kFramesWithoutScript));
    } else {
        while (running) {
            running = frame();
        }
    }
    // Has to come before embed::destroy, since writeScreenshot asks the embedding for the surface
    // size.
    if (!options_.screenshot.empty()) {
        writeScreenshot(options_.screenshot);
    }
    if (options_.timing) {
        // The director holds a pointer to this object's stopwatch, which must not outlive the
        // harness.
        eng::Director::get().setFrameProbe(nullptr);
    }
    const std::size_t missing = eng::AssetLog::get().missing().size();
    if (missing > 0 && options_.headless) {
        std::fprintf(stderr, "[lumaro] %zu assets were missing\n", missing);
    }
    embed::destroy();
    window_.reset();
    return kExitOk;
}

bool Harness::frame() {
    bool open = true;
    if (window_) {
        open = window_->handleEvents();
    } else {
        // The virtual clock runs far ahead of the real one: each frame gives the network a little real time,
        // so that a server that answers at once is as quick in frames as on a phone, and one that stalls
        // costs no more than this per frame.
        eng::HttpClient::get().waitIdle(kNetworkTimePerFrame);
    }
    // Callbacks that are due go out before the frame, so the game's update already works with
    // them.
    host_->deliverDue();
    // Sized anew for each frame because the window events above may have changed the surface.
    // 480x800 takes 1,536,000 bytes; the casts keep the product out of int.
    pixels_.resize(std::size_t(embed::surfaceWidth()) * std::size_t(embed::surfaceHeight()) * 4);
    const double began = steadySeconds();
    const embed::FrameStatus status = embed::frame(pixels_.data(), pixels_.size());
    if (options_.timing) {
        const double frameMs = (steadySeconds() - began) * 1000;
        // The stopwatch ran inside the measured frame, so the update is what remains: a frame of
        // 5.0 ms with 3.2 ms of drawing has 1.8 ms of update. The label is read after the frame
        // and names the screen running by then.
        const double drawMs = stopwatch_.takeDrawSeconds() * 1000;
        timings_.add(timingLabel(), frameMs - drawMs, drawMs);
    }
    if (window_) {
        window_->present(pixels_.data(), embed::surfaceWidth(), embed::surfaceHeight());
        // A window shows the frames at their real pace.
        nextFrameDue_ += kFrameSeconds;
        // The due time moves on by a fixed step instead of being counted from now, so a frame that
        // is 5 ms late shortens the next wait and the average pace holds.
        const double wait = nextFrameDue_ - steadySeconds();
        // Up to a quarter of a second behind, frames simply run without sleeping until they catch
        // up. Beyond that, about 15 frames, the lag is dropped, or the game would race after a
        // long stall.
        if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        } else if (wait < -0.25) {
            nextFrameDue_ = steadySeconds(); // far behind: count again from now
        }
    }
    return open && status == embed::FrameStatus::Running && !host_->exitRequested();
}

// False as soon as a frame ends the run. A count of zero runs nothing and returns true.
bool Harness::frames(long long count) {
    for (long long i = 0; i < count; ++i) {
        if (!frame()) {
            return false;
        }
    }
    return true;
}

void Harness::touch(int phase, eng::Vec2 design) {
    // Script places are design points, origin at the bottom left; the surface's pixels start at the top left.
    const float x = design.x * float(embed::surfaceWidth()) / kDesignWidth;
    // Turns the y axis over while scaling. On a 960x1600 surface the design point (120, 600)
    // becomes x = 240 and y = (800 - 600) * 2 = 400.
    const float y = (kDesignHeight - design.y) * float(embed::surfaceHeight()) / kDesignHeight;
    embed::touch(static_cast<embed::TouchPhase>(phase), 0, x, y);
}

// False ends the script. Commands that call neither frame() nor frames() take no game time, so
// their effect on the picture shows only once a later command draws.
bool Harness::runCommand(const ScriptCommand& command) {
    switch (command.op) {
        case ScriptOp::Wait:
            // Half a second is 30 frames. Rounding is needed because 1/60 has no exact binary form
            // and truncating could lose a frame; a wait of less than half a frame runs none.
            return frames(std::llround(command.seconds / kFrameSeconds));
        case ScriptOp::Tap:
            touch(int(embed::TouchPhase::Down), command.point);
            // Press and release fall in separate frames, so the game updates once with the finger
            // down.
            if (!frame()) {
                return false;
            }
            touch(int(embed::TouchPhase::Up), command.point);
            return frame();
        case ScriptOp::TouchDown:
            touch(int(embed::TouchPhase::Down), command.point);
            return frame();
        case ScriptOp::TouchMove:
            touch(int(embed::TouchPhase::Move), command.point);
            return frame();
        case ScriptOp::TouchUp:
            touch(int(embed::TouchPhase::Up), command.point);
            return frame();
        case ScriptOp::Back:
            embed::backKey();
            return frame();
        case ScriptOp::Key:
            // Takes the same path as a letter typed in the window.
            window_letter_key(command.name[0]);
            return frame();
        case ScriptOp::Background:
            embed::pause();
            return true;
        case ScriptOp::Foreground:
            embed::resume();
            return true;
        case ScriptOp::Host: {
            std::string why;
            // A callback that cannot be delivered is printed with its script line, but neither
            // stops the script nor changes the exit status.
            if (!host_->deliverCallback(command.name, command.hostArgs, &why)) {
                std::cerr << "lumaro: script line " << command.line << ": " << why << "\n";
            }
            return true;
        }
        case ScriptOp::Screenshot:
            writeScreenshot(command.name);
            return true;
        case ScriptOp::Dump:
            writeDump(command.name);
            return true;
        case ScriptOp::ExpectScene: {
            const ScreenInfo* screen = running_screen_info();
            const std::string running = screen != nullptr ? screen->screenName() : "(none)";
            if (running != command.name) {
                std::cerr << "lumaro: script line " << command.line << ": expected scene " << command.name
                          << ", the running scene is " << running << "\n";
                // Only noted, so the commands after it still run and can report their own
                // mismatches.
                expectFailed_ = true;
            }
            return true;
        }
        case ScriptOp::TimingLabel:
            // The label is stored with the screen and popup it was given for, and timingLabel()
            // compares against both.
            scriptLabel_ = command.name;
            labelledScreen_ = running_screen_info();
            labelledPopup_ = ex_cPopupType;
            return true;
        case ScriptOp::Quit:
            return false;
    }
    return true;
}

std::string Harness::timingLabel() {
    const ScreenInfo* screen = running_screen_info();
    if (!scriptLabel_.empty() && screen == labelledScreen_ && ex_cPopupType == labelledPopup_) {
        return scriptLabel_;
    }
    // Once the screen or popup differs, the script's label is gone for good; returning to the same
    // screen does not bring it back.
    scriptLabel_.clear();
    std::string label = screen != nullptr ? screen->screenName() : "(no screen)";
    if (ex_cPopupType != 0) {
        label += " popup " + std::to_string(ex_cPopupType);
    }
    return label;
}

bool Harness::writeScreenshot(const std::string& path) {
    makeParentFolder(path);
    eng::Image frame;
    frame.width = embed::surfaceWidth();
    frame.height = embed::surfaceHeight();
    frame.rgba = pixels_;
    // encode_png gives nothing when the pixel count does not match the size, as after a resize
    // with no frame since. The file is then not opened, and an older one at that path stays as it
    // was.
    const std::vector<std::uint8_t> png = encode_png(frame);
    std::FILE* f = png.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    bool ok = f != nullptr && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // The call stands before ok on purpose: flushing and closing still happen after a failed
    // write, so the file is never left open.
    ok = f != nullptr && std::fflush(f) == 0 && ok;
    ok = f != nullptr && std::fclose(f) == 0 && ok;
    if (!ok) {
        std::cerr << "lumaro: cannot write the screenshot " << path << "\n";
        writeFailed_ = true;
        return false;
    }
    return true;
}

bool Harness::writeDump(const std::string& path) {
    makeParentFolder(path);
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    out << Json::writeString(builder, dump_game_state()) << "\n";
    // Closing writes out what is still buffered, so an error such as a full disk may show only
    // now; hence the check comes after it.
    out.close();
    if (!out) {
        std::cerr << "lumaro: cannot write the dump " << path << "\n";
        writeFailed_ = true;
        return false;
    }
    return true;
}
