/*
 * Shows the label while the tick count modulo 6 is 0 to 2; ticks 2, 8, 14 and 20 raise m_count,
 * and the fourth rise returns it to idle.
 */
#include "lobby/nudge_blink.h"

void NudgeBlink::restart() {
    m_count = 0;
    m_ticks = 0;
}

bool NudgeBlink::tick() {
    if (!isRunning())
        return true;
    if (m_ticks < kIdle)
        ++m_ticks;
    const bool shown = m_ticks % 6 <= 2;
    if (m_ticks % 6 == 2 && ++m_count >= kBlinks) {
        m_count = kIdle;
        m_ticks = 0;
    }
    return shown;
}
