#pragma once

#include "app/screen_info.h"
#include "engine/node.h"

namespace eng {
class Label;
class Sprite;
} // namespace eng

// A small scene that shows the engine at work before the game's screens exist: pictures from files and
// from sprite sheets, labels, a button, actions, a timer and sounds. Tapping the button throws the chips.
class DemoLayer : public eng::Layer, public ScreenInfo {
public:
    static DemoLayer* create();
    static eng::Scene* scene();

    const char* screenName() const override { return "DemoLayer"; }
    int screenTick() const override { return m_nSeconds; }
    void dumpScreen(Json::Value& out) const override;

    void onEnter() override;

private:
    DemoLayer();
    void init();
    void cb_demoTimer(float dt);
    void cb_button_touched();

    eng::Label* m_timeLabel = nullptr;
    eng::Label* m_tapLabel = nullptr;
    eng::Node* m_chips = nullptr;
    int m_nSeconds = 0;
    int m_nTaps = 0;
};
