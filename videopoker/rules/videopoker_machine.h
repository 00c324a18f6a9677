#pragma once

#include "videopoker/rules/videopoker_constants.h"

#include <cstdint>

// What the machine shows, as the rules decide it. The scene mirrors it; card turns in progress are the
// scene's own until it reports them done.

// Every control is a live button with a grey copy at the same place.
enum class Control : std::int8_t {
    Hidden, // neither shown
    Grey,   // the grey copy shown
    Live,   // the live button shown
};
struct ControlLook {
    Control mode = Control::Hidden;
    bool enabled = false; // a live button that is disabled shows but ignores presses
};

// The machine's controls: the six buttons by tag, the five hold buttons and the four buy buttons, and whether
// the card and bought-hand touches are taken.
struct MachineControls {
    ControlLook game[kVpButtonCount];
    ControlLook hold[kVpCards];
    ControlLook buy[kVpExtraHands];
    bool touches = false;
};

// A card place shows nothing, its back or a face (a card code 0..51).
inline constexpr std::int8_t kCardPlaceEmpty = -1;
inline constexpr std::int8_t kCardPlaceBack = -2;

struct VideoPokerLook {
    MachineControls controls;
    std::int8_t card[kVpHands][kVpCards] = {}; // kCardPlaceEmpty, kCardPlaceBack or the face shown
    bool held[kVpCards] = {};                  // the hold markers over the main cards
    bool bought[kVpExtraHands] = {};           // the bought-hand frames
    std::int8_t rankCode[kVpHands] = {};       // the rank picture made for the hand (its pay code), 0 none
    bool rankShown[kVpHands] = {};             // the rank picture and its light are visible
    bool light[2] = {true, false};             // the machine's two lights
    bool marqueeRunning = false;
    bool payTableShown = false; // the pay table instead of the sign
    bool dealPulse = false;
    std::int64_t totalBet = 0; // the total-bet display
    bool menuEnabled = false;  // the top bar's menu, as the machine last set it
};

// The whole state of the machine. Plain values, zero when the scene is created; game_init clears what
// belongs to one game.
struct VideoPokerMachine {
    std::int8_t gameState = 0;
    std::int32_t tick = 0;

    // Deck 0 is the main hand's (its draw cards from position 5 on), deck r extra hand r's.
    std::int8_t deck[kVpHands][kVpDeckSize] = {};
    bool hold[kVpCards] = {};

    // Money. Every stake has left the balance: during betting it is still held for the player
    // (state/money.h), from Deal on it belongs to the game.
    std::int8_t betLevel = 0;
    std::int64_t bet[kVpHands] = {}; // 0 for an extra hand not bought
    std::int64_t win[kVpHands] = {};
    std::int8_t result[kVpHands] = {}; // kVpHandInPlay, 0 no win or not in play, else the pay code
    std::int64_t payoutTotal = 0;
    bool paid = false; // this game's payout is made (tick 10 of the result)
    bool betReset = false;
    bool extra[kVpExtraHands] = {};

    std::int8_t idle = kVpIdleParked;
    std::int16_t firstBlinkTick = -1;
    std::int8_t blinkPhase = 0;
    std::int32_t lightCounter = 0;

    // Card turns: the next main card of the deal, the next place to turn of each hand in the draw and when
    // the cards go down, and the turns the scene has not reported yet.
    bool dealing = false; // Deal pressed: the main hand turns up, still in state 11
    std::int8_t dealPos = 0;
    std::int8_t drawPos[kVpHands] = {};
    std::int8_t downPos[kVpHands] = {};
    std::int16_t turnsOut = 0;

    // A class-select popup the machine waits on (on entering, after a level-up, from the end-of-game checks):
    // however it closes, the machine goes on.
    bool classPopupWaiting = false;
    bool classPopupShown = false; // the open popup is the class popup, not yet answered
    bool popupOpen = false;
    MachineControls saved; // the controls' enabled states while a popup hides them
    bool leaving = false;

    VideoPokerLook look;
};
