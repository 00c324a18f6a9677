#include "slot/rules/instant_view.h"

void InstantSlotView::startReel(int reel, int) {
    // Reel r never stops before the reels started ahead of it.
    pending_.add(reel, reelTicks);
}

void InstantSlotView::deliver() {
    pending_.deliver([this](int reel) { rules_->cb_SlotRollong_done(reel); });
}

void InstantSlotView::advance() {
    pending_.countDown();
    deliver();
}
