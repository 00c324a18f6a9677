#include "videopoker/rules/instant_view.h"

#include "state/grades.h"
#include "state/player_state.h"

int InstantVideoPokerView::ex_popup() {
    return ex_cPopupType;
}

void InstantVideoPokerView::turnCard(const CardTurn& turn) {
    pending_.push_back({turn, turnTicks});
}

void InstantVideoPokerView::openPopup(int type, bool) {
    ex_cPopupType = static_cast<std::int8_t>(type);
    if (type == kVpPopupClassSelect)
        lower_chip_row_for_popup(true);
    rules_->popup_opened();
}

void InstantVideoPokerView::closePopup() {
    ex_cPopupType = 0;
    rules_->popup_closed();
}

void InstantVideoPokerView::applyNewGrade() {
    set_minmax_bet();
}

void InstantVideoPokerView::deliver() {
    while (!pending_.empty() && pending_.front().ticksLeft <= 0) {
        const CardTurn turn = pending_.front().turn;
        pending_.pop_front();
        rules_->cb_card_turned(turn);
    }
}

void InstantVideoPokerView::advance() {
    for (Pending& turn : pending_)
        --turn.ticksLeft;
    deliver();
}
