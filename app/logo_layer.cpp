/*
 * Shows a centred logo and runs a repeating timer that cancels itself and replaces the scene once
 * its two conditions hold. create() builds the layer and starts the timer, scene() wraps it for
 * the director, and the timer callback leaves the choice of the next screen to
 * first_screen_after_logo().
 */
#include "app/logo_layer.h"

#include "app/first_screen.h"
#include "app/scene_flow.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "host/host_calls.h"

#include <cstdio>

namespace {

constexpr eng::Color4B kBackground{250, 250, 250, 255};
constexpr float kTickSeconds = 0.1f;
constexpr int kMinimumTicks = 10; // the logo shows for at least one second
const char* const kTimerKey = "cb_LogoTimer";

} // namespace

LogoLayer::LogoLayer() : eng::LayerColor(kBackground, eng::Director::get().getVisibleSize()) {}

LogoLayer* LogoLayer::create() {
    auto* layer = new LogoLayer();
    layer->init();
    return layer;
}

eng::Scene* LogoLayer::scene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(create());
    return scene;
}

void LogoLayer::init() {
    const eng::Director& director = eng::Director::get();
    m_visibleSize = director.getVisibleSize();
    m_origin = director.getVisibleOrigin();

    eng::Sprite* logo = eng::Sprite::create("title/logo.png");
    logo->setPosition(m_origin.x + m_visibleSize.width / 2, m_origin.y + m_visibleSize.height / 2);
    addChild(logo);

    doTitle();
    m_nTick = 0;
    schedule([this](float dt) { cb_LogoTimer(dt); }, kTimerKey, kTickSeconds);
}

void LogoLayer::cb_LogoTimer(float dt) {
    (void)dt;
    ++m_nTick;
    // Ticks keep counting while consent is open, so a consent process that ends after three
    // seconds lets the next tick go on without a further wait.
    if (!ump_getConsentProcessEnd() || m_nTick < kMinimumTicks) {
        return;
    }
    // Stopped before the choice is made, because first_screen_after_logo() may stamp the day: a
    // second call would find today already stamped and pass over the bonus wheel.
    unschedule(kTimerKey);
    const Screen first = first_screen_after_logo();
    if (replace_screen(first)) {
        return;
    }
    // A build without that screen's library still reaches the title when it has one.
    if (first != Screen::Title && replace_screen(Screen::Title)) {
        return;
    }
    std::fprintf(stderr, "[app] no first screen to open after the logo\n");
}
