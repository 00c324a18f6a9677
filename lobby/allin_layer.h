#pragma once

#include "app/screen_info.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "frame/popup_layout.h"
#include "frame/screen_listeners.h"
#include "frame/shown_capture.h"

namespace eng {
class Label;
class NineSlice;
class Scene;
class Sprite;
} // namespace eng

// The out-of-chips screen, shown when a table is left, or the select screen is, with too few chips. After
// a short intro it offers a free restart with 100,000 chips or the chip shop; on the 2nd and 4th of every
// four visits a special offer opens instead. A purchase that changes the player's class ends in a
// class-change celebration with fireworks and an offer to share a picture of it.
class AllinLayer : public eng::Layer, public ScreenInfo {
public:
    static eng::Scene* createScene();
    static AllinLayer* create();

    // Popup kinds of this screen.
    enum PopupKind : char { kNoPopup = 0, kShopPopup = 2, kSharePopup = 9, kOfferPopup = 21 };
    enum Phase { Intro = 0, Choice = 1, Purchased = 2, ClassChange = 3, Leaving = 4 };

    // Buttons: 0 Free chip, 1 Chip shop, 2 Lobby.
    void cb_gamebtn_touched(eng::MenuItem* sender);
    // Popup buttons: 0 Yes, 1 No, 2-6 the shop items, 7 the special-offer item, 16 Close.
    void cb_popupbtn_touched(eng::MenuItem* sender);
    // Class-change buttons: 0 share, any other goes on.
    void cb_lvlbtn_touch(eng::MenuItem* sender);
    void cb_AllinTimer(float dt);
    void cb_fireCracker();
    void chargeAfterProc();
    void setLvlUp();
    void popup_visible(char kind);
    void popup_disable();
    void cb_keyPressed(int keyCode);

    const char* screenName() const override { return "AllinLayer"; }
    int screenState() const override { return m_phase; }
    int screenTick() const override { return m_nTick; }
    void dumpScreen(Json::Value& out) const override;

    Phase phase() const { return m_phase; }
    char popupKind() const { return m_cPopupKind; }
    bool hasSpecialOffer() const { return m_bSpecialOffer; }

protected:
    AllinLayer();
    ~AllinLayer() override;
    bool init();

private:
    void buildScreen();
    void buildPopup();
    void buildSpecialOffer();
    void buildClassChange();
    void offerStep();
    void showChoice();
    void setChoiceEnabled(bool enabled);
    // Stops the timer, the listeners and the menus, then opens the game select screen delay seconds later
    // (at once for 0).
    void stopAndLeave(float delay);
    void cb_captureTimer(float dt);
    void hideClassChange();
    void showCapture();
    void releaseCapture();

    int m_nTick = 0;
    Phase m_phase = Intro;
    char m_cPopupKind = kNoPopup;
    bool m_bSpecialOffer = false;
    ScreenListeners m_listeners;
    ShownCapture m_capture;

    eng::Sprite* m_casino = nullptr;
    eng::Sprite* m_light = nullptr;
    eng::Sprite* m_noMore = nullptr;
    eng::Menu* m_gameMenu = nullptr;
    eng::MenuItemImage* m_freeChipButton = nullptr;
    eng::MenuItemImage* m_lobbyButton = nullptr;
    eng::MenuItemImage* m_chipShopButton = nullptr;

    eng::Sprite* m_dimmer = nullptr;
    eng::NineSlice* m_window = nullptr;
    eng::Sprite* m_shopTitle = nullptr;
    eng::Menu* m_popupMenu = nullptr;
    eng::MenuItemImage* m_closeButton = nullptr;
    eng::MenuItemImage* m_shopItems[kShopProducts] = {};
    eng::MenuItemImage* m_yesButton = nullptr;
    eng::MenuItemImage* m_noButton = nullptr;
    eng::Label* m_questionText = nullptr;

    eng::Sprite* m_offerPicture = nullptr;
    eng::Sprite* m_offerShine = nullptr;
    eng::MenuItemImage* m_offerItem = nullptr;

    eng::Node* m_classChange = nullptr;
    eng::Sprite* m_arrows[2] = {};
    eng::Sprite* m_oldClass = nullptr;
    eng::Sprite* m_newClass = nullptr;
    eng::Menu* m_lvlMenu = nullptr;
    eng::MenuItemImage* m_lvlOkButton = nullptr;
};
