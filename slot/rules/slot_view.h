#pragma once

#include "table/table_view.h"

#include <cstdint>

// The screen as the slot machine's rules see it. The scene implements it with the three reels and the casino
// frame; tests and the simulator with reels that stop at once or after a few ticks. Everything else the
// machine shows is in SlotLook, which the scene mirrors.
class SlotView : public TableView {
public:
    // Starts reel 0..2 spinning towards stop 0..16; the reel reports its stop (cb_SlotRollong_done) later,
    // never from inside this call.
    virtual void startReel(int reel, int stop) = 0;
};
