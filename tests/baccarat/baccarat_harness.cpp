/*
 * Plays coups against the baccarat rules without a screen: the view records the flights it is
 * given and passes them on, while the harness bets, presses Deal and ticks until a wanted state. A
 * coup runs through open_table, arrange if the cards matter, bet_and_deal and finish_coup. A wait
 * that exceeds its tick limit throws, so a stuck table ends the test instead of hanging it.
 */
#include "baccarat_harness.h"

#include "state/grades.h"

#include <algorithm>
#include <stdexcept>

void BacTestView::flyCard(const BaccaratCardFlight& flight) {
    cards.push_back(flight);
    InstantBaccaratView::flyCard(flight);
}

// A payout costs the house its gain without the returned stake: a credit of 1950 on a stake of
// 1000 lowers houseNet by 950.
void BacTestView::flyChips(const BaccaratChipFlight& flight) {
    chips.push_back(flight);
    if (flight.move == BacChipMove::Loss)
        houseNet += flight.amount;
    else if (flight.move == BacChipMove::Payout)
        houseNet -= flight.credit - flight.stake;
    creditsInFlight += flight.credit;
    InstantBaccaratView::flyChips(flight);
}

void BacTestView::chipsLanding(const BaccaratChipFlight& flight) {
    creditsInFlight -= flight.credit;
}

void BacTestView::prepareCards(const std::int8_t* codes) {
    prepared.assign(codes, codes + kCoupCards);
}

void BacTestView::seatChanged(int seat) {
    if (onSeatChanged)
        onSeatChanged(seat);
}

int chip_index_of(std::int64_t amount) {
    for (int i = 0; i < 5; ++i)
        if (current_chip(i) == amount)
            return i;
    return -1;
}

void BaccaratHarness::touch_zone(int zone) {
    rules.zone_touched(zone);
    view.deliver();
}

void BaccaratHarness::open_table() {
    enter_with(kBacPopupOk);
    if (!tick_until([&] { return t().gameState == BAC_STATE_BETTING; }, 100))
        throw std::runtime_error("the search for players never ended");
}

void BaccaratHarness::arrange(const std::vector<std::string>& ranks) {
    // Writes from shoePos on, wrapping at the end of the shoe, and leaves shoePos itself alone.
    // The six codes must be fetched again afterwards, or the coup would keep those taken before.
    for (std::size_t i = 0; i < ranks.size(); ++i)
        t().shoe[(t().shoePos + i) % kBacShoeSize] = rank_code(ranks[i]);
    rules.card_first_get_6();
}

// The value of a chip is bet by touching the zone with that chip selected; an amount no chip has
// is set directly.
void BaccaratHarness::bet_and_deal(int zone, std::int64_t amount) {
    const int chip = chip_index_of(amount);
    if (chip >= 0) {
        view.selected = chip;
        touch_zone(zone);
    } else {
        rules.set_user_bettingMoney(kBacUserSeat, zone, amount);
        view.deliver();
    }
    const BacButtonLook& deal = t().look.buttons[BAC_BTN_DEAL];
    if (deal.mode != BacButtonMode::Active || !deal.enabled)
        throw std::runtime_error("Deal is not offered");
    press(BAC_BTN_DEAL);
    if (!tick_until([&] { return t().gameState == BAC_STATE_RESULT; }, 200))
        throw std::runtime_error("the deal never ended");
}

void BaccaratHarness::finish_coup() {
    // The condition also holds while betting or dealing, so this belongs after the result state
    // has been reached.
    if (!tick_until([&] { return t().gameState != BAC_STATE_RESULT && t().gameState != BAC_STATE_HISTORY; }, 500))
        throw std::runtime_error("the coup never ended");
}
