/*
 * Stands in for the animated table: flights wait in one queue, and when one falls due land() makes
 * the callbacks that tell the rules it has arrived. Those callbacks may ask for further flights,
 * which join the same queue. A caller runs deliver() after a call into the rules, or advance()
 * once a tick when landings are delayed.
 */
#include "blackjack/rules/instant_view.h"

void InstantBlackjackView::flyCard(const CardFlight& flight) {
    pending_.add({Pending::Card, flight, {}}, landingTicks);
}

void InstantBlackjackView::flyChips(const ChipFlight& flight) {
    pending_.add({Pending::Chips, {}, flight}, landingTicks);
}

void InstantBlackjackView::peekHoleCard() {
    pending_.add({Pending::Peek, {}, {}}, landingTicks);
}

void InstantBlackjackView::land(const Pending& flight) {
    switch (flight.kind) {
        case Pending::Card:
            rules_->cb_remainCardNum_view();
            if (flight.card.firstDeal)
                rules_->cb_cardShoe_first_done();
            else
                rules_->cb_cardShoe_player_done();
            break;
        case Pending::Peek:
            rules_->cb_cardHiddenView_done();
            break;
        case Pending::Chips: {
            const ChipFlight& chips = flight.chips;
            chipsLanding(chips);
            switch (chips.move) {
                case ChipMove::Stake:
                case ChipMove::Double:
                case ChipMove::Split:
                case ChipMove::Insurance:
                    rules_->cb_chipmove_user_zone(chips);
                    break;
                case ChipMove::Rebet:
                case ChipMove::Push:
                    rules_->cb_chipmove_zone_user(chips);
                    break;
                case ChipMove::Bust:
                case ChipMove::InsuranceLost:
                case ChipMove::Loss:
                    rules_->cb_chipmove_zone_dealer(chips);
                    break;
                case ChipMove::Payout:
                case ChipMove::BlackjackPayout:
                    // A payout reports two legs at one landing, dealer to zone and then zone to
                    // player, in the order the animated table reports them.
                    rules_->cb_chipmove_dealer_zone(chips);
                    rules_->cb_chipmove_zone_user(chips);
                    break;
            }
            break;
        }
    }
}

void InstantBlackjackView::deliver() {
    pending_.deliver([this](const Pending& flight) { land(flight); });
}

void InstantBlackjackView::advance() {
    pending_.countDown();
    // Landings go out before and after the shuffle step, so a flight the step starts with
    // landingTicks at 0 still lands in this tick.
    deliver();
    shuffle_step();
    deliver();
}
