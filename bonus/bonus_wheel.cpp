/*
 * Computes the bonus wheel's motion frame by frame, without drawing anything. start sets the
 * target, and each advance returns the rotation, light, tick sound and reel signal for one frame.
 * The wheel runs four full laps, slows down and lands in the fifth; land can also end it early.
 */
#include "bonus/bonus_wheel.h"

#include "bonus/bonus_prize.h"

namespace {

constexpr int kLightCounterLimit = 20000;
constexpr int kLightPeriod = 30;
constexpr int kLightOnFrames = 15;
// In the last lap the wheel moves 4 degrees a frame, so a window of four whole degrees catches
// exactly one frame: for target 22 that is 20.
constexpr int kLandingTolerance = 3;
constexpr float kLandingOffset = 0.5f;
// Sectors 0 and 1 start the chip reel a lap earlier than the others.
constexpr int kEarlySectors = 2;
constexpr int kEarlyReelLap = 3;
constexpr int kLastLap = 4;

} // namespace

void BonusWheel::start(int sector) {
    m_sector = sector < 0 || sector >= kBonusSectorCount ? 0 : sector;
    m_targetAngle = bonus_target_angle(m_sector);
    m_angle = 0;
    m_laps = 0;
    m_done = false;
    m_lightCounter = 0;
    m_rotation = 0;
}

void BonusWheel::land() {
    m_rotation = static_cast<float>(m_targetAngle) + kLandingOffset;
    m_done = true;
}

// Gives 6, 6, 6, 5 and 4 for laps 0 to 4. Each divides 360, so every lap begins at exactly 0,
// which the reel start in advance depends on.
int BonusWheel::degreesPerFrame() const {
    return m_laps <= 1 ? 6 : 8 - m_laps;
}

// The ranges are wide enough for steps of 6, 5 and 4 to hit each one exactly once: near 45 they
// give 48, 45 and 48.
bool BonusWheel::tickAngle(int a) {
    return (a >= 45 && a <= 48) || (a >= 90 && a <= 92) || (a >= 135 && a <= 138) || a == 180 ||
           (a >= 225 && a <= 228) || (a >= 270 && a <= 272) || (a >= 315 && a <= 318);
}

BonusWheel::Frame BonusWheel::advance() {
    Frame f;
    if (++m_lightCounter > kLightCounterLimit)
        m_lightCounter = 0;
    f.lightVisible = m_lightCounter % kLightPeriod < kLightOnFrames;
    f.rotation = m_rotation;
    // A landed wheel stands still, but its light goes on blinking.
    if (m_done)
        return f;

    m_angle = static_cast<std::int16_t>(m_angle + degreesPerFrame());
    f.tick = tickAngle(m_angle);
    if (m_angle >= 360) {
        ++m_laps;
        m_angle = static_cast<std::int16_t>(m_angle - 360);
        f.tick = true;
    }
    m_rotation = m_angle;

    // Targets 22 and 67 come early in the last lap, so the reel starts 72 frames sooner.
    if (m_laps == kEarlyReelLap && m_sector < kEarlySectors && m_angle == 0)
        f.startReel = true;
    if (m_laps == kLastLap) {
        if (m_sector >= kEarlySectors && m_angle == 0)
            f.startReel = true;
        if (m_angle >= m_targetAngle - kLandingTolerance && m_angle <= m_targetAngle) {
            land();
            f.landed = true;
        }
    }
    f.rotation = m_rotation;
    return f;
}
