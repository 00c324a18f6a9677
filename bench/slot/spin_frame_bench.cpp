// The slot machine screen drawn headless while its three reels spin: the frame's update alone (timers, the
// reels' motion, actions), and the whole frame with its drawing. A reel that comes to rest is started again at once, so
// every measured frame has all three reels moving.

#include "engine/action_manager.h"
#include "engine/director.h"
#include "engine/file_system.h"
#include "engine/scheduler.h"
#include "engine/sdl_renderer.h"
#include "engine/sprite_frame.h"
#include "frame/popup_rules.h"
#include "frame/slot_list_view.h"
#include "slot/scene/slotmachine_layer.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct SpinningMachine {
    std::unique_ptr<eng::SdlRenderer> renderer = eng::SdlRenderer::createOffscreen(480, 800);
    SlotmachineLayer* machine = nullptr;
    int restart = 0;

    SpinningMachine() {
        reset_player_state();
        set_minmax_bet();
        eng::Director& d = eng::Director::get();
        d.reset();
        d.setRenderer(renderer.get());
        eng::FileSystem::get().setResourceRoot(LUMARO_RESOURCES_DIR);
        eng::SpriteFrameCache::get().addSpriteFramesWithFile("gfx/chip.plist");
        eng::Scene* scene = SlotmachineLayer::createScene();
        machine = static_cast<SlotmachineLayer*>(scene->getChildren().front());
        d.runWithScene(scene);
        d.mainLoopStep(1.0f / 60);
        machine->popupbtn_touched(kTagOk);
        d.mainLoopStep(1.0f / 60);
        keepSpinning();
    }
    ~SpinningMachine() {
        eng::Director::get().reset();
        eng::SpriteFrameCache::get().removeAll();
    }
    void keepSpinning() {
        for (int r = 0; r < kReelCount; ++r)
            if (machine->reel(r)->motion().mode() == ReelMotion::Idle)
                machine->reel(r)->setSlotNumber(static_cast<char>(++restart % kStripLength));
    }
};

void BM_SpinningUpdate(benchmark::State& state) {
    SpinningMachine scene;
    eng::Director& d = eng::Director::get();
    std::int64_t moves = 0;
    for (auto _ : state) {
        const float before = scene.machine->reel(0)->getInnerContainerPosition().y;
        d.getActionManager().beginFrame();
        d.getScheduler().update(1.0f / 60);
        d.getActionManager().update(1.0f / 60);
        scene.keepSpinning();
        moves += scene.machine->reel(0)->getInnerContainerPosition().y != before;
    }
    // The share of frames in which the first reel moved: it only rests for the frame it is started again in.
    state.counters["reel moving"] = static_cast<double>(moves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpinningUpdate)->Unit(benchmark::kMicrosecond);

void BM_SpinningFrame(benchmark::State& state) {
    SpinningMachine scene;
    eng::Director& d = eng::Director::get();
    for (auto _ : state) {
        d.getActionManager().beginFrame();
        d.getScheduler().update(1.0f / 60);
        d.getActionManager().update(1.0f / 60);
        scene.keepSpinning();
        d.drawScene();
    }
    state.counters["quads"] = double(scene.renderer->quadsThisFrame());
}
BENCHMARK(BM_SpinningFrame)->Unit(benchmark::kMicrosecond);

} // namespace
