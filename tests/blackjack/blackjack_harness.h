#pragma once

#include "../support/rank_code.h"
#include "../support/recording_view.h"
#include "../support/rules_harness.h"
#include "blackjack/rules/blackjack_rules.h"
#include "blackjack/rules/instant_view.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The instant view with a record of what it was asked to show. It also keeps the table's books from the
// chips it flies: what went to the house and what is still owed to a seat by a stack in the air.
class TestView : public RecordingView<InstantBlackjackView> {
public:
    void flyCard(const CardFlight& flight) override;
    void flyChips(const ChipFlight& flight) override;
    void moveSplitCard(int place, int seat, int hand) override;
    void seatChanged(int seat) override;

    std::vector<CardFlight> cards;
    std::vector<ChipFlight> chips;
    std::vector<int> splitPlaces;
    std::function<void(int)> onSeatChanged;

    // The books: chips taken by the house less chips it paid out, and credits still in the air.
    std::int64_t houseNet = 0;
    std::int64_t creditsInFlight = 0;

protected:
    void chipsLanding(const ChipFlight& flight) override { creditsInFlight -= flight.credit; }
};

// One table on a fresh game state (tests/support/rules_harness.h).
class BlackjackHarness : public RulesHarness<TestView, BlackjackRules, &BlackjackRules::cb_BlackjackTimer> {
public:
    using RulesHarness::RulesHarness;

    BlackjackTable& t() { return rules.table(); }
    // Ticks like tick_until, pressing Stand whenever the user is offered it.
    bool stand_until(const std::function<bool()>& reached, int limit = 5000);
    void touch_circle();

    // Enters the table, confirms the class popup and waits for the first betting tick 0.
    void open_table();
    // Puts the cards (ranks "A", "2".."9", "T", "J", "Q", "K") in the shoe from its position on and deals
    // the first twelve into the hands again: seats 0..4, dealer, seats 0..4, dealer, then the cards of play.
    void arrange(const std::vector<std::string>& ranks);
    // The same from each seat's two cards, the dealer's up and hole card and the cards of play.
    void arrange_deal(const std::vector<std::string>& seats, const std::string& dealer,
                      const std::vector<std::string>& play = {});
    // Runs the betting to the user's stake of `amount` and Deal, then ticks until the deal is done.
    void bet_and_deal(std::int32_t amount);
    // Presses Deal on the stake already down (the automatic rebet of the last stake) and ticks until dealt.
    void deal_when_offered();
    // Plays the game dealt by bet_and_deal to its end: the user answers the insurance question and takes the
    // given actions whenever they are offered, then stands. False when the next betting never came.
    bool play_to_end(const std::vector<int>& actions, int insuranceAnswer = kPopupNo);
    std::int64_t reported_money() const; // the balance of the last doMyMoney, -1 before any
};
