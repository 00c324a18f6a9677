#pragma once

#include "engine/input.h"
#include "frame/game_base_layer.h"
#include "frame/popup_rules.h"
#include "state/player_state.h"

// What every table's layer does the same way around its rules: it owns the rules (built on the layer as
// their view), passes the frame's popup and level-up callbacks on to them and mirrors their look after each,
// and answers the back key. `View` is the table's view interface, `Rules` its rules; the table implements the
// rest of its view and says how its look is drawn (syncLook).
template <class View, class Rules> class TableLayer : public GameBaseLayer, public View {
public:
    // --- CasinoBaseLayer --------------------------------------------------------------------------------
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

    Rules& rules() { return m_rules; }
    const Rules& rules() const { return m_rules; }

protected:
    TableLayer() = default;

    // Draws what the rules' look says.
    virtual void syncLook() = 0;
    // A table's own popups: shown right after the frame has shown the popup of `type` (before the rules hear
    // of it), and taken down before the frame closes the popup in front.
    virtual void popupShown(char type) { (void)type; }
    virtual void popupClosing() {}

    Rules m_rules{*this};
};
