#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// A table's instant view (Instant) that records what the rules asked it to show: the sounds, the popups it
// opened, the message bars, every win with its counting step, and the level-ups.
template <typename Instant> class RecordingView : public Instant {
public:
    void playSound(const char* file) override { sounds.emplace_back(file); }
    void openPopup(int type, bool closable) override {
        popups.push_back(type);
        Instant::openPopup(type, closable);
    }
    void showMessageBar(int kind) override { messageBars.push_back(kind); }
    void showWin(std::int64_t amount, std::int64_t step) override {
        wins.push_back(amount);
        winSteps.push_back(step);
    }
    void startLevelUp() override { ++levelUps; }

    bool played(const std::string& file) const { return std::find(sounds.begin(), sounds.end(), file) != sounds.end(); }

    std::vector<std::string> sounds;
    std::vector<int> popups;
    std::vector<int> messageBars;
    std::vector<std::int64_t> wins;
    std::vector<std::int64_t> winSteps;
    int levelUps = 0;
};
