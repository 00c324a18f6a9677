#pragma once

#include "app/screen_info.h"
#include "engine/menu.h"
#include "engine/node.h"
#include "frame/popup_layout.h"
#include "frame/screen_pieces.h"
#include "frame/shown_capture.h"

#include <cstdint>
#include <string>

namespace eng {
class Label;
class NineSlice;
class Sprite;
} // namespace eng

// The layer every casino screen stands on: the title and select screens directly, the five tables through
// GameBaseLayer. It gives them the same top bar (back, grade, balance, shop, options or class select), one
// popup system (dimmer, window, text, Yes/No, Close/OK/Share, shop, options, class select, class
// information), the message bar, the level-up celebration with its fireworks, the reward messages and the
// shared back-key order. Everything is built by init() and starts hidden.
//
// A screen derives from it, calls init(table, more) once after construction and customises it through the
// virtual operations below (kept in this order).
class CasinoBaseLayer : public eng::Layer, public ScreenInfo {
public:
    ~CasinoBaseLayer() override;

    // --- virtual operations -----------------------------------------------------------------------------
    // table: the game tables (class-select popup, "BetUi" top button); more: the title's more-games button.
    virtual bool init(bool table, bool more);
    // Scene hand-over: drops the captured-screen picture if one is shown.
    virtual void pre_replaceScene();
    // Opens popup `type` (1-8, or a table's own type: dimmer and empty window only). closable: whether the
    // class-select popup offers Close.
    virtual void popup_visible(char type, bool closable);
    virtual void popup_disable();
    // A grade rise found by the general grade check. Base: nothing (the lobby screens celebrate).
    virtual void lvlChangeProc();
    // A top-bar button: 0 leave-table confirmation, 1 class information, 2 shop, 3 class select, 4 options.
    virtual void topuibtn_touched(int tag);
    // A popup button the base does not handle itself (Yes, No, Close, OK, more games, customer service, ...).
    virtual void popupbtn_touched(int tag);
    // The level-up celebration is dismissed. Base: hides it and stops the fireworks.
    virtual void lvlbtn_touched();

    // --- ScreenInfo -------------------------------------------------------------------------------------
    int screenState() const override { return m_cState; }
    int screenTick() const override { return m_nTick; }
    void dumpScreen(Json::Value& out) const override;

    // --- shared operations ------------------------------------------------------------------------------
    static int getCommaNumber(long long value, char* buffer);
    void view_user_ownmoney();
    // Message bar 0 bet limit reached, 1 not enough chips, 2 free chips received.
    void setMessageBar(int kind);
    void setMaxMinBetTxt(long long minBet, long long maxBet);
    // The minimum the class popup's limits frame shows for this table's grade.
    long long shownMinimumBet() const;
    void setUIGrade();
    void setGrade();
    void setNextBackGroud();
    void setPopupBettingChip();
    void setChipMark();
    // The back key at the tables: presses the dismiss button of whatever is in front.
    void backPress();

    // Level-up celebration and rewards.
    void setLvlUp();
    void rewardCheck();
    void rewardAdCheck();
    // A purchase credited by the host: refresh, grade check, celebration on a rise.
    void chargeCheck();
    // What the lobby timers do each tick while no popup is open and no celebration shows: the purchase, the
    // reward message and the rewarded video, in this order. A step that opens a popup or starts the
    // celebration leaves the later ones for a following tick.
    void hostCreditsProc();
    // The banner blink the screen's timer runs while the celebration shows; counter is the screen's tick.
    void lvlBannerBlink(int counter);
    bool isLvlUpShowing() const;
    // The lobby timers blink the class-information "now" marker while that popup is open.
    void nowMarkerBlink();
    // Counts a tick of the message bar while it shows and hides it after hideAfterTicks ticks.
    void messageBarTick(int hideAfterTicks);
    bool isMessageBarVisible() const;

    // Button callbacks.
    void cb_topuibtn_touched(eng::MenuItem* sender);
    void cb_popupbtn_touched(eng::MenuItem* sender);
    void cb_lvlbtn_touch(eng::MenuItem* sender);
    void cb_captureTimer(float dt);
    void cb_fireCracker();

protected:
    CasinoBaseLayer();

    // Places relative to the visible area.
    float cx() const { return m_visibleOrigin.x + m_visibleSize.width / 2; }
    float cy() const { return m_visibleOrigin.y + m_visibleSize.height / 2; }
    float left() const { return m_visibleOrigin.x; }
    float right() const { return m_visibleOrigin.x + m_visibleSize.width; }
    float bottom() const { return m_visibleOrigin.y; }
    float top() const { return m_visibleOrigin.y + m_visibleSize.height; }

    // The level-up start the lobby screens use as their lvlChangeProc: the celebration with the grade of
    // the last build as the old grade, that grade recorded, and the top menu disabled.
    void celebrateGradeRise();
    // Shows a captured picture of the screen (kept until the popup closes or the screen is left).
    void showCapturedSprite(eng::Sprite* sprite, eng::Vec2 position, int z);
    void releaseCapturedSprite();
    // The back key or the celebration's OK dismisses the level-up celebration.
    void dismissLevelUp();
    // Whether chip rows are tested by their third chip (slot machine and video poker) or their first.
    bool usesThirdChipTest() const { return m_cTableKind == 3 || m_cTableKind == 4; }
    // Shows `amount` in the balance label (the money counter shows smaller values while counting up).
    void showBalance(long long amount);

    // --- state ------------------------------------------------------------------------------------------
    eng::Size m_visibleSize;
    eng::Vec2 m_visibleOrigin;
    std::int8_t m_cState = 0;     // the screen's state; the tables' early states 1-9 keep the dimmer up
    std::int8_t m_cTableKind = 0; // 0 baccarat, 1 blackjack, 2 roulette, 3 slot machine, 4 video poker
    int m_nTick = 0;              // the screen timer's tick counter
    int m_nMsgBarTicks = 0;
    bool m_bExiting = false;
    bool m_bTable = false;
    float m_fNowMarkerY = 0;
    int m_nNowBlink = 0;
    int m_nFireChain = 0; // a new celebration starts a new firework chain; the old one ends

    ShownCapture m_capture;

    // --- nodes (owned by the layer's tree) ----------------------------------------------------------------

    eng::Sprite* m_topBar = nullptr;
    eng::Menu* m_topMenu = nullptr;
    eng::MenuItemImage* m_gradeButton = nullptr;
    eng::Label* m_moneyLabel = nullptr;
    eng::Sprite* m_dimmer = nullptr;

    eng::Sprite* m_lvlBannerA = nullptr;
    eng::Sprite* m_lvlBannerB = nullptr;
    eng::Sprite* m_lvlOldGrade = nullptr;
    eng::Sprite* m_lvlNewGrade = nullptr;
    eng::Menu* m_lvlMenu = nullptr;
    eng::MenuItemImage* m_lvlOkButton = nullptr;

    eng::NineSlice* m_popupWindow = nullptr;
    eng::Label* m_popupText = nullptr;
    eng::Menu* m_yesNoMenu = nullptr;
    eng::MenuItemImage* m_yesButton = nullptr;
    eng::MenuItemImage* m_noButton = nullptr;

    eng::Sprite* m_shopTitle = nullptr;
    eng::Menu* m_shopMenu = nullptr;
    eng::MenuItemImage* m_shopButtons[kShopProducts] = {};
    eng::Label* m_shopPrices[kShopProducts] = {};

    eng::Menu* m_optionMenu = nullptr; // lobby screens only
    eng::MenuItemImage* m_soundOnButton = nullptr;
    eng::MenuItemImage* m_soundOffButton = nullptr;
    eng::MenuItemImage* m_reviewButton = nullptr;
    eng::MenuItemImage* m_socialButton = nullptr;
    eng::MenuItemImage* m_csButton = nullptr;
    eng::MenuItemImage* m_privacyButton = nullptr;
    eng::Label* m_userIdLabel = nullptr;

    eng::Menu* m_popupMenu = nullptr;
    eng::MenuItemImage* m_closeButton = nullptr;
    eng::MenuItemImage* m_okButton = nullptr;
    eng::MenuItemImage* m_shareButton = nullptr;

    eng::Sprite* m_classInfoTitle = nullptr;
    eng::Sprite* m_classRows[6] = {};
    eng::Sprite* m_nowMarker = nullptr;

    // Class-select popup (tables only).
    eng::Sprite* m_selectBetPanel = nullptr;
    eng::Sprite* m_nowSign = nullptr;
    eng::Sprite* m_nextSign = nullptr;
    eng::Sprite* m_gradeBadges[2] = {};
    eng::Label* m_gradeMoneyLabels[2] = {}; // the next one is absent at the top grade
    eng::Sprite* m_maxBetFrame = nullptr;
    eng::Label* m_minBetLabel = nullptr;
    eng::Label* m_maxBetLabel = nullptr;
    eng::Menu* m_chipRowMenu = nullptr;
    eng::MenuItemImage* m_chipRowButtons[3] = {};
    eng::Sprite* m_chipRowCovers[3] = {}; // rows 1 and 2
    eng::Sprite* m_checkMark = nullptr;
    eng::Sprite* m_arrow = nullptr;

    eng::Menu* m_moreMenu = nullptr; // title only
    eng::MenuItemImage* m_moreButton = nullptr;
    eng::Menu* m_shortcutMenu = nullptr;
    eng::MenuItemImage* m_shortcutButton = nullptr;

    eng::Sprite* m_msgBar = nullptr;
    eng::Label* m_msgBarText = nullptr;
    eng::Label* m_msgBarMaxBet = nullptr;

private:
    void buildTopBar();
    void buildLevelUpPieces();
    void buildPopupWindow();
    void buildShop();
    void buildOptionPopup();
    void buildPopupButtons();
    void buildClassSelectPopup();
    void buildMessageBar();
    void refreshShopPrices();
    void showClassSelectContent(bool closable);
    void showOptionContent();
    void showClassInfoContent();
    void hidePopupElements();
    void setClassSelectVisible(bool visible);
    void setClassInfoVisible(bool visible);
    void chipRowTouched(int row);
    void switchSound(bool on);
    void fireBurst(int chain);
};
