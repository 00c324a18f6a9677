/*
 * Works out a reel's next position from the current one the caller passes in. After start, each
 * advance runs one step of the current mode: windUp hands over to spin, spin to settle, and settle
 * to Idle, reporting the stop once. Stop positions and the refresh bottom must be set before a
 * spin, since wrap and the stop test read them.
 */
#include "frame/reel_motion.h"

#include <cmath>

namespace {

// The wind-up runs on scaled time: five times faster than the clock.
constexpr float kWindUpTimeScale = 5.0f;
constexpr float kWindUpFirstStep = 1.5f;
// The spin stops this far short of the target and settles back up onto it.
constexpr float kOvershoot = 10.0f;
constexpr float kSettleStep = 1.0f;

} // namespace

ReelMotion::ReelMotion(int slotCount) : m_stopPositions(static_cast<std::size_t>(slotCount > 0 ? slotCount : 0), 0) {}

void ReelMotion::setStopPos(int index, float position) {
    if (validIndex(index))
        m_stopPositions[static_cast<std::size_t>(index)] = position;
}

float ReelMotion::stopPos(int index) const {
    return validIndex(index) ? m_stopPositions[static_cast<std::size_t>(index)] : 0;
}

bool ReelMotion::start(int index) {
    if (!validIndex(index))
        return false;
    m_targetSlot = index;
    m_elapsed = 0;
    m_windStep = 0;
    m_mode = WindUp;
    return true;
}

bool ReelMotion::place(int index, float& position) {
    if (!validIndex(index))
        return false;
    m_mode = Idle;
    m_position = stopPos(index);
    position = m_position;
    return true;
}

// The strip length is the distance from stop 0 down to the refresh bottom: with the bottom at
// -1200 and stop 0 at -200 it is 1000, so -1210 becomes -210.
float ReelMotion::wrap(float position) const {
    if (position >= m_refreshBottom)
        return position;
    return position + std::fabs(m_refreshBottom) + stopPos(0);
}

ReelMotion::Frame ReelMotion::advance(float current, float dt) {
    switch (m_mode) {
        case WindUp:
            return {windUp(current, dt), false};
        case Spinning:
            return {spin(current, dt), false};
        case Settling:
            return settle(current);
        case Idle:
            break;
    }
    return {current, false};
}

float ReelMotion::windUp(float current, float dt) {
    m_elapsed += kWindUpTimeScale * dt;
    // With dt 0.1 the steps are 1, 0.5, 0 and -0.5; the first negative one is still applied and
    // ends the wind-up.
    m_windStep = kWindUpFirstStep - m_elapsed;
    const float next = current + m_windStep;
    m_position = (m_windStep < 0 && next < m_refreshBottom) ? wrap(next) : next;
    if (m_windStep < 0) {
        m_elapsed = 0;
        m_windStep = 0;
        m_mode = Spinning;
    }
    return m_position;
}

float ReelMotion::spin(float current, float dt) {
    m_elapsed += dt;
    const float next = current - m_wheelSpeed;
    m_position = (m_wheelSpeed > 0 && next < m_refreshBottom) ? wrap(next) : next;
    if (m_elapsed > m_delayTime) {
        const float g = stopPos(m_targetSlot) - kOvershoot;
        // The window is one wheel step wide, so downward steps cannot jump over it: target -300 at
        // speed 10 accepts -320 up to just below -310, then snaps to -310.
        if (m_position >= g - m_wheelSpeed && m_position < g) {
            m_position = g;
            m_elapsed = 0;
            m_windStep = 0;
            // Copied, so a later setStopPos does not move the goal of a reel that is already
            // settling.
            m_settleTarget = stopPos(m_targetSlot);
            m_mode = Settling;
        }
    }
    return m_position;
}

ReelMotion::Frame ReelMotion::settle(float current) {
    m_position = current + kSettleStep;
    if (m_settleTarget <= m_position) {
        m_position = m_settleTarget;
        m_mode = Idle;
        return {m_position, true};
    }
    return {m_position, false};
}
