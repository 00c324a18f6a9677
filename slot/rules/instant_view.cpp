#include "slot/rules/instant_view.h"

#include "state/grades.h"
#include "state/player_state.h"

void InstantSlotView::startReel(int reel, int) {
    // Reel r never stops before the reels started ahead of it.
    pending_.push_back({reel, reelTicks});
}

void InstantSlotView::openPopup(int type, bool) {
    ex_cPopupType = static_cast<std::int8_t>(type);
    if (type == kSlotPopupClassSelect)
        lower_chip_row_for_popup(true);
    rules_->popup_opened();
}

void InstantSlotView::closePopup() {
    ex_cPopupType = 0;
    rules_->popup_closed();
}

bool InstantSlotView::isTopMenuEnabled() const {
    return menuEnabled && ex_cPopupType == 0;
}

void InstantSlotView::applyNewGrade() {
    set_minmax_bet();
}

void InstantSlotView::deliver() {
    while (!pending_.empty() && pending_.front().ticksLeft <= 0) {
        const Pending reel = pending_.front();
        pending_.pop_front();
        rules_->cb_SlotRollong_done(reel.reel);
    }
}

void InstantSlotView::advance() {
    for (Pending& reel : pending_)
        --reel.ticksLeft;
    deliver();
}
