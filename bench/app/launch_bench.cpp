// Launch to the first drawn frame of the logo, headless: the chip sheet, the 34 effects decoded by the
// (dummy) audio device, the save files created on an empty folder, the logo scene built and drawn.

#include "app/app_delegate.h"
#include "app/sound.h"
#include "engine/application.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/font_library.h"
#include "engine/ref.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "host/host_backend.h"
#include "state/player_state.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A host whose consent process has ended; it records nothing.
class QuietHost : public HostBackend {
public:
    bool has(std::string_view, std::string_view) override { return true; }
    std::optional<HostValue> call(std::string_view, std::string_view signature,
                                  const std::vector<HostValue>&) override {
        if (signature == "()Z") {
            return std::optional<HostValue>(std::in_place, std::in_place_type<bool>, true);
        }
        return std::nullopt;
    }
};

void BM_LaunchToFirstLogoFrame(benchmark::State& state) {
    const char* env = std::getenv("LUMARO_RESOURCES");
    eng::FileSystem::get().setResourceRoot(env != nullptr ? env : LUMARO_RESOURCES_DIR);
    eng::RunOptions options;
    eng::Application app(options);
    if (!app.open()) {
        state.SkipWithError("no offscreen surface");
        return;
    }
    set_host_backend(std::make_shared<QuietHost>());
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "lumaro-launch-bench";

    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        eng::FileSystem::get().setWritablePath(data.string());
        eng::Clock::get().useVirtualTime(1798016400);
        reset_player_state();
        auto delegate = std::make_unique<AppDelegate>();
        state.ResumeTiming();

        delegate->applicationDidFinishLaunching();
        app.step();

        state.PauseTiming();
        // Back to a process that has loaded nothing.
        eng::Director::get().reset();
        releaseAllEffect();
        delegate.reset();
        eng::SpriteFrameCache::get().removeAll();
        eng::TextureCache::get().removeAll();
        eng::FontLibrary::get().closeAll();
        eng::drainReleasePool();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
    set_host_backend(nullptr);
}

} // namespace

BENCHMARK(BM_LaunchToFirstLogoFrame)->Unit(benchmark::kMillisecond);
