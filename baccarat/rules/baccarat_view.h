#pragma once

#include "table/card_table_view.h"

#include <cstdint>

// A card on its way from the shoe: the k-th card of the coup, shoe[start + k], to its side and place. The view
// reports back twice: when it passes the shoe mouth (cb_remainCardNum_view) and when it lands
// (cb_cardShoe_done).
struct BaccaratCardFlight {
    std::int8_t code;  // card code 0..51
    std::int8_t k;     // 0..5, the order of dealing within the coup
    std::int8_t side;  // 0 the player's hand, 1 the banker's
    std::int8_t index; // 0..2, the place in that hand
};

enum class BacChipMove : std::int8_t {
    Bet,    // a bet put down: seat -> its place on the zone             lands: cb_chipmove_user_zone
    Rebet,  // the user's bets taken back: zone -> the user's panel        lands: cb_chipmove_zone_user
    Loss,   // a lost bet: zone -> dealer                                 lands: cb_chipmove_zone_dealer
    Push,   // a tied coup returns Player and Banker bets: zone -> seat    lands: cb_chipmove_zone_user
    Payout, // dealer -> onto the winning bet, then both to the seat       lands: cb_chipmove_dealer_zone,
            //                                                                    then cb_chipmove_zone_user
};

// A stack of chips in flight, carrying what its landing needs.
struct BaccaratChipFlight {
    BacChipMove move;
    std::int8_t seat;
    std::int8_t zone;    // for Push the zone of the seat's Player or Banker stack
    std::int64_t amount; // the chips the flying stack shows (the payout stack for Payout)
    std::int64_t credit; // what the owner receives when the chips reach the seat (pushes and payouts)
    std::int64_t stake;  // Payout: the winning bet that flies home with it
};

// The screen as the baccarat rules see it. The scene implements it with engine actions and the casino frame;
// tests and the simulator implement it with flights that land at once or after a few ticks.
class BaccaratView : public CardTableView {
public:
    virtual void flyCard(const BaccaratCardFlight& flight) = 0;
    virtual void flyChips(const BaccaratChipFlight& flight) = 0;
    virtual void moveHistoryBoard(bool open) = 0;              // slides it; cb_historyMove_done at the end
    virtual void prepareCards(const std::int8_t codes[6]) = 0; // the coup's six hidden card faces
};
