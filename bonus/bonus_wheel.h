#pragma once

#include <cstdint>

// The multiplier wheel's motion, one call per frame: 6 degrees a frame for the first three turns, then 5
// and 4, a tick at each sector edge, the chip reel started exactly at the start of lap 3 (sectors 0 and 1,
// whose targets come early in the last lap) or lap 4 (the others), and the stop within 3 degrees below
// the target, snapped to half a degree past it. A light beside the wheel blinks every 15 frames.
class BonusWheel {
public:
    // Starts a spin towards sector s (0-7), whose target is s x 45 + 22 degrees.
    void start(int sector);
    // Sets the wheel straight onto its target (Skip) and marks it done.
    void land();

    struct Frame {
        bool lightVisible = true;
        bool tick = false;      // play the tick sound
        bool startReel = false; // start the chip reel now
        bool landed = false;    // the wheel has just stopped on its target
        float rotation = 0;     // the wheel picture's rotation in degrees
    };
    Frame advance();

    int angle() const { return m_angle; }
    int laps() const { return m_laps; }
    bool done() const { return m_done; }
    int sector() const { return m_sector; }
    int targetAngle() const { return m_targetAngle; }
    float rotation() const { return m_rotation; }

private:
    static bool tickAngle(int angle);
    int degreesPerFrame() const;

    int m_sector = 0;
    int m_targetAngle = 22;
    std::int16_t m_angle = 0;
    std::int8_t m_laps = 0;
    bool m_done = false;
    std::int16_t m_lightCounter = 0;
    float m_rotation = 0;
};
