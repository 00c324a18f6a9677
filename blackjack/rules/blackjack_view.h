#pragma once

#include "table/card_table_view.h"

#include <cstdint>

// A card on its way from the shoe. The view flies it and reports back to the rules twice: when the card
// passes the shoe mouth (cb_remainCardNum_view) and when it lands (cb_cardShoe_first_done during the first
// deal, cb_cardShoe_player_done afterwards).
struct CardFlight {
    std::int8_t code;  // card code 0..51
    std::int8_t place; // card place on the table this game (0..11 the first deal, in deal order)
    std::int8_t seat;  // 0..4, or kDealerSeat
    std::int8_t hand;
    std::int8_t index; // how many cards the hand held before this one
    bool firstDeal;
};

enum class ChipMove : std::int8_t {
    Stake,           // a stake put down: seat -> its circle                    lands: cb_chipmove_user_zone
    Double,          // the added stake of a doubled hand, its second stack      lands: cb_chipmove_user_zone
    Split,           // the stake of a new split hand: seat -> the new hand      lands: cb_chipmove_user_zone
    Insurance,       // seat -> 20 right of its circle                           lands: cb_chipmove_user_zone
    Rebet,           // the user takes the stake back during betting            lands: cb_chipmove_zone_user
    Bust,            // a busted hand's stacks -> dealer                         lands: cb_chipmove_zone_dealer
    InsuranceLost,   // insurance collected at the peek -> dealer                lands: cb_chipmove_zone_dealer
    Loss,            // a lost hand at settlement, after the result shows        lands: cb_chipmove_zone_dealer
    Push,            // a pushed hand at settlement, back to the seat            lands: cb_chipmove_zone_user
    Payout,          // dealer -> onto the stake it pays; both then fly home     lands: cb_chipmove_dealer_zone,
    BlackjackPayout, //   and when both reach the seat                                  cb_chipmove_zone_user
};

// A stack of chips in flight. It carries what the landing needs, so the rules never depend on which flight
// of a seat lands first.
struct ChipFlight {
    ChipMove move;
    std::int8_t seat;
    std::int8_t hand;
    std::int8_t slot;    // 0 the stake, 1 the second stack (doubled stake, or insurance on hand 0)
    std::int32_t amount; // the chips the stack shows
    std::int64_t credit; // what its owner receives when it arrives (pushes and payouts; 0 otherwise)
};

// The screen as the blackjack rules see it. The scene implements it with engine actions and the casino frame;
// tests implement it with flights that land at once or after a few ticks. Everything else the table shows
// is in BlackjackLook, which the scene mirrors.
class BlackjackView : public CardTableView {
public:
    // Flights and animations that report back.
    virtual void flyCard(const CardFlight& flight) = 0;
    virtual void flyChips(const ChipFlight& flight) = 0;
    virtual void peekHoleCard() = 0; // lifts the hole card and puts it back, then cb_cardHiddenView_done

    // Card pictures.
    virtual void removeAllCards() = 0;                             // every card sprite of the last game
    virtual void hideAllCards() = 0;                               // before a reshuffle
    virtual void moveSplitCard(int place, int seat, int hand) = 0; // the split card onto the new hand
};
