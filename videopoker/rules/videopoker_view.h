#pragma once

#include "table/table_view.h"

#include <cstdint>

// A card turning over: its picture `from` turns away and `to` turns in (a card code, or kCardPlaceBack).
// The view reports the end of every turn it was asked for (cb_card_turned), after the call that started it
// returned.
struct CardTurn {
    enum Phase : std::int8_t { Deal, Draw, Down } phase;
    std::int8_t hand;
    std::int8_t pos;
    std::int8_t from;
    std::int8_t to;
};

// The screen as the video poker rules see it. The scene implements it with engine actions and the casino
// frame; tests and the simulator with turns that end at once or after a few ticks. Everything else the
// machine shows is in VideoPokerLook, which the scene mirrors.
class VideoPokerView : public TableView {
public:
    virtual void turnCard(const CardTurn& turn) = 0;
};
