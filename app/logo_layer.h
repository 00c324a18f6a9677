#pragma once

#include "app/screen_info.h"
#include "engine/node.h"

// The first scene of every start: the maker's logo on a light background. Its 0.1 s timer waits for at
// least ten ticks and for the end of the host's consent process, then opens the first screen.
class LogoLayer : public eng::LayerColor, public ScreenInfo {
public:
    static LogoLayer* create();
    // A scene holding a new logo layer.
    static eng::Scene* scene();

    const char* screenName() const override { return "LogoLayer"; }
    int screenTick() const override { return m_nTick; }

    void cb_LogoTimer(float dt);

private:
    LogoLayer();
    void init();

    eng::Size m_visibleSize;
    eng::Vec2 m_origin;
    int m_nTick = 0;
};
