#pragma once

#include <cstdint>
#include <vector>

// The motion of one wrapping reel, frame by frame, without any drawing: a short creep upwards (wind-up), a
// spin at a fixed step per frame, a 10-point overshoot past the target and a settle of 1 point per frame
// back onto it. Positions are the vertical positions of the reel's inner container; each symbol index has
// the position at which it sits at the top of the window. The strip holds the symbols twice over, so a
// position below the refresh bottom wraps up by one strip length.
//
// Movement is in points per frame while spinning and settling, so the spin looks the same only at the
// fixed frame rate.
class ReelMotion {
public:
    enum Mode : std::int8_t { Idle = 0, WindUp = 1, Spinning = 2, Settling = 3 };

    explicit ReelMotion(int slotCount);

    void setWheelSpeed(float speed) { m_wheelSpeed = speed; }
    void setDelayTime(float seconds) { m_delayTime = seconds; }
    void setRefreshBottomPos(float position) { m_refreshBottom = position; }
    // An index outside the slot count is ignored.
    void setStopPos(int index, float position);
    float stopPos(int index) const;

    // Starts a spin that stops on index. An index outside the slot count starts nothing (false).
    bool start(int index);
    // Stops at once on index and answers the position to place the inner container at; no stop is reported.
    // An index outside the slot count leaves everything as it was (false).
    bool place(int index, float& position);

    struct Frame {
        float position; // where the inner container goes this frame
        bool stopped;   // the spin has just come to rest on its target
    };
    // One frame of dt seconds from the inner container's current position.
    Frame advance(float current, float dt);

    // A position below the refresh bottom moved up by one strip length.
    float wrap(float position) const;

    Mode mode() const { return m_mode; }
    float elapsed() const { return m_elapsed; }
    int targetSlot() const { return m_targetSlot; }
    int slotCount() const { return static_cast<int>(m_stopPositions.size()); }
    float delayTime() const { return m_delayTime; }
    float wheelSpeed() const { return m_wheelSpeed; }
    float refreshBottomPos() const { return m_refreshBottom; }

private:
    bool validIndex(int index) const { return index >= 0 && index < slotCount(); }
    float windUp(float current, float dt);
    float spin(float current, float dt);
    Frame settle(float current);

    Mode m_mode = Idle;
    float m_elapsed = 0;
    float m_windStep = 0;
    float m_position = 0;
    float m_settleTarget = 0;
    int m_targetSlot = 0;
    float m_delayTime = 1.0f;
    std::vector<float> m_stopPositions;
    float m_refreshBottom = 0;
    float m_wheelSpeed = 10.0f;
};
