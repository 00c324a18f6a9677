/*
 * Switches the shared lobby parts on and off around popups, the level-up celebration and the
 * departure from a screen. A derived screen starts its timer with startScreenTimer and opens each
 * tick with lobbyTimerStep, whose answer says whether its own work may follow. It leaves through
 * leaveFor, which shuts the old screen down before the new one replaces it.
 */
#include "lobby/lobby_base_layer.h"

#include "app/sound.h"
#include "engine/sprite.h"
#include "frame/popup_rules.h"
#include "host/host_calls.h"
#include "state/player_state.h"

namespace {

constexpr float kTimerInterval = 0.1f;

} // namespace

void LobbyBaseLayer::pre_replaceScene() {
    CasinoBaseLayer::pre_replaceScene();
    stopBackgroundMusic();
    m_listeners.removeAll();
    unschedule(m_timerName);
    setScreenMenusEnabled(false);
    m_topMenu->setEnabled(false);
}

void LobbyBaseLayer::popup_visible(char type, bool closable) {
    CasinoBaseLayer::popup_visible(type, closable);
    setScreenMenusEnabled(false);
}

void LobbyBaseLayer::popup_disable() {
    CasinoBaseLayer::popup_disable();
    setScreenMenusEnabled(true);
}

void LobbyBaseLayer::lvlChangeProc() {
    celebrateGradeRise();
    setScreenMenusEnabled(false);
}

void LobbyBaseLayer::lvlbtn_touched() {
    CasinoBaseLayer::lvlbtn_touched();
    setUIGrade();
    m_dimmer->setVisible(false);
    setScreenMenusEnabled(true);
    m_topMenu->setEnabled(true);
}

void LobbyBaseLayer::popupbtn_touched(int tag) {
    switch (tag) {
        case kTagClose:
            popup_disable();
            break;
        case kTagCustomerService:
            popup_disable();
            doReward(uuid_shown_part());
            break;
        default:
            break;
    }
}

void LobbyBaseLayer::startScreenTimer(const std::string& name, eng::TimerCallback tick) {
    m_timerName = name;
    schedule(std::move(tick), name, kTimerInterval);
}

bool LobbyBaseLayer::lobbyTimerStep(int messageBarTicks) {
    messageBarTick(messageBarTicks);
    nowMarkerBlink();
    if (ex_cPopupType != kPopupNone)
        return false;
    // A popup freezes this count, but the celebration does not, because its banner blinks by it.
    ++m_nTick;
    if (isLvlUpShowing()) {
        lvlBannerBlink(m_nTick);
        return false;
    }
    return true;
}

bool LobbyBaseLayer::leaveFor(Screen screen) {
    // The shutdown is not undone when the replacement fails, so a caller must know beforehand that
    // the screen is available.
    pre_replaceScene();
    return replace_screen(screen);
}
