#pragma once

#include "table/due_reports.h"
#include "table/instant_table_view.h"
#include "videopoker/rules/videopoker_rules.h"

// A view without pictures for tests and simulations: every card turn ends once the call that started it has
// returned (deliver), or after a fixed number of ticks (advance), and the frame's popups only set
// ex_cPopupType.
class InstantVideoPokerView : public InstantTableView<VideoPokerView, VideoPokerRules, kVpPopupClassSelect, true> {
public:
    int turnTicks = 0;

    void turnCard(const CardTurn& turn) override;

    // Ends every turn that is due, including those the ends start.
    void deliver();
    // One tick: turns waiting for ticks count down and end when due.
    void advance();
    bool idle() const { return pending_.empty(); }

private:
    DueReports<CardTurn> pending_;
};
