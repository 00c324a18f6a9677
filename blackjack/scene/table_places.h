#pragma once

#include "blackjack/rules/blackjack_constants.h"
#include "engine/types.h"

// Where everything lies on the blackjack table, in design points, from the visible area's centre.
class TablePlaces {
public:
    explicit TablePlaces(eng::Vec2 centre) : c_(centre) {}

    // A seat's betting circle: its hand-0 stack, insurance line and result pictures.
    eng::Vec2 circle(int seat) const;
    // The card place of a seat's hand ("PointBox"): hands stacked 54 apart upward.
    eng::Vec2 handPlace(int seat, int hand) const;
    // A seat's panel; chips fly from and to it.
    eng::Vec2 panel(int seat) const;
    // Where a hand's stack lies: the circle for hand 0, beside the card place for a split hand. A doubled
    // hand's stake moves 10 to the left and its second stack lies 10 to the right; the insurance lies 20 to
    // the right of the circle.
    eng::Vec2 stack(int seat, int hand, int slot, bool doubled) const;
    // A marker 40 below the hand's card place; the dealer's bust below its cards.
    eng::Vec2 marker(int seat, int hand) const;

    // The card of a hand that held `before` cards, its neighbours already moved aside: player cards fan
    // 12 apart about the place, the dealer's 16 apart.
    eng::Vec2 card(int seat, int hand, int before) const;
    // How far the earlier cards of a hand move aside for a new one.
    static float cardShift(int seat) { return seat == kDealerSeat ? -8.f : -6.f; }
    static float cardScale(int seat) { return seat == kDealerSeat ? 1.f : 0.6f; }
    // Flight time from the swing point to the card's place, and the time of the 45 degree turn on the way: the
    // same, but 0.2 s for a card the dealer draws in play.
    static float cardFlightTime(int seat);
    static float cardTurnTime(int seat, bool firstDeal);
    // Tag of a card sprite: seat x 100 + hand x 10 + card number.
    static int cardTag(int seat, int hand, int index) { return seat * 100 + hand * 10 + index; }

    eng::Vec2 dealerChips() const { return c_ + eng::Vec2{0, 150}; }
    eng::Vec2 dealerCard(int index) const { return c_ + eng::Vec2{index == 0 ? -8.f : 8.f, 102}; }

private:
    eng::Vec2 c_;
};
