#pragma once

#include "blackjack/rules/blackjack_constants.h"

#include <cstdint>

// What the table shows, as the rules decide it. The scene mirrors it every frame; the rules read some of it
// back (a marker shown is a step waiting for its tick, a stack shown is a stake still to be settled).

// Every table button is a live button with a grey copy at the same place.
enum class ButtonMode : std::int8_t {
    Hidden,   // neither shown
    Inactive, // the grey copy shown
    Active,   // the live button shown
};
struct ButtonLook {
    ButtonMode mode = ButtonMode::Hidden;
    bool enabled = false; // a live button that is disabled shows but ignores presses
};

enum class Marker : std::int8_t { Stand, Bust, Hit, Double, Split };
inline constexpr int kMarkerCount = 5;
struct MarkerLook {
    bool shown = false;
    std::int8_t seat = 0; // kDealerSeat for the dealer's bust, shown enlarged
    std::int8_t hand = 0;
};

enum class SeatResult : std::int8_t { None, Win, Lose, Push };

inline constexpr int kLabelSize = 24; // "10/20" and the like, with room for any two numbers

struct BlackjackLook {
    ButtonLook buttons[kTableButtonCount];
    MarkerLook markers[kMarkerCount];
    char handLabel[kSeatCount][kHandsPerSeat][kLabelSize] = {};
    char dealerLabel[kLabelSize] = {};
    bool anchorShown[kSeatCount][kHandsPerSeat] = {}; // the card place of a split hand
    std::int32_t stakeLabel[kSeatCount] = {};         // seat 2's is the bottom bar's total
    // Chips lying on the table, by seat, hand and slot; 0 = no stack.
    std::int32_t stacks[kSeatCount][kHandsPerSeat][kSlotsPerHand] = {};
    SeatResult result[kSeatCount] = {};
    bool panelShown[kSeatCount] = {};    // computer seats' panels
    std::int8_t bubble[kSeatCount] = {}; // hurry-up bubble picture 1..3, 0 none
    std::int8_t turnPointerSeat = -1;    // computer seat under the turn pointer, -1 hidden
    bool circleEnabled = false;          // the user's betting circle takes touches
    bool circleGuide = false;            // the blinking guide on the user's circle
    bool betPointer = false;             // the pointer that asks for a first stake
    bool fingerHint = true;              // the first-time hint still exists (removed for good on the first chip)
    bool fingerShown = false;
    bool searchShown = false; // the search-for-players pictures
    bool dealPulse = false;
    bool holeCardBack = false;      // the dealer's hole card lies face down
    bool holeRevealed = false;      // the dealer's hole card shows its face
    bool shoeCardShown = true;      // the card at the shoe mouth
    bool blackjackSignFirst = true; // which of the two blackjack signs shows now
    bool menuEnabled = false;       // the top bar's menu, as the table last set it
};
