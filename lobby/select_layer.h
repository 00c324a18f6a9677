#pragma once

#include "lobby/lobby_base_layer.h"

namespace eng {
class Scene;
}

// The game select screen: one button per table and the shop. Every table returns here. It also shows the
// one-time review request, announces the free chips of the out-of-chips screen, and turns the host's
// purchases and rewards into balance updates.
class SelectLayer : public LobbyBaseLayer {
public:
    static eng::Scene* createScene();
    static SelectLayer* create();

    void topuibtn_touched(int tag) override;
    void popupbtn_touched(int tag) override;

    const char* screenName() const override { return "SelectLayer"; }

    void cb_gamebtn_touched(eng::MenuItem* sender);
    void cb_SelectTimer(float dt);
    void cb_keyPressed(int keyCode);

protected:
    SelectLayer();
    bool initSelect();
    void setScreenMenusEnabled(bool enabled) override;

private:
    void buildGameMenu();
    void enterTable(int tag);

    eng::Menu* m_gameMenu = nullptr;
};
