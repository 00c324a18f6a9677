/*
 * Turns seats, hands and card counts into points by adding fixed offsets to the table centre.
 * Circles and hand places come straight from one seat table, and stacks, markers and player cards
 * are built on top of them. The dealer is branched off first in marker and card, so its seat
 * number never indexes that table there.
 */
#include "blackjack/scene/table_places.h"

#include "players/computer_players.h"

namespace {

struct SeatPlace {
    float x;
    float y;
    float handY; // the hand-0 card place above the centre
};
// The row is mirrored about the middle seat, and each handY is 74 above its circle: -120 + 74 =
// -46.
constexpr SeatPlace kSeatPlaces[kSeatCount] = {
    {196, -60, 14}, {103, -104, -30}, {0, -120, -46}, {-103, -104, -30}, {-196, -60, 14},
};

} // namespace

eng::Vec2 TablePlaces::circle(int seat) const {
    return c_ + eng::Vec2{kSeatPlaces[seat].x, kSeatPlaces[seat].y};
}

eng::Vec2 TablePlaces::handPlace(int seat, int hand) const {
    return c_ + eng::Vec2{kSeatPlaces[seat].x, kSeatPlaces[seat].handY + 54.f * hand};
}

eng::Vec2 TablePlaces::panel(int seat) const {
    return c_ + eng::Vec2{static_cast<float>(ex_nOtherInfoPos[seat][0]), static_cast<float>(ex_nOtherInfoPos[seat][1])};
}

eng::Vec2 TablePlaces::stack(int seat, int hand, int slot, bool doubled) const {
    // For seat 2, hand 1 the place is (0, 8), which puts the stack at (34, -18) from the centre.
    const eng::Vec2 base = hand == 0 ? circle(seat) : handPlace(seat, hand) + eng::Vec2{34, -26};
    if (slot == 1)
        return base + eng::Vec2{doubled ? 10.f : 20.f, 0};
    return base + eng::Vec2{doubled ? -10.f : 0.f, 0};
}

eng::Vec2 TablePlaces::marker(int seat, int hand) const {
    if (seat == kDealerSeat)
        return c_ + eng::Vec2{0, 80};
    return handPlace(seat, hand) + eng::Vec2{0, -40};
}

eng::Vec2 TablePlaces::card(int seat, int hand, int before) const {
    // The first two cards lie either side of the place; every later one lands beyond the last, the cards
    // before it having moved aside (cardShift).
    const float step = -cardShift(seat);
    // For a player step is 6, giving x = -6, 6, 12, 18. When the third card lands at 12, the first
    // two have moved from -6 and 6 to -12 and 0, so the gaps stay 12.
    const float x = before == 0 ? -step : step * before;
    if (seat == kDealerSeat)
        return c_ + eng::Vec2{x, 102};
    return handPlace(seat, hand) + eng::Vec2{x, -26};
}

float TablePlaces::cardFlightTime(int seat) {
    return seat == kDealerSeat ? 0.3f : 0.2f + 0.05f * seat;
}

float TablePlaces::cardTurnTime(int seat, bool firstDeal) {
    return seat == kDealerSeat && !firstDeal ? 0.2f : cardFlightTime(seat);
}
