#pragma once

#include "app/scene_flow.h"
#include "engine/node.h"
#include "frame/casino_base_layer.h"
#include "frame/screen_listeners.h"

#include <string>

// What the title and game select screens share on the casino base: their own menus go quiet while a
// popup or the level-up celebration is in front, the first steps of their 0.1 s timer, the listeners and
// the timer that stop when the screen is left, the popup buttons both answer alike, and the way out.
class LobbyBaseLayer : public CasinoBaseLayer {
public:
    // Music, listeners, the screen timer and every menu stop.
    void pre_replaceScene() override;
    void popup_visible(char type, bool closable) override;
    void popup_disable() override;
    // The celebration starts and the screen's menus wait for its OK.
    void lvlChangeProc() override;
    void lvlbtn_touched() override;
    // Close, and customer service (which shows the player's id), close the popup.
    void popupbtn_touched(int tag) override;

protected:
    LobbyBaseLayer() = default;

    // The screen's own menus (not the top bar's) on or off.
    virtual void setScreenMenusEnabled(bool enabled) = 0;

    // Starts the screen's 0.1 s timer under name; it stops when the screen is left.
    void startScreenTimer(const std::string& name, eng::TimerCallback tick);
    // The first steps of every tick: the message bar's count (hidden after messageBarTicks ticks) and the
    // class-information marker's blink; then, while no popup is open, the tick is counted and the
    // celebration's banner blinks. True when the screen's own work of the tick follows: no popup is open
    // and no celebration shows.
    bool lobbyTimerStep(int messageBarTicks);
    // The hand-over, then the screen is replaced by `screen`; false when that screen could not be made.
    bool leaveFor(Screen screen);

    ScreenListeners m_listeners;

private:
    std::string m_timerName;
};
