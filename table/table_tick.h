#pragma once

#include "table/table_view.h"

// How a tick of a table's cycle opens, the same at every table.
enum class TickOpening {
    Skipped, // leaving has started, the top menu's call was taken, or an open popup freezes the table
    Charged, // a purchase was credited and the balance refreshed: the table refreshes its controls, then ticks
    Ticks,   // the table ticks
};

// Once leaving has started the table does nothing. The call of the top menu (ex_bCall) opens the class-select
// popup, closable, when the menu is enabled. A credited purchase (ex_cCharge) refreshes the balance.
TickOpening open_tick(bool leaving, TableView& view, int classSelectPopup);

// The first tick of betting sounds the next game, except for the first game after sitting down (ex_bNextGame).
void sound_next_game(TableView& view);
