/*
 * Takes the player's chips during betting and turns them into a spin. A chip is picked up,
 * dragged, and staked on the spot where it is dropped; only then do the board, the running total
 * and the balance change, and they change together. The total is what goes back when the board is
 * cleared, so it must stay the sum of the stakes. Starting the spin saves the stakes, so that auto
 * mode can lay them again.
 */
#include "roulette/rules/roulette_rules.h"

#include "state/career.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <algorithm>
#include <iterator>

namespace {

bool betting(const RouletteGame& g) {
    return !g.leaving && g.gameState == RO_STATE_BETTING && g.bettingOpen;
}

} // namespace

// Only tests and marks the chip; no money moves until drop_at. Both limits are inclusive: with a
// maximum of 1000 and 950 on the board, a chip of 50 is accepted and one of 100 is refused.
bool RouletteRules::pick_up(int chip) {
    if (!betting(g_) || ex_cPopupType != 0 || chip < 0 || chip >= kChipsPerRow)
        return false;
    const std::int64_t value = current_chip(chip);
    if (ex_lMyMoney < value) {
        view_.showMessageBar(kRoMessageNoMoney);
        return false;
    }
    if (g_.total + value > ex_nMaxBet) {
        view_.showMessageBar(kRoMessageMaxBet);
        return false;
    }
    view_.selectChip(chip); // the chip sound, the caption
    close_history_strip();
    g_.look.guidePresent = false;
    g_.look.guideRunning = false;
    g_.look.dragChip = static_cast<std::int8_t>(chip);
    g_.lastChipIndex = static_cast<std::int8_t>(chip);
    return true;
}

void RouletteRules::drag_to(float x, float y) {
    if (g_.look.dragChip < 0 || g_.leaving)
        return;
    view_.chip_move(spot_under(x, y));
}

// Ends the drag whatever comes of it, because dragChip is cleared before the tests. A refusal
// turns the spot into kNoSpot, and the view still hears of it through chip_set with a stake of 0.
void RouletteRules::drop_at(float x, float y) {
    if (g_.look.dragChip < 0)
        return;
    const int chip = g_.look.dragChip;
    g_.look.dragChip = -1;
    if (g_.leaving)
        return;
    int spot = betting(g_) ? spot_under(x, y) : kNoSpot;
    if (is_spot(spot)) {
        // The spin's total may have grown since the pick-up (auto mode's repeated stakes): the drop is tested
        // again, so a chip is never placed with money the balance no longer has.
        const std::int64_t value = current_chip(chip);
        if (ex_lMyMoney < value) {
            view_.showMessageBar(kRoMessageNoMoney);
            spot = kNoSpot;
        } else if (g_.total + value > ex_nMaxBet) {
            view_.showMessageBar(kRoMessageMaxBet);
            spot = kNoSpot;
        } else {
            g_.bets[spot] += static_cast<std::int32_t>(value);
            g_.total += value;
            stake_down(value);
            g_.look.totalShown = g_.total;
            refresh_rack();
            view_.refreshBalance();
            set_bet_buttons(true);
            g_.look.spinPulse = false;
            g_.pulseCounter = 0;
            g_.savedTotal = 0; // a bet by hand ends repeating the previous spin
        }
    }
    play("snd/chip_down.ogg");
    view_.chip_set(spot, is_spot(spot) ? g_.bets[spot] : 0);
}

// Hands the stakes back before the total is cleared, since the total is the amount returned.
// Clearing savedTotal as well leaves auto mode nothing to repeat in this round.
void RouletteRules::rebetproc() {
    if (g_.total > 0)
        stake_back(g_.total);
    std::fill(std::begin(g_.bets), std::end(g_.bets), 0);
    std::fill(std::begin(g_.wins), std::end(g_.wins), 0);
    g_.total = 0;
    g_.savedTotal = 0;
    g_.look.totalShown = 0;
    refresh_rack();
    view_.refreshBalance();
    view_.chip_init();
    set_bet_buttons(false);
}

void RouletteRules::cb_gamebtn_touched(int tag) {
    if (g_.leaving || tag < 0 || tag >= kRouletteButtonCount || ex_cPopupType != 0)
        return;
    const RoButtonLook& button = g_.look.buttons[tag];
    if (button.mode != RoButtonMode::Active || !button.enabled)
        return;
    play("snd/command.ogg");
    switch (tag) {
        case RO_BTN_REBET:
            if (betting(g_))
                rebetproc();
            break;
        case RO_BTN_AUTO_ON:
            auto_off();
            break;
        case RO_BTN_AUTO_OFF:
            g_.autoMode = true;
            show_auto_picture();
            break;
        case RO_BTN_SPIN:
            if (betting(g_) && g_.total > 0)
                spin_start();
            break;
        default:
            break;
    }
}

// All or nothing: the saved stakes are copied over the board, so it must be empty, and the balance
// must cover their whole sum. On false nothing has changed.
bool RouletteRules::place_saved_stakes() {
    if (g_.savedTotal <= 0 || g_.total != 0 || ex_lMyMoney < g_.savedTotal)
        return false;
    // The repeated stakes and their money move together.
    std::copy(std::begin(g_.savedBets), std::end(g_.savedBets), std::begin(g_.bets));
    std::fill(std::begin(g_.wins), std::end(g_.wins), 0);
    g_.total = g_.savedTotal;
    stake_down(g_.total);
    g_.look.totalShown = g_.total;
    view_.refreshBalance();
    for (int spot = 0; spot < kSpotCount; ++spot)
        if (g_.bets[spot] > 0)
            view_.chip_set(spot, g_.bets[spot]);
    return true;
}

void RouletteRules::auto_place() {
    if (!g_.autoMode || g_.savedTotal <= 0 || g_.total != 0)
        return;
    if (!place_saved_stakes()) {
        // The balance no longer covers the repeated stakes.
        g_.autoMode = false;
        g_.savedTotal = 0;
        show_auto_picture();
    }
}

void RouletteRules::auto_off() {
    g_.autoMode = false;
    show_auto_picture();
    if (!betting(g_) || g_.savedTotal <= 0)
        return;
    // auto_place runs at tick 5. Up to tick 4 the stakes are not yet down, so they are laid here
    // and remain as an ordinary bet; later, whatever auto_place laid simply stays.
    if (g_.tick <= 4)
        place_saved_stakes();
    g_.savedTotal = 0;
    refresh_rack();
    if (g_.total > 0) {
        set_bet_buttons(true);
        g_.look.spinPulse = false;
        g_.pulseCounter = 0;
    }
}

void RouletteRules::spin_start() {
    if (g_.gameState != RO_STATE_BETTING || g_.leaving)
        return;
    g_.tick = 0;
    g_.gameState = RO_STATE_SPINNING;
    g_.bettingOpen = false;
    // Saved on every spin, with auto mode on or off, so switching it on before the next round
    // still repeats these stakes; otherwise game_init drops them.
    std::copy(std::begin(g_.bets), std::end(g_.bets), std::begin(g_.savedBets));
    g_.savedTotal = g_.total;
    g_.drawn = false;
    g_.resultReported = false;
    stakes_dealt();
    moneyInfoWrite(); // the stakes are spent from here on
    career_stake(CareerTable::Roulette, g_.total);
    view_.enableChipRack(false);
    set_bet_buttons(false);
    view_.hideMessageBar();
    g_.look.infoPopupShown = false;
    g_.look.infoButtonShown = false;
    // Set before the slide starts, because cb_tableMove_done reads it to tell the way out from the
    // way back.
    g_.boardOut = true;
    view_.slide_board(true);
}
