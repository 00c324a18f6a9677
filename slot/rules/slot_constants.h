#pragma once

#include <cstdint>

// The machine: three reels of 17 symbols, three rows in each window, five pay lines.
inline constexpr int kReelCount = 3;
inline constexpr int kStripLength = 17;
inline constexpr int kRowCount = 3;
inline constexpr int kLineCount = 5;
inline constexpr int kSymbolCount = 6;

// Symbol ids; 0 is "no symbol" in a line result.
enum SlotSymbol : std::int8_t {
    SYMBOL_NONE = 0,
    SYMBOL_ORANGE = 1,
    SYMBOL_CHERRY = 2,
    SYMBOL_BAR = 3,
    SYMBOL_BLUE_SEVEN = 4,
    SYMBOL_RED_SEVEN = 5,
    SYMBOL_CROWN = 6,
};

// Rows of a window, top first.
enum SlotRow : std::int8_t { ROW_TOP = 0, ROW_MIDDLE = 1, ROW_BOTTOM = 2 };

// The machine's states. 1, 3 and 11 are shared by every table; 12 upward are the machine's own.
enum SlotState : std::int8_t {
    SLOT_STATE_CLASS_SELECT = 1,
    SLOT_STATE_LEVELUP = 3,
    SLOT_STATE_BETTING = 11,
    SLOT_STATE_STARTING = 12, // the reels are started one after another
    SLOT_STATE_RUNNING = 13,  // all three spin until they stop
    SLOT_STATE_RESULT = 14,
};

// The machine's buttons by tag. The auto switch is one place: AUTO_OFF is the button shown while auto is on
// (it switches it off), AUTO_ON the one shown while it is off.
enum SlotButton : std::int8_t {
    SLOT_BTN_BET_PLUS = 0,
    SLOT_BTN_BET_MINUS = 1,
    SLOT_BTN_AUTO_OFF = 2,
    SLOT_BTN_AUTO_ON = 3,
    SLOT_BTN_DOUBLE = 4,
    SLOT_BTN_SPIN = 5,
};
inline constexpr int kSlotButtonCount = 6;

// Ticks of the result state.
inline constexpr int kResultEndTick = 30;    // the end checks
inline constexpr int kNoWinJumpTick = 10;    // a losing spin jumps here on its first tick
inline constexpr int kAutoSpinTick = 10;     // the automatic spin, 1 s into the game
inline constexpr int kSpinPulseTicks = 50;   // Spin pulses after 5 s of being offered
inline constexpr std::int8_t kIdleOff = 100; // the idle counter parked

// Popup types and the popup button tags the machine answers.
inline constexpr std::int8_t kSlotPopupClassSelect = 1;
inline constexpr std::int8_t kSlotPopupLeaveTable = 3;
inline constexpr int kSlotPopupYes = 0;
inline constexpr int kSlotPopupNo = 1;
inline constexpr int kSlotPopupClose = 16;
inline constexpr int kSlotPopupOk = 17;

// Message bars of the casino frame.
inline constexpr int kSlotMessageMaxBet = 0;
inline constexpr int kSlotMessageNoMoney = 1;

// The bet unit is the selected chip of the row; the machine keeps chip 2 selected.
inline constexpr int kSlotSelectedChip = 2;
