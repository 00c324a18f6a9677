#pragma once

#include "table/table_view.h"

#include <cstdint>

// The roulette screen as the rules see it: the wheel layer (board chips, highlights, the wheel and the ball,
// chip flights) and the casino frame. The scene implements it with engine actions; tests and the simulator
// with an instant view. Every flight or animation that reports back does so after the call that started it
// has returned. Everything else the table shows is in RouletteLook, which the scene mirrors.
class RouletteView : public TableView {
public:
    // The wheel layer.
    virtual void chip_init() = 0;                             // every board stack removed, result display hidden
    virtual void chip_set(int spot, std::int64_t amount) = 0; // a spot's stack redrawn; highlights cleared
    virtual void chip_move(int spot) = 0;                     // the numbers a spot covers highlighted (kNoSpot: none)
    // A losing stack flies to the dealer; with report, its arrival calls cb_rouletteTable_call(1).
    virtual void chip_move_zone_dealer(int spot, bool report) = 0;
    // Winnings fly from the dealer onto the spot, then both go to the player; with report, the arrival on the
    // spot calls cb_rouletteTable_call(2).
    virtual void chip_move_dealer_zone(int spot, std::int64_t amount, bool report) = 0;
    // The ball starts and ends in `pocket`, leaving the rim at `deflector`; 2 s after it stops the view calls
    // cb_rouletteTable_call(0).
    virtual void wheel_start(int pocket, int deflector) = 0;
    // The board slides toward the wheel (out) or back; cb_tableMove_done follows.
    virtual void slide_board(bool out) = 0;
    // The history strip slides open or closed; cb_historyMove_done follows.
    virtual void move_history(bool open) = 0;

    // The casino frame, beyond what every table shares.
    virtual void hideMessageBar() = 0;
    virtual void selectChip(int position) = 0;
    virtual void enableChipRack(bool enable) = 0;
};
