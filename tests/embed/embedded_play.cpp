/*
 * Drives a game through the embed functions and collects its frames, saves and state dumps for
 * tests. The constructor makes the scratch folder, saves may then be written into it, start
 * creates the game, and frames, taps or a whole script move it on. The embed functions take no
 * game handle, so an object here stands for the one game of the process. The stored size serves
 * both the pixel buffer and the conversion of touch places, so it has to match the game's surface.
 */
#include "embedded_play.h"

#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "app/state_dump.h"
#include "desktop/desktop_host.h"
#include "desktop/linked_screens.h"
#include "desktop/window_keys.h"
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

long long local_clock(const std::string& clock) {
    std::time_t start = 0;
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_TRUE(eng::Clock::parseLocal(clock.c_str(), start)) << clock;
    return static_cast<long long>(start);
}

EmbeddedPlay::EmbeddedPlay(int width, int height, const std::string& clock)
    : width_(width), height_(height), clockStart_(local_clock(clock)) {
    // mkdtemp writes the unique name over the six X characters in place, so it needs a writable
    // string.
    std::string pattern = (fs::temp_directory_path() / "lumaro-embed-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
        folder_ = pattern;
        fs::create_directories(folder_ / "data");
    }
    // Four bytes a pixel: 480 x 800 takes 1536000 bytes. Each factor is widened first, so the
    // product is not computed in int.
    pixels_.assign(std::size_t(width) * std::size_t(height) * 4, 0);
}

EmbeddedPlay::~EmbeddedPlay() {
    // The game ends before its folder is removed, so nothing it does while closing finds the
    // folder gone.
    embed::destroy();
    // With an error code remove_all does not throw on file system errors; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void EmbeddedPlay::writeSave(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(dataDir() / file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> EmbeddedPlay::saveBytes(const std::string& file) const {
    std::ifstream in(dataDir() / file, std::ios::binary);
    // A missing file reads as an empty vector, the same as an empty file.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool EmbeddedPlay::start() {
    register_linked_screens();
    embed::GameSetup setup;
    setup.dataDir = dataDir().string();
    setup.resourceDir = LUMARO_RESOURCES_DIR;
    setup.widthPx = width_;
    setup.heightPx = height_;
    setup.clockStartSeconds = clockStart_;
    setup.audible = false;
    setup.host = std::make_shared<DesktopHost>(DesktopHostSettings{}, std::make_shared<HostLog>());
    std::string why;
    const bool created = embed::create(setup, &why);
    EXPECT_TRUE(created) << why;
    return created;
}

embed::FrameStatus EmbeddedPlay::frame() {
    return embed::frame(pixels_.data(), pixels_.size());
}

// Gives the status of the last frame only. A count of 0 draws nothing and returns NotDrawn.
embed::FrameStatus EmbeddedPlay::frames(int count) {
    embed::FrameStatus status = embed::FrameStatus::NotDrawn;
    for (int i = 0; i < count; ++i) {
        status = frame();
    }
    return status;
}

// Press and lift are each followed by a frame, so the game runs once with the finger down; a tap
// therefore takes two frames.
void EmbeddedPlay::tap(float designX, float designY) {
    embed::touch(embed::TouchPhase::Down, 0, pixelX(designX), pixelY(designY));
    frame();
    embed::touch(embed::TouchPhase::Up, 0, pixelX(designX), pixelY(designY));
    frame();
}

bool EmbeddedPlay::resize(int width, int height) {
    // The game decides first: after a refusal the size and buffer here stay as they were and still
    // match the surface.
    if (!embed::resize(width, height)) {
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    return true;
}

embed::FrameStatus EmbeddedPlay::play(const std::string& scriptText) {
    ScriptParse script = parse_script(scriptText, "test script");
    EXPECT_TRUE(script.ok()) << script.error;
    embed::FrameStatus status = embed::FrameStatus::NotDrawn;
    for (const ScriptCommand& command : script.commands) {
        // Worked out from the current size: on a 720 x 1200 surface the design point (240, 300)
        // becomes (360, 750), as y is flipped.
        const float x = pixelX(command.point.x), y = pixelY(command.point.y);
        switch (command.op) {
            case ScriptOp::Wait:
                // Rounded to the nearest frame: 1.5 seconds are 90 frames, and 0.01 seconds (0.6
                // of a frame) become 1.
                status = frames(int(std::llround(command.seconds * 60)));
                break;
            case ScriptOp::Tap:
                tap(command.point.x, command.point.y);
                break;
            case ScriptOp::TouchDown:
                embed::touch(embed::TouchPhase::Down, 0, x, y);
                status = frame();
                break;
            case ScriptOp::TouchMove:
                embed::touch(embed::TouchPhase::Move, 0, x, y);
                status = frame();
                break;
            case ScriptOp::TouchUp:
                embed::touch(embed::TouchPhase::Up, 0, x, y);
                status = frame();
                break;
            case ScriptOp::Back:
                embed::backKey();
                status = frame();
                break;
            case ScriptOp::Key:
                // The parser accepts exactly one letter for key and stores it in lower case, so
                // the first character is the whole name.
                window_letter_key(command.name[0]);
                status = frame();
                break;
            case ScriptOp::Background:
                embed::pause();
                break;
            case ScriptOp::Foreground:
                embed::resume();
                break;
            case ScriptOp::Dump:
                dumps_.push_back(dump_game_state());
                break;
            case ScriptOp::ExpectScene: {
                const ScreenInfo* screen = running_screen_info();
                EXPECT_EQ(screen != nullptr ? screen->screenName() : "(none)", command.name)
                    << "line " << command.line << " at " << width_ << " x " << height_;
                break;
            }
            case ScriptOp::Quit:
                // Ends the script but not the game, which lives on until the destructor or an
                // explicit destroy.
                return status;
            // Accepted so that scripts written for the desktop still play, but they do nothing
            // here and draw no frame.
            case ScriptOp::Host:
            case ScriptOp::Screenshot:
            case ScriptOp::TimingLabel:
                break;
        }
    }
    return status;
}
