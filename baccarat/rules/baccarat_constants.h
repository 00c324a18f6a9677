#pragma once

#include <cstdint>

// Seats, zones and the fixed numbers of the baccarat table. Seats 0..4 run from right to left; seat 2 is the
// user, the others are computer players.
inline constexpr int kBacSeatCount = 5;
inline constexpr int kBacUserSeat = 2;
inline constexpr int kBacComputerSeats[4] = {0, 1, 3, 4};

// The betting zones, and the winner of a coup as a zone number + 1.
enum BaccaratZone : std::int8_t { ZONE_PLAYER = 0, ZONE_BANKER = 1, ZONE_TIE = 2 };
inline constexpr int kZoneCount = 3;
enum BaccaratWinner : std::int8_t { WIN_NONE = 0, WIN_PLAYER = 1, WIN_BANKER = 2, WIN_TIE = 3 };

inline constexpr int kBacShoeSize = 312; // six decks
inline constexpr int kBacReshuffleAt = 208;
inline constexpr int kCoupCards = 6; // the most a coup takes
inline constexpr std::int8_t kNoThirdCard = 100;

inline constexpr int kHistoryCells = 88; // 22 columns of 4
inline constexpr int kHistoryRows = 4;

// The table's states: 1, 2, 3 and 11 are shared by every table; 12 upward are baccarat's own.
enum BaccaratState : std::int8_t {
    BAC_STATE_CLASS_SELECT = 1,
    BAC_STATE_SEARCH = 2,
    BAC_STATE_LEVELUP = 3,
    BAC_STATE_BETTING = 11,
    BAC_STATE_DEALING = 12,
    BAC_STATE_RESULT = 13,
    BAC_STATE_HISTORY = 14,
    BAC_STATE_RESHUFFLE = 15,
};

// The two table buttons by tag.
enum BaccaratButton : std::int8_t { BAC_BTN_REBET = 0, BAC_BTN_DEAL = 1 };
inline constexpr int kBacButtonCount = 2;

// Popup types and the popup button tags the table answers.
inline constexpr std::int8_t kBacPopupClassSelect = 1;
inline constexpr std::int8_t kBacPopupLeaveTable = 3;
inline constexpr int kBacPopupYes = 0;
inline constexpr int kBacPopupNo = 1;
inline constexpr int kBacPopupClose = 16;
inline constexpr int kBacPopupOk = 17;

// Message bars of the casino frame.
inline constexpr int kBacMessageMaxBet = 0;
inline constexpr int kBacMessageNoMoney = 1;

// The Deal pulse counter value meaning "not counting", and the last-chip index meaning "none".
inline constexpr std::int8_t kBacPulseOff = 100;
inline constexpr std::int8_t kBacNoLastChip = 100;
