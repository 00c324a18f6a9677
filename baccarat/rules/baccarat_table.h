#pragma once

#include "baccarat/rules/baccarat_constants.h"
#include "baccarat/rules/baccarat_history.h"
#include "baccarat/rules/baccarat_tableau.h"
#include "players/computer_players.h"

#include <cstdint>

// Every table button is a live button with a grey copy at the same place.
enum class BacButtonMode : std::int8_t { Hidden, Inactive, Active };
struct BacButtonLook {
    BacButtonMode mode = BacButtonMode::Hidden;
    bool enabled = false;
};

// What the table shows, as the rules decide it; the scene mirrors it every frame.
struct BaccaratLook {
    BacButtonLook buttons[kBacButtonCount];
    bool zoneMarker[kZoneCount] = {true, true, true};
    // Chips lying on the table by seat and zone; 0 = no stack.
    std::int64_t stacks[kBacSeatCount][kZoneCount] = {};
    std::int64_t betLabel[kBacSeatCount] = {}; // seat 2's is the bottom bar's total
    bool panelShown[kBacSeatCount] = {};
    std::int8_t bubble[kBacSeatCount] = {}; // hurry-up picture 1..3, 0 none
    std::int8_t cardsShown = 0;             // faces of the coup's first n cards dealt that lie shown
    bool totalsShown = false;
    std::int8_t winnerShown = 0; // the win glow and banner, by winner
    bool fingerHint = true;      // the first-bet hints still exist (gone for good after the first bet)
    bool fingerShown = false;
    bool searchShown = false;
    bool dealPulse = false;
    bool shoeCardShown = true;
    bool menuEnabled = false;
};

// Whom a flying chip stack pays: one record per seat.
struct BacSettleRecord {
    std::int8_t seat = 0; // 0..4, set when the table is created and never changed
    std::int8_t tie = 0;  // 1 when the amount belongs to the seat's tie chips
    std::int64_t amount = 0;
};

// The whole state of one baccarat table. Plain values, zero when the table is created; game_init clears what
// belongs to one coup.
struct BaccaratTable {
    // The coup: the bets (each has already left its owner's money) and the cards.
    std::int64_t bet[kBacSeatCount][kZoneCount] = {};
    BacSettleRecord record[kBacSeatCount];
    Tableau tableau;
    std::int8_t dealStep = 0;   // cards landed this coup
    std::int16_t dealStart = 0; // the shoe position of the coup's first card
    std::int8_t cardCodes[kCoupCards] = {};
    std::int8_t winner = WIN_NONE;
    std::int64_t pendingTie = 0; // a computer player's tie side bet, placed a few ticks later

    // The shoe: position = cards taken since the last shuffle.
    std::int8_t shoe[kBacShoeSize] = {};
    std::int16_t shoePos = 0;

    BaccaratHistory history;
    bool historyCollapsed = true;
    bool historyMoving = false;
    bool historyOpen = false; // where the board stands (it opens by itself after a coup too)

    // The cycle.
    std::int8_t gameState = 0;
    std::int32_t tick = 0;
    std::int8_t order[4] = {}; // the computer seats' betting order this coup
    bool bettingOpen = false;  // the user may put a chip down now
    std::int8_t dealRequested = 0;
    std::int8_t pulseCounter = kBacPulseOff;
    bool savedEnabled[kBacButtonCount] = {}; // the buttons' enabled states while a popup or level-up hides them
    std::int8_t chipTextPending = 0;
    std::int8_t lastChipIndex = kBacNoLastChip;
    bool rackEnabled = false;
    bool popupOpen = false;
    bool leaving = false;
    bool coupReported = false;       // the result went to the host this coup
    std::int16_t chipFlightsOut = 0; // a coup ends only once every chip has arrived
    std::int16_t cardFlightsOut = 0;
    std::int64_t userCreditsInFlight = 0; // payouts on their way to the user
    std::int64_t leaveSettlement = 0;     // what the house paid the user (less lost bets) when the table was left

    OtherPlayer others[kBacSeatCount];
    std::int8_t nameDeck[kOtherNameCount] = {};
    std::int8_t nameCursor = 0;

    BaccaratLook look;
};
