#pragma once

#include "app/screen_info.h"
#include "bonus/bonus_prize.h"
#include "bonus/bonus_wheel.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "frame/screen_listeners.h"

namespace eng {
class Label;
class Scene;
class Sprite;
} // namespace eng
class SlotListView;

// The free-chip bonus screen: a wheel of eight multiplier sectors and a small reel of nine chip amounts.
// One tap spins both; the prize is the amount times the multiplier, added to the balance when the player
// collects it. Everyday mode (at the first launch of a day) or chance mode (the title bonus), kept in
// g_bBonusgame: the mode picks the heading and where the screen goes afterwards.
class BonusLayer : public eng::Layer, public ScreenInfo {
public:
    // Sets g_bBonusgame and builds the scene.
    static eng::Scene* createScene(bool chance);
    static BonusLayer* create();

    enum Phase { Ready = 0, Spinning = 1, Stopped = 2, Collected = 3 };

    // Buttons by tag: 0 Spin, 1 Get, 2 Skip.
    void cb_btn_touched(eng::MenuItem* sender);
    // The chip reel has stopped: Get appears with the prize.
    void cb_SlotRollong_done(SlotListView* reel);
    void update(float dt) override;
    // Leaving: music, animations, listeners and the wheel stop; the grade is checked again.
    void pre_replaceScene();

    // ScreenInfo
    const char* screenName() const override { return "BonusLayer"; }
    int screenState() const override { return m_phase; }
    int screenTick() const override { return m_wheel.laps(); }
    void dumpScreen(Json::Value& out) const override;

    Phase phase() const { return m_phase; }
    const BonusPrize& prize() const { return m_prize; }
    const BonusWheel& wheel() const { return m_wheel; }

protected:
    BonusLayer();
    ~BonusLayer() override;
    bool init();

private:
    void buildPictures();
    void buildChipReel();
    void buildButtons();
    void registerListeners();

    void drawPrize();
    void spin();
    void skip();
    void collect();
    void cb_keyPressed(int keyCode);
    // A touch there spins the wheel as the Spin button does.
    bool spinsAt(eng::Vec2 location) const;

    bool m_bChance = false;
    Phase m_phase = Ready;
    BonusPrize m_prize;
    BonusWheel m_wheel;
    bool m_bReelStarted = false;
    ScreenListeners m_listeners;

    eng::Sprite* m_wheelPicture = nullptr;
    eng::Sprite* m_light = nullptr;
    eng::Sprite* m_multiplierZone = nullptr;
    eng::Sprite* m_multiplierPicture = nullptr;
    SlotListView* m_chipReel = nullptr;
    eng::Menu* m_menu = nullptr;
    eng::MenuItemImage* m_spinButton = nullptr;
    eng::MenuItemImage* m_getButton = nullptr;
    eng::MenuItemImage* m_skipButton = nullptr;
    eng::Label* m_prizeLabel = nullptr;
};
