#pragma once

#include "app/sound.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/comma_number.h"
#include "frame/game_base_layer.h"
#include "frame/popup_rules.h"
#include "frame/screen_listeners.h"
#include "state/grades.h"
#include "state/player_state.h"

#include <cstdint>
#include <utility>

// What every table's layer does the same way around its rules: it owns the rules (built on the layer as
// their view), passes the frame's popup and level-up callbacks on to them and mirrors their look after each,
// answers the back key, and implements the casino frame every view shares (TableView): popups, top menu,
// message bar, balance, win display, chip rack, level-up, the new grade and leaving. `View` is the table's
// view interface, `Rules` its rules; the table implements the rest of its view, says how its look is drawn
// (syncLook) and which screen follows it (cb_replaceTimer).
template <class View, class Rules> class TableLayer : public GameBaseLayer, public View {
public:
    // --- CasinoBaseLayer --------------------------------------------------------------------------------
    // Leaving: the rules give back what is still staked in betting, the frame stops taking input, the
    // listeners, the table's tick and the update end, the table stops its own animations and buttons, and the
    // top menu goes off.
    void pre_replaceScene() override {
        m_rules.pre_replaceScene();
        GameBaseLayer::pre_replaceScene();
        m_listeners.removeAll();
        unschedule(m_tickTimer);
        unscheduleUpdate();
        stopTable();
        m_topMenu->setEnabled(false);
    }
    // The rules hear of every popup, whoever opened or closed it; the state the frame remembers for the
    // popup is the table's state at that moment.
    void popup_visible(char type, bool closable) override {
        m_cState = screenState();
        GameBaseLayer::popup_visible(type, closable);
        popupShown(type);
        m_rules.popup_opened();
        syncLook();
    }
    void popup_disable() override {
        popupClosing();
        m_cState = screenState();
        GameBaseLayer::popup_disable();
        m_rules.popup_closed();
        syncLook();
    }
    void popupbtn_touched(int tag) override {
        m_rules.popupbtn_touched(tag);
        syncLook();
    }
    void lvlbtn_touched() override {
        GameBaseLayer::lvlbtn_touched();
        m_rules.lvlbtn_touched();
        syncLook();
    }

    // --- framework callbacks ----------------------------------------------------------------------------
    // With nothing in front the back key asks whether to leave, in every state of the table: also while its
    // early states (players searched for, a shuffle) keep the top bar's menu disabled.
    void cb_keyPressed(int keyCode) {
        if (keyCode != eng::KeyBack || isLeaving())
            return;
        if (ex_cPopupType == kPopupNone && !isLvlUpShowing()) {
            popup_visible(kPopupLeaveTable, true);
            return;
        }
        backPress();
    }
    void update(float dt) override {
        (void)dt;
        syncLook();
    }

    // 0.4 s after leaving started: the next screen.
    virtual void cb_replaceTimer(float dt) = 0;

    Rules& rules() { return m_rules; }
    const Rules& rules() const { return m_rules; }

    // --- TableView --------------------------------------------------------------------------------------
    void playSound(const char* file) override { playEffect(file); }
    void openPopup(int type, bool closable) override { popup_visible(static_cast<char>(type), closable); }
    void closePopup() override { popup_disable(); }
    bool isTopMenuEnabled() const override { return m_topMenu->isEnabled(); }
    void setTopMenuEnabled(bool enabled) override {
        m_topMenu->setEnabled(enabled);
        // The dimmer the class-select popup left up during the table's early states goes with it.
        if (enabled && ex_cPopupType == kPopupNone)
            m_dimmer->setVisible(false);
    }
    void showMessageBar(int kind) override { setMessageBar(kind); }
    void refreshBalance() override { view_user_ownmoney(); }
    void showWin(std::int64_t amount, std::int64_t step) override {
        setPlusMoney(amount);
        m_nCountStep = step;
    }
    int selectedChip() const override { return m_chipRack.selected(); }
    void showSelectedChipText() override { view_selectbetChipTxt(); }
    void buildChipRack() override { setBettingChip(); }
    void moveChipMark() override { setChipMark(); }
    void startLevelUp() override { setLvlUp(); }
    void applyNewGrade() override {
        set_minmax_bet();
        setUIGrade();
        setGrade();
        setNextBackGroud();
        setPopupBettingChip();
        setLvlMoneyTxt();
        showGradeLimits();
        view_user_ownmoney();
        m_msgBarMaxBet->setString("Max Bet " + commaNumber(ex_nMaxBet));
    }
    void leaveTable() override {
        if (isLeaving())
            return;
        pre_replaceScene();
        scheduleOnce([this](float dt) { cb_replaceTimer(dt); }, "cb_replaceTimer", 0.4f);
    }

protected:
    TableLayer() = default;

    // Opens the built table: the rules take it, its look is drawn, and `tick` runs every 0.1 s under the name
    // `timer` until leaving, beside the per-frame update.
    void openTable(const char* timer, eng::TimerCallback tick) {
        m_rules.enter_table();
        syncLook();
        m_tickTimer = timer;
        schedule(std::move(tick), timer, 0.1f);
        scheduleUpdate();
    }
    // The back key goes to cb_keyPressed until leaving.
    void listenToBackKey() {
        m_listeners.addKey(this, [this](int keyCode) { cb_keyPressed(keyCode); });
    }
    // A tick of the table's timer: a message bar goes after a second.
    void tickMessageBar() {
        if (isMessageBarVisible())
            messageBarTick(kMessageBarTicks);
    }

    // Draws what the rules' look says.
    virtual void syncLook() = 0;
    // A table's own popups: shown right after the frame has shown the popup of `type` (before the rules hear
    // of it), and taken down before the frame closes the popup in front.
    virtual void popupShown(char type) { (void)type; }
    virtual void popupClosing() {}
    // The limits frame of the grade.
    void showGradeLimits() { setMaxMinBetTxt(shownMinimumBet(), ex_nMaxBet); }
    // Leaving: the table's own animations stop and its buttons go off.
    virtual void stopTable() = 0;

    Rules m_rules{*this};
    ScreenListeners m_listeners;

private:
    static constexpr int kMessageBarTicks = 10;

    const char* m_tickTimer = "";
};
