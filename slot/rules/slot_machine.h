#pragma once

#include "slot/rules/slot_constants.h"
#include "slot/rules/slot_look.h"
#include "slot/rules/slot_reels.h"

#include <cstdint>

// The whole state of the slot machine. Plain values, zero when the machine is created; game_init clears what
// belongs to one spin.
struct SlotMachine {
    std::int8_t gameState = 0;
    std::int32_t tick = 0;

    // Stakes: lines 1..lines are staked, each at its own bet. During betting they have left the balance but
    // are still held as the player's (state/money.h); the spin takes them.
    std::int8_t lines = 0;
    std::int64_t lineBet[kLineCount] = {};

    // The spin.
    SlotStops stops{};
    bool reelStopped[kReelCount] = {};
    LineResults lineResult{};
    std::int64_t payoutTotal = 0; // what the spin pays, fixed when it is settled
    bool payoutOwed = false;      // settled but not yet credited
    bool automaticSpin = false;   // the running spin started by itself
    std::int64_t leavePaid = 0;   // the win paid because the machine was left before it was credited

    bool autoOn = false;
    bool betReset = false;      // clear the stakes before the next game (chip row changed during a spin)
    bool controlsLocked = true; // the betting controls are grey for a spin or an automatic game
    std::int8_t idle = kIdleOff;
    std::int32_t lightCounter = 0;

    bool popupOpen = false;     // a popup is open (the view reports every popup)
    bool endCheckPopup = false; // the open class popup was opened by the end checks
    bool leaving = false;       // the machine is being left; it takes no input and the tick does nothing

    SlotLook look;
};
