#pragma once

#include "../support/rank_code.h"
#include "../support/recording_view.h"
#include "../support/rules_harness.h"
#include "baccarat/rules/baccarat_rules.h"
#include "baccarat/rules/instant_view.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The instant view with a record of what it was asked to show. It also keeps the table's books from the chips
// it flies: what the house took less what it paid, and what is still owed to a seat by a stack in the air.
class BacTestView : public RecordingView<InstantBaccaratView> {
public:
    void flyCard(const BaccaratCardFlight& flight) override;
    void flyChips(const BaccaratChipFlight& flight) override;
    void prepareCards(const std::int8_t* codes) override;
    void seatChanged(int seat) override;

    std::vector<BaccaratCardFlight> cards;
    std::vector<BaccaratChipFlight> chips;
    std::vector<std::int8_t> prepared; // the six codes of the last card_first_get_6
    std::function<void(int)> onSeatChanged;

    std::int64_t houseNet = 0;
    std::int64_t creditsInFlight = 0;

protected:
    void chipsLanding(const BaccaratChipFlight& flight) override;
};

// One table on a fresh game state (tests/support/rules_harness.h).
class BaccaratHarness : public RulesHarness<BacTestView, BaccaratRules, &BaccaratRules::cb_BaccaratTimer> {
public:
    using RulesHarness::RulesHarness;

    BaccaratTable& t() { return rules.table(); }
    void touch_zone(int zone);

    // Enters the table, confirms the class popup and waits for the first betting tick 0.
    void open_table();
    // Puts the cards (ranks "A", "2".."9", "T", "J", "Q", "K", dealt player, banker, player, banker, then the
    // third cards) in the shoe from its position on.
    void arrange(const std::vector<std::string>& ranks);
    // Bets `amount` on `zone` for the user, waits for Deal and presses it, then ticks until the result state.
    void bet_and_deal(int zone, std::int64_t amount);
    // Ticks until the coup is over and the next betting (or another end) has begun.
    void finish_coup();
};

// The chip index of the current row whose value is `amount`; -1 when none is.
int chip_index_of(std::int64_t amount);
