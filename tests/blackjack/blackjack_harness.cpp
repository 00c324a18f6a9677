/*
 * Drives the blackjack rules tick by tick without a scene and keeps a record of what they show.
 * The view notes each flight and then hands it to the instant view, while the harness stacks the
 * shoe, stakes, deals and answers for the user. A game runs in the order open_table, arrange or
 * arrange_deal, then bet_and_deal, then play_to_end. The shoe has to be arranged before Deal is
 * pressed. A table that never opens or never deals throws, so a test stops there.
 */
#include "blackjack_harness.h"

#include <algorithm>
#include <stdexcept>

void TestView::flyCard(const CardFlight& flight) {
    cards.push_back(flight);
    InstantBlackjackView::flyCard(flight);
}

void TestView::flyChips(const ChipFlight& flight) {
    chips.push_back(flight);
    // Chips lost to the house count up and payouts count down: a lost 1,000 and a payout of 1,500
    // leave houseNet at -500. Other moves, such as stakes, leave it alone.
    switch (flight.move) {
        case ChipMove::Bust:
        case ChipMove::InsuranceLost:
        case ChipMove::Loss:
            houseNet += flight.amount;
            break;
        case ChipMove::Payout:
        case ChipMove::BlackjackPayout:
            houseNet -= flight.amount;
            break;
        default:
            break;
    }
    // Added before the base call, so a landing within that call would subtract from a sum already
    // raised.
    creditsInFlight += flight.credit;
    InstantBlackjackView::flyChips(flight);
}

void TestView::moveSplitCard(int place, int, int) {
    splitPlaces.push_back(place);
}

void TestView::seatChanged(int seat) {
    if (onSeatChanged)
        onSeatChanged(seat);
}

bool BlackjackHarness::stand_until(const std::function<bool()>& reached, int limit) {
    return tick_until(
        [&] {
            const ButtonLook& stand = t().look.buttons[BTN_STAND];
            if (stand.mode == ButtonMode::Active && stand.enabled)
                press(BTN_STAND);
            return reached();
        },
        limit);
}

void BlackjackHarness::touch_circle() {
    rules.user_bet_touched();
    view.deliver();
}

void BlackjackHarness::open_table() {
    enter_with(kPopupOk);
    if (!tick_until([&] { return t().gameState == BJ_STATE_BETTING; }, 100))
        throw std::runtime_error("the search for players never ended");
}

void BlackjackHarness::arrange(const std::vector<std::string>& ranks) {
    for (std::size_t i = 0; i < ranks.size(); ++i)
        t().shoe[(t().shoePos + i) % kShoeSize] = rank_code(ranks[i]);
    rules.card_first_get_12();
}

void BlackjackHarness::arrange_deal(const std::vector<std::string>& seats, const std::string& dealer,
                                    const std::vector<std::string>& play) {
    std::vector<std::string> ranks;
    // "T7" for seat 0 puts T at offset 0 and 7 at offset 6, after one card for each seat and the
    // dealer.
    for (int round = 0; round < 2; ++round) {
        for (int s = 0; s < kSeatCount; ++s)
            ranks.push_back(seats.at(s).substr(round, 1));
        ranks.push_back(dealer.substr(round, 1));
    }
    ranks.insert(ranks.end(), play.begin(), play.end());
    arrange(ranks);
}

void BlackjackHarness::bet_and_deal(std::int32_t amount) {
    if (t().tick < 1)
        tick();
    rules.set_user_bettingMoney(kUserSeat, 0, 0, amount, false);
    view.deliver();
    deal_when_offered();
}

void BlackjackHarness::deal_when_offered() {
    if (t().tick < 1)
        tick();
    tick_until(
        [&] {
            const ButtonLook& deal = t().look.buttons[BTN_DEAL];
            return deal.mode == ButtonMode::Active && deal.enabled;
        },
        20);
    press(BTN_DEAL);
    // States are compared by order, so a game already past the insurance stage also counts as
    // dealt.
    if (!tick_until([&] { return t().gameState >= BJ_STATE_INSURANCE; }, 200))
        throw std::runtime_error("the deal never ended");
}

bool BlackjackHarness::play_to_end(const std::vector<int>& actions, int insuranceAnswer) {
    std::size_t next = 0;
    return tick_until(
        [&] {
            // The insurance question comes first, and each answer or press returns false so that
            // its effect is seen on a later tick.
            if (ex_cPopupType == kPopupTypeInsurance) {
                answer(insuranceAnswer);
                return false;
            }
            const ButtonLook& stand = t().look.buttons[BTN_STAND];
            if (t().gameState == BJ_STATE_PLAY && stand.mode == ButtonMode::Active && stand.enabled) {
                // With actions {BTN_HIT}, the first offer hits and later ones stand.
                press(next < actions.size() ? actions[next++] : BTN_STAND);
                return false;
            }
            return t().gameState == BJ_STATE_BETTING;
        },
        3000);
}

std::int64_t BlackjackHarness::reported_money() const {
    for (auto call = host->calls.rbegin(); call != host->calls.rend(); ++call)
        if (call->name == "doMyMoney")
            return std::get<long long>(call->args.at(0));
    return -1;
}
