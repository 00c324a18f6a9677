#pragma once

#include "../support/recording_host.h"
#include "host/host_backend.h"
#include "slot/rules/instant_view.h"
#include "slot/rules/slot_rules.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The instant view with a record of what it was asked to show.
class SlotTestView : public InstantSlotView {
public:
    void startReel(int reel, int stop) override;
    void playSound(const char* file) override { sounds.emplace_back(file); }
    void openPopup(int type, bool closable) override;
    void showMessageBar(int kind) override { messageBars.push_back(kind); }
    void showWin(std::int64_t amount, std::int64_t step) override;
    void startLevelUp() override { ++levelUps; }

    bool played(const std::string& file) const;

    std::vector<std::string> sounds;
    std::vector<std::pair<int, int>> reelStarts; // reel, stop
    std::vector<int> popups;
    std::vector<int> messageBars;
    std::vector<std::int64_t> wins;
    std::vector<std::int64_t> winSteps;
    int levelUps = 0;
};

// One machine with a fresh player state, a save directory of its own, a recording host and a game clock that
// moves one second every ten ticks.
class SlotHarness {
public:
    // Without save files the balance is never written (nor reported to the host): for long runs.
    explicit SlotHarness(std::int64_t money = 100000, int grade = 0, int chipRow = 1, bool saveFiles = true);
    ~SlotHarness();
    SlotHarness(const SlotHarness&) = delete;
    SlotHarness& operator=(const SlotHarness&) = delete;

    SlotMachine& m() { return rules.machine(); }
    void tick(int n = 1);
    bool tick_until(const std::function<bool()>& reached, int limit = 5000);
    void press(int tag);
    void answer(int button);

    // Enters the machine and confirms the class popup: betting, tick 0.
    void open_table();
    // Moves the clock forward (never back) to the first second whose seed draws these stops, so that a spin
    // started in this second draws them.
    void arrange_stops(int a, int b, int c);
    // Stakes `lines` lines with Bet+.
    void stake_lines(int lines);
    // Presses Spin and ticks until the reels have stopped and the result state has run `resultTicks` ticks.
    void spin_and_settle(int resultTicks = 1);
    std::time_t now() const;
    std::int64_t saved_money() const; // the balance in "lumaroMoney.dat"

    std::shared_ptr<RecordingHost> host;
    SlotTestView view;
    SlotRules rules{view};
    std::int64_t ticks = 0;
    std::time_t clockBase = 1700000000;

private:
    std::string dir_;
};
