#pragma once

#include "slot/rules/slot_rules.h"
#include "table/due_reports.h"
#include "table/instant_table_view.h"

// A view without pictures for tests and simulations: a started reel stops once the call that started it has
// returned (deliver), or after reelTicks ticks (advance); the frame's popups only set ex_cPopupType.
class InstantSlotView : public InstantTableView<SlotView, SlotRules, kSlotPopupClassSelect, true> {
public:
    int reelTicks = 0;

    void startReel(int reel, int stop) override;

    // Stops every reel that is due.
    void deliver();
    // One tick: reels waiting for ticks count down and stop when due.
    void advance();
    bool idle() const { return pending_.empty(); }

private:
    DueReports<int> pending_; // the reels started
};
