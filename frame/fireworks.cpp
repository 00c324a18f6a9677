/*
 * Places each firework as two emitters at one random spot and calls next so that the caller can
 * chain another, with captureCelebration run beforehand to seed the draws and clear ex_bFireStop.
 */
#include "frame/fireworks.h"

#include "app/screen_capture.h"
#include "engine/actions.h"
#include "engine/particles.h"
#include "state/game_clock.h"
#include "state/player_state.h"

#include <cstdlib>

namespace {

constexpr int kFireworkZ = 213;
// Long enough for a burst to fade completely; then its emitters leave the layer.
constexpr float kFireworkLifetime = 4.0f;

} // namespace

void captureCelebration(eng::Vec2 visibleOrigin) {
    GameManager::getInstance().setCapturedScreen(false);
    Adapter::getInstance().captureScreen(eng::Rect(visibleOrigin.x + 43, visibleOrigin.y + 222, 394, 357));
    std::srand(static_cast<unsigned>(game_time()));
    ex_bFireStop = 0;
}

void fireworkBurst(eng::Node* layer, eng::Size area, std::function<void()> next) {
    const int rx = std::rand();
    const int ry = std::rand();
    // A width of 480 gives 48 to 431. 0.8 of each side must come to at least 1, or the remainder
    // would divide by zero.
    const float x = 0.1f * area.width + static_cast<float>(rx % static_cast<int>(0.8f * area.width));
    const float y = 0.1f * area.height + static_cast<float>(ry % static_cast<int>(0.8f * area.height));

    eng::ParticleSystem* background = eng::ParticleSystem::create("gfx/effect_plist_firecrackerbg.plist");
    eng::ParticleSystem* sparks = eng::ParticleSystem::create("gfx/effect_plist_firecracker.plist");
    for (eng::ParticleSystem* burst : {background, sparks}) {
        burst->setPosition(x, y);
        layer->addChild(burst, kFireworkZ);
        burst->runAction(eng::sequence(eng::delayTime(kFireworkLifetime), eng::removeSelf()));
    }
    const float delay = static_cast<float>(std::rand() % 10) / 10.0f + 0.5f;
    // The longest delay is shorter than the emitters' lifetime, so next is due while sparks is
    // still on the layer, and successive bursts can overlap.
    sparks->runAction(eng::sequence(eng::delayTime(delay), eng::callFunc(std::move(next))));
}
