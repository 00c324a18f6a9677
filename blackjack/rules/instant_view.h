#pragma once

#include "blackjack/rules/blackjack_rules.h"
#include "table/due_reports.h"
#include "table/instant_card_table_view.h"

// A view without pictures for simulations: every flight lands once the call that started it has returned
// (deliver), or after a fixed number of ticks (advance); the frame is the instant one every table shares.
class InstantBlackjackView : public InstantCardTableView<BlackjackView, BlackjackRules, kPopupTypeClassSelect> {
public:
    int landingTicks = 0;

    void flyCard(const CardFlight& flight) override;
    void flyChips(const ChipFlight& flight) override;
    void peekHoleCard() override;
    void removeAllCards() override {}
    void hideAllCards() override {}
    void moveSplitCard(int, int, int) override {}

    // Delivers every landing that is due, including those the landings start.
    void deliver();
    // One tick: flights waiting for ticks count down and land when due; the shuffle loop takes a step.
    void advance();
    bool idle() const { return pending_.empty(); }

protected:
    // Called for each chip flight as it lands, before the rules hear of it.
    virtual void chipsLanding(const ChipFlight&) {}

private:
    struct Pending {
        enum Kind { Card, Chips, Peek } kind;
        CardFlight card{};
        ChipFlight chips{};
    };
    void land(const Pending& flight);

    DueReports<Pending> pending_;
};
