#pragma once

#include "../support/recording_view.h"
#include "../support/rules_harness.h"
#include "slot/rules/instant_view.h"
#include "slot/rules/slot_rules.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The instant view with a record of what it was asked to show.
class SlotTestView : public RecordingView<InstantSlotView> {
public:
    void startReel(int reel, int stop) override;

    std::vector<std::pair<int, int>> reelStarts; // reel, stop
};

// One machine on a fresh game state (tests/support/rules_harness.h).
class SlotHarness : public RulesHarness<SlotTestView, SlotRules, &SlotRules::cb_SlotmachineTimer> {
public:
    using RulesHarness::RulesHarness;

    SlotMachine& m() { return rules.machine(); }

    // Enters the machine and confirms the class popup: betting, tick 0.
    void open_table();
    // Moves the clock forward (never back) to the first second whose seed draws these stops, so that a spin
    // started in this second draws them.
    void arrange_stops(int a, int b, int c);
    // Stakes `lines` lines with Bet+.
    void stake_lines(int lines);
    // Presses Spin and ticks until the reels have stopped and the result state has run `resultTicks` ticks.
    void spin_and_settle(int resultTicks = 1);
};
