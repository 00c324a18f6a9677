#pragma once

#include "blackjack/rules/blackjack_constants.h"
#include "blackjack/rules/blackjack_look.h"
#include "players/computer_players.h"

#include <cstdint>

// Whom a flying chip stack pays: one record per seat.
struct SettleRecord {
    std::int8_t seat = 0; // 0..4, set when the table is created and never changed
    std::int8_t hand = 0; // kRecordDealer for chips that went to the dealer
    std::int8_t slot = 0; // 0 the stake, 1 the second stack
    std::int32_t amount = 0;
};

// The whole state of one blackjack table: cards, counts, stakes, play position, shoe, cycle and the seated
// computer players. Plain values, zero when the table is created; game_init clears what belongs to one game.
struct BlackjackTable {
    // Cards and counts. Values as kept for a dealt card (blackjack_constants.h); 100 an empty place.
    std::int8_t card[kSeatCount][kHandsPerSeat][kCardsPerHand] = {};
    std::int8_t dealerCard[kDealerCardCount] = {};
    std::int8_t total[kSeatCount][kHandsPerSeat] = {};
    std::int8_t dealerTotal = 0;
    std::int8_t blackjack[kSeatCount + 1] = {}; // index 5 the dealer
    std::int8_t doubled[kSeatCount][kHandsPerSeat] = {};
    std::int8_t insuranceDecided[kSeatCount] = {};

    // Money on the table: every stake has already left its owner's money.
    std::int32_t bet[kSeatCount][kHandsPerSeat] = {};
    std::int32_t insurance[kSeatCount] = {};
    std::int32_t rebetAmount = 0; // the user's hand-0 stake at the last Deal
    SettleRecord record[kSeatCount];

    // Play position.
    std::int8_t curSeat = 0;
    std::int8_t curHand = 0;
    std::int8_t curCards = 0;
    std::int8_t cardSpriteIndex = 0;             // card places used this game
    std::int8_t firstDeal[kFirstDealCards] = {}; // the codes of the first deal, in deal order
    std::int8_t userDealCard = 0;
    std::int8_t userBust = 0;
    std::int8_t userStand = 0;
    std::int8_t dealerDraw = 0;

    // The shoe: position = cards taken since the last shuffle.
    std::int8_t shoe[kShoeSize] = {};
    std::int16_t shoePos = 0;

    // The cycle.
    std::int8_t gameState = 0;
    std::int32_t tick = 0;
    std::int8_t dealRequested = 0;
    std::int16_t insuranceWaitMark = kNoInsuranceWait;
    std::int8_t order[4] = {}; // the computer seats' turn order this game
    std::int16_t blackjackSignCounter = 0;
    std::int8_t pulseCounter = kPulseOff;
    bool dealShown = false; // the Deal button has been offered in this game: its pulse count started then
    bool savedEnabled[kTableButtonCount] = {}; // the buttons' enabled states while a popup or level-up hides them
    std::int8_t chipSetChangePending = 0;
    std::int8_t lastChipIndex = kNoLastChip;
    bool rackEnabled = false;
    bool popupOpen = false; // a popup is open (the view reports every popup)
    bool leaving = false;   // the table is being left; the tick does nothing more
    std::int16_t cardFlightsOut = 0;
    std::int16_t chipFlightsOut = 0;
    bool bustChipsOut = false; // a busted hand's stake is on its way to the dealer

    // The computer players (seat 2's record unused), the name deck and its cursor.
    OtherPlayer others[kSeatCount];
    std::int8_t nameDeck[kOtherNameCount] = {};
    std::int8_t nameCursor = 0;

    BlackjackLook look;
};
