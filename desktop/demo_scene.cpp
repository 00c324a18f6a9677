/*
 * Builds one scene in init() and then leaves it to the engine: repeating actions move the logo and
 * the chips, a one-second timer advances the time label and a menu button reacts to taps. scene()
 * wraps a layer from create(), which is fully populated before it is added. The nodes kept as
 * members are set in init(), before the timer or a tap can use them. The two counters feed the
 * labels, and dumpScreen() reports the same numbers.
 */
#include "desktop/demo_scene.h"

#include "app/sound.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"

#include <string>

namespace {

constexpr eng::Color4B kFelt{18, 92, 52, 255};
constexpr const char* kChipFrames[] = {"100.webp", "1K.webp", "10K.webp", "100K.webp", "1M.webp"};
constexpr const char* kCardFrames[] = {"S01.webp", "H13.webp", "D12.webp", "C11.webp", "S10.webp"};

} // namespace

DemoLayer::DemoLayer() = default;

DemoLayer* DemoLayer::create() {
    auto* layer = new DemoLayer();
    layer->init();
    return layer;
}

eng::Scene* DemoLayer::scene() {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(create());
    return scene;
}

void DemoLayer::init() {
    // The sheets are loaded first because the cards and chips below are looked up by frame name.
    eng::SpriteFrameCache::get().addSpriteFramesWithFile("gfx/chip.plist");
    eng::SpriteFrameCache::get().addSpriteFramesWithFile("gfx/card.plist");
    const eng::Size size = eng::Director::get().getVisibleSize();
    const float cx = size.width / 2;
    // The felt is a child of its own: a layer's colour would tint everything on it.
    addChild(eng::LayerColor::create(kFelt, size.width, size.height), -1);

    // A picture from a file, breathing on a light band.
    eng::LayerColor* band = eng::LayerColor::create({250, 250, 250, 255}, size.width, 190);
    band->setPosition(0, size.height - 225);
    addChild(band);
    eng::Sprite* logo = eng::Sprite::create("title/logo.png");
    logo->setPosition(cx, size.height - 130);
    addChild(logo);
    logo->runAction(eng::repeatForever(eng::sequence(eng::scaleTo(1.0f, 1.06f), eng::scaleTo(1.0f, 1.0f))));

    eng::Label* title = eng::Label::createWithSystemFont("Lumaro engine demonstration", "Arial", 26);
    title->setPosition(cx, size.height - 250);
    addChild(title);

    // Cards from a sprite sheet, fanned out and fading in one after the other.
    for (int i = 0; i < 5; ++i) {
        // With i from 0 to 4, i - 2 runs from -2 to 2: the cards sit at cx - 124 to cx + 124 and
        // are turned by -16 to 16 degrees, the middle one upright.
        eng::Sprite* card = eng::Sprite::createWithSpriteFrameName(kCardFrames[i]);
        card->setPosition(cx + (i - 2) * 62.0f, 430);
        card->setRotation((i - 2) * 8.0f);
        // Starts transparent, so the card stays unseen during its delay; the last one waits 0.8 s
        // and is fully shown after 1.2 s.
        card->setOpacity(0);
        addChild(card, 1);
        card->runAction(eng::sequence(eng::delayTime(0.2f * i), eng::fadeIn(0.4f)));
    }

    // Chips from the shared chip sheet, each turning; the row slides from side to side.
    m_chips = eng::Node::create();
    m_chips->setPosition(cx, 290);
    addChild(m_chips, 2);
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* chip = eng::Sprite::createWithSpriteFrameName(kChipFrames[i]);
        chip->setPosition((i - 2) * 70.0f, 0);
        m_chips->addChild(chip);
        chip->runAction(eng::repeatForever(eng::rotateBy(2.0f + 0.5f * i, 360)));
    }
    // The offsets add up to zero (40 - 80 + 40), so repeating the sequence swings the row 40
    // points either side of cx without drifting.
    m_chips->runAction(eng::repeatForever(
        eng::sequence(eng::moveBy(1.5f, {40, 0}), eng::moveBy(3.0f, {-80, 0}), eng::moveBy(1.5f, {40, 0}))));

    // A button that plays a sound and throws the chips up.
    eng::MenuItemImage* button =
        eng::MenuItemImage::create("popup/Ok.webp", "", "", [this](eng::MenuItem*) { cb_button_touched(); });
    button->setPosition(cx, 170);
    eng::Menu* menu = eng::Menu::create(button);
    menu->setPosition(0, 0);
    addChild(menu, 3);

    m_tapLabel = eng::Label::createWithSystemFont("Taps: 0", "Arial", 22);
    m_tapLabel->setPosition(cx, 100);
    addChild(m_tapLabel);
    m_timeLabel = eng::Label::createWithSystemFont("Time: 0 s", "Arial", 22);
    m_timeLabel->setPosition(cx, 60);
    addChild(m_timeLabel);

    schedule([this](float dt) { cb_demoTimer(dt); }, "cb_demoTimer", 1.0f);
}

void DemoLayer::onEnter() {
    eng::Layer::onEnter();
    playEffect("snd/start.ogg");
}

void DemoLayer::cb_demoTimer(float dt) {
    (void)dt;
    ++m_nSeconds;
    m_timeLabel->setString("Time: " + std::to_string(m_nSeconds) + " s");
}

void DemoLayer::cb_button_touched() {
    ++m_nTaps;
    m_tapLabel->setString("Taps: " + std::to_string(m_nTaps));
    playEffect("snd/button.ogg");
    // Moves the chips inside m_chips, so the throw adds to the row's sliding instead of disturbing
    // it. Up 60 and down 60 cancel out, ending after half a second.
    for (eng::Node* chip : m_chips->getChildren()) {
        chip->runAction(eng::sequence(eng::moveBy(0.25f, {0, 60}), eng::moveBy(0.25f, {0, -60})));
    }
}

void DemoLayer::dumpScreen(Json::Value& out) const {
    out["taps"] = m_nTaps;
    out["seconds"] = m_nSeconds;
}
