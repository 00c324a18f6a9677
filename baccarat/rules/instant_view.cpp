/*
 * Replaces animation with a queue: the three flight calls store a record with landingTicks, and
 * land later makes the callbacks the rules wait for. Because nothing is reported from inside the
 * flight call itself, the rules can finish the step that started a flight before they hear of its
 * end. Whoever runs the view has to call deliver or advance, or no flight lands.
 */
#include "baccarat/rules/instant_view.h"

void InstantBaccaratView::flyCard(const BaccaratCardFlight& flight) {
    pending_.add({Pending::Card, flight, {}, false}, landingTicks);
}

void InstantBaccaratView::flyChips(const BaccaratChipFlight& flight) {
    pending_.add({Pending::Chips, {}, flight, false}, landingTicks);
}

void InstantBaccaratView::moveHistoryBoard(bool open) {
    pending_.add({Pending::Board, {}, {}, open}, landingTicks);
}

void InstantBaccaratView::land(const Pending& flight) {
    switch (flight.kind) {
        case Pending::Card:
            rules_->cb_remainCardNum_view();
            rules_->cb_cardShoe_done(flight.card);
            break;
        case Pending::Board:
            // The callback takes the opposite of the flag given to moveHistoryBoard: false after
            // opening.
            rules_->cb_historyMove_done(!flight.boardOpen);
            break;
        case Pending::Chips: {
            const BaccaratChipFlight& chips = flight.chips;
            chipsLanding(chips);
            switch (chips.move) {
                case BacChipMove::Bet:
                    rules_->cb_chipmove_user_zone(chips);
                    break;
                case BacChipMove::Rebet:
                case BacChipMove::Push:
                    rules_->cb_chipmove_zone_user(chips);
                    break;
                case BacChipMove::Loss:
                    rules_->cb_chipmove_zone_dealer(chips);
                    break;
                case BacChipMove::Payout:
                    rules_->cb_chipmove_dealer_zone(chips);
                    rules_->cb_chipmove_zone_user(chips);
                    break;
            }
            break;
        }
    }
}

void InstantBaccaratView::deliver() {
    pending_.deliver([this](const Pending& flight) { land(flight); });
}

void InstantBaccaratView::advance() {
    pending_.countDown();
    deliver();
    // A second delivery follows, so that flights the shuffle step makes due need not wait a tick.
    shuffle_step();
    deliver();
}
