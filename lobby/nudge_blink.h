#pragma once

// The countdown's blink after a press on the waiting title bonus: the label hides for three ticks of every
// six, four times over (about two seconds), then stays shown.
class NudgeBlink {
public:
    // A press on the waiting bonus starts the blink again from its beginning.
    void restart();
    // One 0.1 s tick while the waiting picture is visible; answers whether the countdown label shows.
    bool tick();
    bool isRunning() const { return m_count <= kLastCount; }
    int count() const { return m_count; }
    int ticks() const { return m_ticks; }

private:
    static constexpr int kIdle = 100;
    static constexpr int kLastCount = 99;
    static constexpr int kBlinks = 4;

    int m_count = kIdle;
    int m_ticks = 0;
};
