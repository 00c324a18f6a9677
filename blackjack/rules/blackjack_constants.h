#pragma once

#include <cstdint>

// Seats, hands and places of the blackjack table. Seats 0..4 run from right to left, seat 2 is the user and
// index 5 stands for the dealer wherever a seat index is used.
inline constexpr int kSeatCount = 5;
inline constexpr int kUserSeat = 2;
inline constexpr int kDealerSeat = 5;
inline constexpr int kComputerSeats[4] = {0, 1, 3, 4};
inline constexpr int kHandsPerSeat = 3;
inline constexpr int kCardsPerHand = 7;
inline constexpr int kDealerCardCount = 9;
inline constexpr int kSlotsPerHand = 2; // slot 0 the stake, slot 1 the doubled stake or, on hand 0, the insurance

// A card value held for a dealt card: 0 ace, 1..8 two to nine, 9 every ten-value card; 100 an empty place.
// The same 100 is the count of a hand never dealt and of a soft hand that is still undecided.
inline constexpr std::int8_t kNoCard = 100;
inline constexpr std::int8_t kAceValue = 0;
inline constexpr std::int8_t kTenValue = 9;

inline constexpr int kShoeSize = 312; // six decks
inline constexpr int kReshuffleAt = 208;
inline constexpr int kFirstDealCards = 12;
inline constexpr int kCardPlaces = 75;

// The game's states. 1, 2, 3 and 11 are shared by every table; 12 upward are blackjack's own.
enum TableState : std::int8_t {
    BJ_STATE_CLASS_SELECT = 1,
    BJ_STATE_SEARCH = 2,
    BJ_STATE_LEVELUP = 3,
    BJ_STATE_BETTING = 11,
    BJ_STATE_DEALING = 12,
    BJ_STATE_INSURANCE = 13,
    BJ_STATE_PEEK = 14,
    BJ_STATE_PLAY = 15,
    BJ_STATE_SETTLEMENT = 16,
    BJ_STATE_RESHUFFLE = 17,
};

// The seven table buttons by tag: the betting set 0..2 and the playing set 3..6 share the bottom bar.
enum TableButton : std::int8_t {
    BTN_REBET = 0,
    BTN_X2 = 1,
    BTN_DEAL = 2,
    BTN_DOUBLE = 3,
    BTN_SPLIT = 4,
    BTN_STAND = 5,
    BTN_HIT = 6,
};
inline constexpr int kTableButtonCount = 7;
// The user's betting circle is a touch area of the chip rack's callback, after the five chips.
inline constexpr int kBetCircleTag = 5;

// Popup types and the popup button tags the table answers.
inline constexpr std::int8_t kPopupTypeClassSelect = 1;
inline constexpr std::int8_t kPopupTypeLeaveTable = 3;
inline constexpr std::int8_t kPopupTypeInsurance = 21;
inline constexpr int kPopupYes = 0;
inline constexpr int kPopupNo = 1;
inline constexpr int kPopupClose = 16;
inline constexpr int kPopupOk = 17;

// Message bars of the casino frame.
inline constexpr int kMessageMaxBet = 0;
inline constexpr int kMessageNoMoney = 1;

// The 0.1 s tick counter value the insurance wait never reaches in its state.
inline constexpr std::int16_t kNoInsuranceWait = 30000;
// The Deal pulse counter value meaning "not counting".
inline constexpr std::int8_t kPulseOff = 100;
// The last-chip index meaning "no single chip" (a rebet or a doubled stake).
inline constexpr std::int8_t kNoLastChip = 100;
// A settlement record's hand for chips that went to the dealer.
inline constexpr std::int8_t kRecordDealer = 100;
