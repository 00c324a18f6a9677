// A table-sized scene drawn headless: 150 sprites, 30 labels and 40 running actions. Update (timers and
// actions) and draw are measured apart, per frame.

#include "engine/action_manager.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/scheduler.h"
#include "engine/sdl_renderer.h"
#include "engine/sprite.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace eng;

// The retain gives the caller a reference of its own, which ~TableScene pays back with a release.
Texture* solidTexture(int w, int h, Color4B c) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
    }
    Texture* t = Texture::createFromRGBA(w, h, px.data());
    t->retain();
    return t;
}

// Builds the scene once per benchmark run and tears it down afterwards.
struct TableScene {
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(480, 800);
    std::vector<Texture*> textures;

    TableScene() {
        Director& d = Director::get();
        // The director is a singleton shared by the benchmarks, so it is reset before this scene's
        // renderer goes in.
        d.reset();
        d.setRenderer(renderer.get());
        Scene* scene = Scene::create();
        textures = {solidTexture(480, 800, {0, 90, 40, 255}), solidTexture(60, 84, {250, 250, 250, 255}),
                    solidTexture(40, 40, {200, 30, 30, 230}), solidTexture(96, 48, {30, 30, 200, 255})};
        Sprite* table = Sprite::createWithTexture(textures[0]);
        table->setPosition({240, 400});
        scene->addChild(table);
        for (int i = 1; i < 150; ++i) {
            // 1 + i % 3 picks textures 1 to 3 and leaves 0, the full-screen background, to the
            // table sprite.
            Sprite* s = Sprite::createWithTexture(textures[1 + i % 3]);
            // The remainders scatter the sprites the same way in every run: i = 40 lands at x = 30
            // + 220 = 250, y = 60 + 80 = 140.
            s->setPosition({float(30 + (i * 37) % 420), float(60 + (i * 53) % 680)});
            if (i % 10 == 0) {
                s->setRotation(float((i * 13) % 90 - 45)); // a card or chip in flight
            }
            scene->addChild(s, i % 5);
            if (i <= 40) {
                // Flights, pulses and blinks like those of a table.
                if (i % 3 == 0) {
                    // The two moves cancel out, so the sprite is back where it began after each
                    // second and never drifts off the screen.
                    s->runAction(repeatForever(sequence(moveBy(0.5f, {40, 0}), moveBy(0.5f, {-40, 0}))));
                } else if (i % 3 == 1) {
                    // Ending on an absolute scale of 1 keeps the 1.05 growth from piling up over
                    // the repeats.
                    s->runAction(repeatForever(sequence(scaleBy(0.2f, 1.05f), scaleTo(0.2f, 1.0f))));
                } else {
                    s->runAction(repeatForever(sequence(fadeTo(0.3f, 120), fadeTo(0.3f, 255))));
                }
            }
        }
        for (int i = 0; i < 30; ++i) {
            Label* l =
                Label::createWithTTF(std::to_string(100000 + i * 7919), "fonts/arial.ttf", float(12 + i % 3 * 4));
            // Five columns by six rows: label 29 sits at x = 60 + 4 * 90 = 420, y = 100 + 5 * 110
            // = 650. Order 6 puts the labels above the sprites, which use 0 to 4.
            l->setPosition({float(60 + (i % 5) * 90), float(100 + (i / 5) * 110)});
            scene->addChild(l, 6);
        }
        d.runWithScene(scene);
        d.mainLoopStep(1.0f / 60); // enter the scene and lay the labels out once
    }

    // The director lets go of the scene first, then the textures lose the reference taken in
    // solidTexture, and the pool is drained last. The renderer is a member, so it outlives this
    // whole body.
    ~TableScene() {
        Director::get().reset();
        for (Texture* t : textures) {
            t->release();
        }
        drainReleasePool();
    }
};

void BM_TableUpdate(benchmark::State& state) {
    TableScene scene;
    Director& d = Director::get();
    for (auto _ : state) {
        // Only the update half of a frame is run here, with a fixed step of 1/60 s, so the work
        // does not depend on real time.
        d.getActionManager().beginFrame();
        d.getScheduler().update(1.0f / 60);
        d.getActionManager().update(1.0f / 60);
    }
}
BENCHMARK(BM_TableUpdate)->Unit(benchmark::kMicrosecond);

void BM_TableDraw(benchmark::State& state) {
    TableScene scene;
    for (auto _ : state) {
        Director::get().drawScene();
    }
    state.counters["quads"] = double(scene.renderer->quadsThisFrame());
}
BENCHMARK(BM_TableDraw)->Unit(benchmark::kMicrosecond);

} // namespace
