#pragma once

#include "baccarat/rules/baccarat_rules.h"
#include "table/due_reports.h"
#include "table/instant_card_table_view.h"

// A view without pictures for tests and simulations: every flight lands once the call that started it has
// returned (deliver), or after a fixed number of ticks (advance); the frame's popups only set ex_cPopupType.
class InstantBaccaratView : public InstantCardTableView<BaccaratView, BaccaratRules, kBacPopupClassSelect> {
public:
    int landingTicks = 0;

    void flyCard(const BaccaratCardFlight& flight) override;
    void flyChips(const BaccaratChipFlight& flight) override;
    void moveHistoryBoard(bool open) override;
    void prepareCards(const std::int8_t*) override {}

    // Delivers every landing that is due, including those the landings start.
    void deliver();
    // One tick: flights waiting for ticks count down and land when due; the shuffle loop takes a step.
    void advance();
    bool idle() const { return pending_.empty(); }

protected:
    // Called for each chip flight as it lands at its end, before the rules hear of it.
    virtual void chipsLanding(const BaccaratChipFlight&) {}

private:
    struct Pending {
        enum Kind { Card, Chips, Board } kind;
        BaccaratCardFlight card{};
        BaccaratChipFlight chips{};
        bool boardOpen = false;
    };
    void land(const Pending& flight);

    DueReports<Pending> pending_;
};
