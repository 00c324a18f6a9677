/*
 * Drives the slot rules for tests by pressing buttons and ticking, and throws when the machine
 * fails to reach the state a step needs. A test opens the table, stakes lines, arranges the stops
 * and then spins.
 */
#include "slot_harness.h"

#include "slot/rules/slot_reels.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

void SlotTestView::startReel(int reel, int stop) {
    reelStarts.emplace_back(reel, stop);
    InstantSlotView::startReel(reel, stop);
}

void SlotHarness::open_table() {
    enter_with(kSlotPopupOk);
    if (m().gameState != SLOT_STATE_BETTING)
        throw std::runtime_error("the machine did not open for betting");
}

void SlotHarness::arrange_stops(int a, int b, int c) {
    const SlotStops wanted{static_cast<std::int8_t>(a), static_cast<std::int8_t>(b), static_cast<std::int8_t>(c)};
    // With 4,913 combinations a million seeds leave ample room; stops outside 0 to 16 run through
    // all of them and throw.
    for (std::time_t t = now(); t < now() + 1000000; ++t) {
        std::srand(static_cast<unsigned>(t));
        if (draw_stops() == wanted) {
            clockBase += t - now();
            return;
        }
    }
    throw std::runtime_error("no second draws these stops");
}

void SlotHarness::stake_lines(int lines) {
    for (int i = 0; i < lines; ++i)
        press(SLOT_BTN_BET_PLUS);
}

void SlotHarness::spin_and_settle(int resultTicks) {
    press(SLOT_BTN_SPIN);
    if (!tick_until([&] { return m().gameState == SLOT_STATE_RESULT; }, 200))
        throw std::runtime_error("the reels never stopped");
    tick(resultTicks);
}
