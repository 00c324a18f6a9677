/*
 * Opens a table's tick by testing global flags in a fixed order, at most one used up per tick.
 */
#include "table/table_tick.h"

#include "state/player_state.h"

TickOpening open_tick(bool leaving, TableView& view, int classSelectPopup) {
    if (leaving)
        return TickOpening::Skipped;
    // Cleared before the menu is asked, so a call made while the menu is disabled is dropped.
    if (ex_bCall) {
        ex_bCall = 0;
        if (view.isTopMenuEnabled())
            view.openPopup(classSelectPopup, true);
        return TickOpening::Skipped;
    }
    if (ex_cPopupType != 0)
        return TickOpening::Skipped;
    if (ex_cCharge == 1) {
        ex_cCharge = 0;
        view.refreshBalance();
        return TickOpening::Charged;
    }
    return TickOpening::Ticks;
}

void sound_next_game(TableView& view) {
    if (ex_bNextGame)
        view.playSound("snd/next_game.ogg");
    else
        ex_bNextGame = 1;
}
