#pragma once

#include <cstdint>

// The machine's states: 1 waiting for the opening class-select popup, 3 waiting after a grade promotion,
// 11 betting, 12 holding, 13 drawing, 14 result.
enum VideoPokerState : std::int8_t {
    VP_STATE_CLASS_SELECT = 1,
    VP_STATE_LEVELUP = 3,
    VP_STATE_BETTING = 11,
    VP_STATE_HOLDING = 12,
    VP_STATE_DRAWING = 13,
    VP_STATE_RESULT = 14,
};

// The machine's six buttons (cb_gamebtn_touched tags).
enum VideoPokerButton : int {
    VP_BTN_BET_PLUS = 0,
    VP_BTN_BET_MINUS = 1,
    VP_BTN_REBET = 2,
    VP_BTN_DEAL = 3,
    VP_BTN_CHANGE = 4,
    VP_BTN_OK = 5,
};
inline constexpr int kVpButtonCount = 6;

// Hand 0 is the main hand, hands 1..4 the extra hands that can be bought; each has a deck of its own and its
// cards are the first five codes of that deck.
inline constexpr int kVpHands = 5;
inline constexpr int kVpExtraHands = 4;
inline constexpr int kVpCards = 5;
inline constexpr int kVpDeckSize = 52;

inline constexpr int kVpMaxBetLevel = 125;
inline constexpr std::int8_t kVpHandInPlay = 100; // hand result of a hand dealt and not yet settled

// Result ticks.
inline constexpr int kVpRankShowTick = 5; // rank pictures and lights shown; the no-pair sound
inline constexpr int kVpPayoutTick = 10;
inline constexpr int kVpBlinkTicks = 20; // the rank pictures blink this long after the first shown tick
inline constexpr int kVpOkTick = 30;
// Ok turned the cards down: the tick counter jumps here, and the end-of-game checks run 0.5 s later.
inline constexpr std::int32_t kVpCardsDownTick = 10000000;
inline constexpr std::int32_t kVpEndChecksTick = 10000005;

// The Deal button pulses once it has been live this many ticks; the idle counter parks above it.
inline constexpr std::int8_t kVpPulseTicks = 50;
inline constexpr std::int8_t kVpIdleParked = 100;

// Frame popups and their answers, as the casino frame numbers them.
inline constexpr std::int8_t kVpPopupClassSelect = 1;
inline constexpr std::int8_t kVpPopupLeaveTable = 3;
inline constexpr int kVpPopupYes = 0;
inline constexpr int kVpPopupNo = 1;
inline constexpr int kVpPopupClose = 16;
inline constexpr int kVpPopupOk = 17;

// Message bars.
inline constexpr int kVpMessageMaxBet = 0;
inline constexpr int kVpMessageNoMoney = 1;

// The rack's third chip is the machine's bet unit unless the rack's selection says otherwise.
inline constexpr int kVpBetUnitChip = 2;
