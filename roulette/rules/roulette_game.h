#pragma once

#include "roulette/rules/roulette_spots.h"

#include <cstdint>

// The roulette table's states. 1, 3 and 11 are shared by every table; 12 upward are roulette's own.
enum RouletteState : std::int8_t {
    RO_STATE_CLASS_SELECT = 1,
    RO_STATE_LEVELUP = 3,
    RO_STATE_BETTING = 11,
    RO_STATE_SPINNING = 12,
    RO_STATE_SETTLEMENT = 13,
    RO_STATE_HISTORY = 14,
};

// The table buttons by tag. The two Auto pictures share one place: the on picture shows while auto mode is on
// (touching it switches auto off), the off picture while it is off.
enum RouletteButton : std::int8_t {
    RO_BTN_REBET = 0,
    RO_BTN_AUTO_ON = 1,
    RO_BTN_AUTO_OFF = 2,
    RO_BTN_SPIN = 3,
};
inline constexpr int kRouletteButtonCount = 4;

inline constexpr std::int8_t kRoPopupClassSelect = 1;
inline constexpr std::int8_t kRoPopupLeaveTable = 3;
inline constexpr int kRoPopupYes = 0;
inline constexpr int kRoPopupNo = 1;
inline constexpr int kRoPopupClose = 16;
inline constexpr int kRoPopupOk = 17;
inline constexpr int kRoMessageMaxBet = 0;
inline constexpr int kRoMessageNoMoney = 1;

inline constexpr std::int8_t kRoPulseOff = 100;
inline constexpr std::int8_t kRoNoChip = 100; // no chip picture dragged yet
inline constexpr int kHistorySize = 16;

enum class RoButtonMode : std::int8_t {
    Hidden,   // neither shown
    Inactive, // the grey copy shown
    Active,   // the live button shown
};
struct RoButtonLook {
    RoButtonMode mode = RoButtonMode::Hidden;
    bool enabled = false;
};

// One result on the history strip: its text and the row of its colour.
struct HistoryEntry {
    char text[4] = {};
    PocketColour colour = PocketColour::Green;
};

// What the table shows, as the rules decide it; the scene mirrors it.
struct RouletteLook {
    RoButtonLook buttons[kRouletteButtonCount];
    bool spinPulse = false;
    bool menuEnabled = false;
    bool infoButtonShown = false;
    bool infoPopupShown = false;
    bool historyOpen = false; // where the history strip is (or is sliding to)
    bool guidePresent = true; // the first-visit finger guide, until the first pick-up
    bool guideRunning = false;
    std::int64_t totalShown = 0; // the bottom bar's total stake
    std::int8_t dragChip = -1;   // the rack position of the chip being dragged, -1 none
};

// The whole state of the roulette table: plain values, zero when the table is created.
struct RouletteGame {
    std::int8_t gameState = 0;
    std::int32_t tick = 0;

    std::int8_t result = -1; // the pocket index of the last spin, -1 before the first
    std::int8_t deflector = 0;
    std::int32_t bets[kSpotCount] = {}; // stakes on the board, already taken from the balance
    std::int64_t wins[kSpotCount] = {}; // winnings of this spin, the stake not included
    std::int64_t total = 0;             // the spin's total stake
    std::int32_t savedBets[kSpotCount] = {};
    std::int64_t savedTotal = 0; // what auto mode repeats; 0 nothing

    bool bettingOpen = false;
    bool autoMode = false;
    bool userWon = false;
    bool losingMoving = false;
    bool historyCollapsed = true;
    bool boardOut = false;            // the board has slid toward the wheel
    bool creditOwed = false;          // winnings are flying and not yet credited
    bool drawn = false;               // this spin's pocket has been drawn
    bool resultReported = false;      // the host has been told whether this spin won
    std::int64_t leaveSettlement = 0; // paid by the house when the table was left after the draw, less the board
    bool chipTextPending = false;
    bool popupOpen = false;
    bool leaving = false;
    bool savedEnabled[kRouletteButtonCount] = {};
    std::int8_t pulseCounter = kRoPulseOff;
    std::int8_t lastChipIndex = kRoNoChip;

    std::int8_t historyCount = 0;
    bool historyScrolled = false; // a 17th result has pushed the first off the strip
    HistoryEntry history[kHistorySize];

    RouletteLook look;
};
