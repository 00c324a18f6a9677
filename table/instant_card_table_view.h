#pragma once

#include "table/instant_table_view.h"

// The instant view's half of a card table (CardTableView): the shuffle loop only runs while started and takes a
// step when the view's tick asks (shuffle_step); the rack remembers whether it is enabled.
template <class View, class Rules, int classSelectPopup>
class InstantCardTableView : public InstantTableView<View, Rules, classSelectPopup, false> {
public:
    void startShuffleLoop() override { shuffleRunning = true; }
    void stopShuffleLoop() override { shuffleRunning = false; }
    void seatChanged(int) override {}
    void stopSounds() override {}
    void hideMessageBar() override {}
    void enableChipRack(bool enable) override { rackEnabled = enable; }
    void rebuildDealer() override {}

    bool rackEnabled = false;
    bool shuffleRunning = false;

protected:
    void shuffle_step() {
        if (shuffleRunning)
            this->rules_->cb_shuffle_ing();
    }
};
