#pragma once

#include "frame/casino_base_layer.h"

namespace eng {
class Scene;
}

// The game select screen: one button per table and the shop. Every table returns here. It also shows the
// one-time review request, announces the free chips of the out-of-chips screen, and turns the host's
// purchases and rewards into balance updates.
class SelectLayer : public CasinoBaseLayer {
public:
    static eng::Scene* createScene();
    static SelectLayer* create();

    void pre_replaceScene() override;
    void popup_visible(char type, bool closable) override;
    void popup_disable() override;
    void lvlChangeProc() override;
    void lvlbtn_touched() override;
    void topuibtn_touched(int tag) override;
    void popupbtn_touched(int tag) override;

    const char* screenName() const override { return "SelectLayer"; }

    void cb_gamebtn_touched(eng::MenuItem* sender);
    void cb_SelectTimer(float dt);
    void cb_keyPressed(int keyCode);

protected:
    SelectLayer();
    ~SelectLayer() override;
    bool initSelect();

private:
    void buildGameMenu();
    void removeKeyListener();
    void enterTable(int tag);
    void leaveForTitle();

    eng::Menu* m_gameMenu = nullptr;
    eng::ListenerId m_keyListener = 0;
};
