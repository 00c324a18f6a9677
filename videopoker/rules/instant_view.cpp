/*
 * Queues each card turn under its tick delay and reports due turns back to the rules.
 */
#include "videopoker/rules/instant_view.h"

void InstantVideoPokerView::turnCard(const CardTurn& turn) {
    pending_.add(turn, turnTicks);
}

void InstantVideoPokerView::deliver() {
    pending_.deliver([this](const CardTurn& turn) { rules_->cb_card_turned(turn); });
}

void InstantVideoPokerView::advance() {
    pending_.countDown();
    deliver();
}
