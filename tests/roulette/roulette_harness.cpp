/*
 * Drives the roulette rules for the tests without a scene. The view records each chip flight and
 * keeps the house's books, while the harness picks up, drops, spins and settles by calling the
 * rules and ticking them. A table has to be opened before chips are dropped, and a spin is
 * followed by settle to reach the next betting state. Helpers throw when an expected state is not
 * reached.
 */
#include "roulette_harness.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

void RouletteTestView::chip_move_zone_dealer(int spot, bool report) {
    flights.push_back({true, spot, 0, report, rules().game().tick});
    houseNet += rules().game().bets[spot];
    InstantRouletteView::chip_move_zone_dealer(spot, report);
}

void RouletteTestView::chip_move_dealer_zone(int spot, std::int64_t amount, bool report) {
    flights.push_back({false, spot, amount, report, rules().game().tick});
    // Winnings only gather here; showWin takes the sum off houseNet and resets it, so each payout
    // is booked once.
    winsFlying += amount;
    InstantRouletteView::chip_move_dealer_zone(spot, amount, report);
}

void RouletteTestView::showWin(std::int64_t amount, std::int64_t step) {
    RecordingView::showWin(amount, step);
    houseNet -= winsFlying; // every winning spot is paid by the one credit
    winsFlying = 0;
}

TouchPoint touch_point(int spot) {
    // The grid's own areas, in touch coordinates: straights by cell, 0 and 00 above, the outside spots.
    struct Area {
        int spot;
        TouchPoint centre;
    };
    static const Area kAreas[] = {
        {0, {274, 572}},      {1, {370, 572}},      {142, {148, 498.5f}}, {143, {148, 403.5f}}, {144, {148, 308.5f}},
        {145, {148, 213.5f}}, {146, {199, 482.5f}}, {147, {199, 355.5f}}, {148, {199, 226.5f}}, {149, {442, 451.5f}},
        {150, {442, 259.5f}}, {151, {258, 145.5f}}, {152, {322, 145.5f}}, {153, {386, 145.5f}},
    };
    for (const Area& area : kAreas)
        if (area.spot == spot)
            return area.centre;
    if (spot >= 2 && spot <= 37) {
        // Spots 2 to 37 are the numbers 1 to 36, three to a row: spot 14 is 13, in column 0 of row
        // 4, at (258, 403).
        const int n = spot - 1;
        return {258.0f + 64.0f * ((n - 1) % 3), 531.0f - 32.0f * ((n - 1) / 3)};
    }
    // An index outside the table makes at() throw, a negative one too, since the cast turns it
    // into a huge value.
    const BetSpot& s = spot_table().at(static_cast<std::size_t>(spot));
    return {240.0f + s.x, s.y + 120.0f};
}

std::int64_t second_drawing(int pocket, std::int64_t from) {
    // The pocket must lie in 0 to 37; no other value can equal the remainder, and the search would
    // not end.
    for (std::int64_t s = from;; ++s) {
        std::srand(static_cast<unsigned>(s));
        if (std::rand() % 38 == pocket)
            return s;
    }
}

void RouletteHarness::open_table() {
    enter_with(kRoPopupOk);
    if (g().gameState != RO_STATE_BETTING)
        throw std::runtime_error("the class popup's OK did not open betting");
}

bool RouletteHarness::drop(int chip, int spot) {
    if (!rules.pick_up(chip))
        return false;
    const TouchPoint at = touch_point(spot);
    rules.drag_to(at.x, at.y);
    rules.drop_at(at.x, at.y);
    view.deliver();
    return true;
}

void RouletteHarness::spin_to(int pocket) {
    // The search starts at the current second, so the clock never moves back: from 1000 with a
    // match at 1012, 12 is added.
    clockBase += second_drawing(pocket, now()) - now();
    press(RO_BTN_SPIN);
    if (!tick_until([&] { return g().gameState != RO_STATE_SPINNING; }, 500))
        throw std::runtime_error("the wheel never stopped");
}

void RouletteHarness::settle() {
    // A level-up also ends the wait, so betting is not certain to be open afterwards.
    if (!tick_until([&] { return g().gameState == RO_STATE_BETTING || view.left || g().gameState == RO_STATE_LEVELUP; },
                    500))
        throw std::runtime_error("the settlement never ended");
}
