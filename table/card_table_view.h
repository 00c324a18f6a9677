#pragma once

#include "table/table_view.h"

// What the two card tables with a dealer and computer players add to the casino frame: the shoe's shuffle loop,
// the computer players' seats, the message bar, the chip rack and the dealer of the grade.
class CardTableView : public TableView {
public:
    virtual void startShuffleLoop() = 0; // cb_shuffle_ing every 0.1 s until stopShuffleLoop
    virtual void stopShuffleLoop() = 0;
    virtual void seatChanged(int seat) = 0; // a new computer player: name, picture, money
    virtual void stopSounds() = 0;
    virtual void hideMessageBar() = 0;
    virtual void enableChipRack(bool enable) = 0;
    virtual void rebuildDealer() = 0; // the dealer picture of the grade
};
