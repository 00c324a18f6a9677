#include "blackjack/rules/instant_view.h"

#include "state/grades.h"
#include "state/player_state.h"

void InstantBlackjackView::flyCard(const CardFlight& flight) {
    pending_.push_back({Pending::Card, flight, {}, landingTicks});
}

void InstantBlackjackView::flyChips(const ChipFlight& flight) {
    pending_.push_back({Pending::Chips, {}, flight, landingTicks});
}

void InstantBlackjackView::peekHoleCard() {
    pending_.push_back({Pending::Peek, {}, {}, landingTicks});
}

void InstantBlackjackView::openPopup(int type, bool) {
    ex_cPopupType = static_cast<std::int8_t>(type);
    if (type == kPopupTypeClassSelect)
        lower_chip_row_for_popup(false);
    rules_->popup_opened();
}

void InstantBlackjackView::closePopup() {
    ex_cPopupType = 0;
    rules_->popup_closed();
}

bool InstantBlackjackView::isTopMenuEnabled() const {
    return menuEnabled && ex_cPopupType == 0;
}

void InstantBlackjackView::applyNewGrade() {
    set_minmax_bet();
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
                    rules_->cb_chipmove_dealer_zone(chips);
                    rules_->cb_chipmove_zone_user(chips);
                    break;
            }
            break;
        }
    }
}

void InstantBlackjackView::deliver() {
    while (!pending_.empty() && pending_.front().ticksLeft <= 0) {
        const Pending flight = pending_.front();
        pending_.pop_front();
        land(flight);
    }
}

void InstantBlackjackView::advance() {
    for (Pending& flight : pending_)
        --flight.ticksLeft;
    deliver();
    if (shuffleRunning)
        rules_->cb_shuffle_ing();
    deliver();
}
