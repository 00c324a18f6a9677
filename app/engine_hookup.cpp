/*
 * Connects the game's clock, save directory and frame poster to the engine, then installs screen
 * capture. The lambdas fetch the engine's singletons when they are called, not when they are
 * registered.
 */
#include "app/engine_hookup.h"

#include "app/screen_capture.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "host/host_callbacks.h"
#include "state/game_clock.h"
#include "state/save_files.h"

void connect_game_to_engine() {
    set_game_clock({[] { return eng::Clock::get().now(); }, [] { return eng::Clock::get().timeOfDay(); }});
    set_writable_directory(eng::FileSystem::get().getWritablePath());
    host_set_frame_poster([](std::function<void()> work) { eng::Director::get().runOnFrameThread(std::move(work)); });
    install_screen_capture();
}
