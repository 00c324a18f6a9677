// What a frame of the roulette screen costs while the ball moves: the real table scene with the generated
// pictures, chips on the board, the wheel turning and the ball circling, hopping and settling (a new spin
// starts whenever the ball has stopped), drawn headless. Update (the frame's timers, the ball and actions) and
// draw are measured apart, and the ball's own step alone.

#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/scheduler.h"
#include "engine/sdl_renderer.h"
#include "engine/sprite_frame.h"
#include "roulette/rules/roulette_ball.h"
#include "roulette/scene/roulette_layer.h"
#include "roulette/scene/roulette_table.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace eng;

struct RouletteScreen {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(480, 800);
    RouletteLayer* layer = nullptr;
    int spins = 0;

    RouletteScreen() {
        reset_player_state();
        set_writable_directory("/nonexistent/"); // no save path is ever built: nothing is written
        set_game_clock({[] { return std::time_t{1798020000}; }, {}});
        ex_lMyMoney = 1000000;
        set_minmax_bet();
        const char* resources = std::getenv("LUMARO_RESOURCES");
        FileSystem::get().setResourceRoot(resources ? resources : LUMARO_RESOURCES_DIR);
        SpriteFrameCache::get().addSpriteFramesWithFile("gfx/chip.plist");
        Director& d = Director::get();
        d.reset();
        d.setRenderer(renderer.get());
        Scene* scene = RouletteLayer::createScene();
        layer = static_cast<RouletteLayer*>(scene->getChildren().front());
        d.runWithScene(scene);
        d.mainLoopStep(1.0f / 60);
        layer->popupbtn_touched(17); // the class popup's OK: betting
        // Chips on a straight, a split, a corner, a line, red, a dozen and a column.
        const float drops[][2] = {{258, 400}, {290, 530}, {290, 482}, {420, 514}, {148, 400}, {199, 482}, {258, 145}};
        for (const auto& at : drops) {
            layer->rules().pick_up(0);
            layer->rules().drop_at(at[0], at[1]);
        }
        d.mainLoopStep(1.0f / 60);
        keep_ball_moving();
    }
    ~RouletteScreen() {
        Director::get().reset();
        set_game_clock({});
    }

    void keep_ball_moving() {
        if (layer->table()->ball().moving())
            return;
        layer->table()->wheel_start((spins * 7) % 38, spins % 8);
        ++spins;
    }
};

void BM_RouletteFrameUpdate(benchmark::State& state) {
    RouletteScreen screen;
    Director& d = Director::get();
    for (auto _ : state) {
        screen.keep_ball_moving();
        d.getActionManager().beginFrame();
        d.getScheduler().update(1.0f / 60);
        d.getActionManager().update(1.0f / 60);
    }
    state.counters["spins"] = screen.spins;
}
BENCHMARK(BM_RouletteFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_RouletteFrameDraw(benchmark::State& state) {
    RouletteScreen screen;
    Director& d = Director::get();
    for (auto _ : state) {
        screen.keep_ball_moving();
        state.PauseTiming();
        d.getScheduler().update(1.0f / 60); // the ball moves between the frames drawn
        state.ResumeTiming();
        d.drawScene();
    }
    state.counters["quads"] = double(screen.renderer->quadsThisFrame());
}
BENCHMARK(BM_RouletteFrameDraw)->Unit(benchmark::kMicrosecond);

void BM_RouletteWholeFrame(benchmark::State& state) {
    RouletteScreen screen;
    for (auto _ : state) {
        screen.keep_ball_moving();
        Director::get().mainLoopStep(1.0f / 60);
    }
}
BENCHMARK(BM_RouletteWholeFrame)->Unit(benchmark::kMicrosecond);

void BM_BallStep(benchmark::State& state) {
    RouletteBall ball;
    int spins = 0;
    for (auto _ : state) {
        if (!ball.moving()) {
            ball.start((spins * 11) % 38, spins % 8);
            ++spins;
        }
        benchmark::DoNotOptimize(ball.frame());
    }
}
BENCHMARK(BM_BallStep);

} // namespace
