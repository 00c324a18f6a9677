#include "baccarat/rules/instant_view.h"

#include "state/grades.h"
#include "state/player_state.h"

void InstantBaccaratView::flyCard(const BaccaratCardFlight& flight) {
    pending_.push_back({Pending::Card, flight, {}, false, landingTicks});
}

void InstantBaccaratView::flyChips(const BaccaratChipFlight& flight) {
    pending_.push_back({Pending::Chips, {}, flight, false, landingTicks});
}

void InstantBaccaratView::moveHistoryBoard(bool open) {
    pending_.push_back({Pending::Board, {}, {}, open, landingTicks});
}

void InstantBaccaratView::openPopup(int type, bool) {
    ex_cPopupType = static_cast<std::int8_t>(type);
    if (type == kBacPopupClassSelect)
        lower_chip_row_for_popup(false);
    rules_->popup_opened();
}

void InstantBaccaratView::closePopup() {
    ex_cPopupType = 0;
    rules_->popup_closed();
}

bool InstantBaccaratView::isTopMenuEnabled() const {
    return menuEnabled && ex_cPopupType == 0;
}

void InstantBaccaratView::applyNewGrade() {
    set_minmax_bet();
}

void InstantBaccaratView::land(const Pending& flight) {
    switch (flight.kind) {
        case Pending::Card:
            rules_->cb_remainCardNum_view();
            rules_->cb_cardShoe_done(flight.card);
            break;
        case Pending::Board:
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
    while (!pending_.empty() && pending_.front().ticksLeft <= 0) {
        const Pending flight = pending_.front();
        pending_.pop_front();
        land(flight);
    }
}

void InstantBaccaratView::advance() {
    for (Pending& flight : pending_)
        --flight.ticksLeft;
    deliver();
    if (shuffleRunning)
        rules_->cb_shuffle_ing();
    deliver();
}
