/*
 * Turns the strategy's choice for the user's hand into a play the table offers at this moment,
 * then maps that play to its button tag or its name. It reads the table and changes nothing.
 */
#include "blackjack/rules/user_advice.h"

#include "blackjack/rules/basic_strategy.h"

namespace {

// Both the look and the enabled flag must agree, since they are stored separately.
bool offered(const BlackjackTable& t, int tag) {
    return t.look.buttons[tag].mode == ButtonMode::Active && t.look.buttons[tag].enabled;
}

} // namespace

UserPlay advised_play(const BlackjackTable& t) {
    if (t.gameState != BJ_STATE_PLAY || t.curSeat != kUserSeat || !offered(t, BTN_STAND))
        return UserPlay::None;
    const bool canDouble = offered(t, BTN_DOUBLE);
    // Whether a split is offered goes into the strategy itself, while a double is checked
    // afterwards, because its fallback differs: Double becomes Hit, DoubleOrStand becomes Stand.
    switch (basic_play(t.card[kUserSeat][t.curHand], t.curCards, t.dealerCard[0], offered(t, BTN_SPLIT))) {
        case BasicPlay::Split:
            return UserPlay::Split;
        case BasicPlay::Double:
            return canDouble ? UserPlay::Double : UserPlay::Hit;
        case BasicPlay::DoubleOrStand:
            return canDouble ? UserPlay::Double : UserPlay::Stand;
        case BasicPlay::Hit:
            return UserPlay::Hit;
        case BasicPlay::Stand:
            return UserPlay::Stand;
    }
    return UserPlay::None;
}

int play_button(UserPlay play) {
    switch (play) {
        case UserPlay::Hit:
            return BTN_HIT;
        case UserPlay::Stand:
            return BTN_STAND;
        case UserPlay::Double:
            return BTN_DOUBLE;
        case UserPlay::Split:
            return BTN_SPLIT;
        case UserPlay::None:
            break;
    }
    // No button has a negative tag, so test for -1 before using the result as an index.
    return -1;
}

const char* play_name(UserPlay play) {
    switch (play) {
        case UserPlay::Hit:
            return "hit";
        case UserPlay::Stand:
            return "stand";
        case UserPlay::Double:
            return "double";
        case UserPlay::Split:
            return "split";
        case UserPlay::None:
            break;
    }
    return "";
}
