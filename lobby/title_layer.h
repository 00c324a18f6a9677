#pragma once

#include "app/scene_flow.h"
#include "lobby/lobby_base_layer.h"
#include "lobby/nudge_blink.h"

#include <cstdint>
#include <string>

namespace eng {
class Label;
class Scene;
class Sprite;
} // namespace eng

// The hub the player returns to: the start button to the game select screen, the title bonus (every ten
// minutes), leaderboard, achievement and more-games buttons, a bottom bar with links, a slide-in panel
// with sign-in and sign-out, the top bar and the exit confirmation. It also applies a balance restored
// from the cloud save and turns the host's purchases and rewards into balance updates.
class TitleLayer : public LobbyBaseLayer {
public:
    static eng::Scene* createScene();
    static TitleLayer* create();

    // --- LobbyBaseLayer -----------------------------------------------------------------------------
    void pre_replaceScene() override;
    void popup_visible(char type, bool closable) override;
    void popup_disable() override;
    void topuibtn_touched(int tag) override;
    void popupbtn_touched(int tag) override;

    const char* screenName() const override { return "TitleLayer"; }
    void dumpScreen(Json::Value& out) const override;

    // --- callbacks --------------------------------------------------------------------------------------
    void cb_titlemenu_touched(eng::MenuItem* sender);
    void cb_bottommenu_touched(eng::MenuItem* sender);
    void cb_slidemenu_touched(eng::MenuItem* sender);
    void cb_TitleTimer(float dt);
    void cb_slidemove_done();
    void cb_keyPressed(int keyCode);

    bool isBonusWaiting() const;
    const std::string& countdownText() const { return m_szCountdown; }
    bool isPanelParked() const;
    bool isPanelMoving() const { return m_bPanelMoving; }

protected:
    TitleLayer();
    bool initTitle();
    void setScreenMenusEnabled(bool enabled) override;

private:
    void buildBackdrop();
    void buildDecorations();
    void buildTitleMenu();
    void buildBottomBar();
    void buildSlidePanel();
    void registerListeners();

    void showBonusReady();
    void showBonusWaiting(std::int64_t remaining);
    void refreshSignButton();
    void titleBonusTick();
    void openingAnimation();
    void takeTitleBonus();
    void openMoreGames();
    void slidePanelIn();
    void slidePanelOut();
    void movePanel(float dx);
    void exitApp();

    std::int64_t m_lBonusStamp = 0;
    std::string m_szCountdown;
    bool m_bPanelMoving = false;
    float m_fSwipeStart = -1;
    NudgeBlink m_nudge;
    bool m_bPanelTouchEnabled = true;

    eng::Sprite* m_logo = nullptr;
    eng::Sprite* m_cards[9] = {};
    eng::Sprite* m_chips[11] = {};

    eng::Menu* m_titleMenu = nullptr;
    eng::MenuItemImage* m_startButton = nullptr;
    eng::Sprite* m_startFrames[2] = {};
    eng::MenuItemImage* m_bonusButton = nullptr;
    eng::Sprite* m_bonusReady = nullptr;
    eng::Sprite* m_bonusWaiting = nullptr;
    eng::Label* m_countdownLabel = nullptr;

    eng::Menu* m_bottomMenu = nullptr;

    eng::Sprite* m_panel = nullptr;
    eng::Menu* m_slideMenu = nullptr;
    eng::MenuItemImage* m_signInButton = nullptr;
    eng::MenuItemImage* m_signOutButton = nullptr;
};
