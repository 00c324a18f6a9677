#pragma once

#include "engine/list_view.h"
#include "frame/reel_motion.h"

#include <functional>

// One reel: a vertical list of symbol pictures that wraps around endlessly, spins at a fixed step per frame
// and stops with a small overshoot and bounce exactly on a requested symbol, then reports the stop. The
// slot machine runs three of them; the bonus wheel's chip reel is one. The reel knows nothing of symbols,
// only the inner-container position at which each symbol index sits at the top of the window.
class SlotListView : public eng::ListView {
public:
    using StopCallback = std::function<void(SlotListView* reel)>;

    // A reel with count stop positions, idle on index 0, with a delay of 1 s and no scroll bar.
    static SlotListView* create(char count);

    void setWheelSpeed(float speed) { m_motion.setWheelSpeed(speed); }
    void setDelayTime(float seconds) { m_motion.setDelayTime(seconds); }
    void setRefreshBottomPos(float position) { m_motion.setRefreshBottomPos(position); }
    // An index not below the slot count is ignored.
    void setStopPos(char index, float position) { m_motion.setStopPos(index, position); }
    // Starts a spin that stops on index (an index outside the slot count starts nothing).
    void setSlotNumber(char index);
    // Shows index at the top of the window at once, without a stop callback.
    void setNumberPos(char index);
    // Called once when a spin comes to rest; replaces any earlier callback.
    void setStopCallback(StopCallback callback) { m_stopCallback = std::move(callback); }

    const ReelMotion& motion() const { return m_motion; }

    // The list's own scrolling: a downward step wraps like the spin does.
    void scrollBy(float dy) override;
    void update(float dt) override;

protected:
    explicit SlotListView(int count);

private:
    ReelMotion m_motion;
    StopCallback m_stopCallback;
};
