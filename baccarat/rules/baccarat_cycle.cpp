/*
 * Drives the table as a state machine: each timer call advances one tick and runs the handler of
 * the current state. A coup goes from betting through dealing and result, with an optional look at
 * the history board, to resultAfterProc, which chooses between leaving, level-up, reshuffle and
 * the next coup. Handlers time their steps by t_.tick, so a change of state also sets the tick to
 * 0. Popup answers, button presses and animation callbacks arrive between ticks and change the
 * same t_, which is why they check the state or the leaving flag first. Leaving settles the user's
 * money before the view goes away.
 */
#include "baccarat/rules/baccarat_rules.h"

#include "cards/shuffle.h"
#include "host/host_calls.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"
#include "table/popup_buttons.h"
#include "table/table_popups.h"
#include "table/table_tick.h"

#include <algorithm>
#include <cstdlib>

void BaccaratRules::enter_table() {
    // This state does nothing on a tick; the OK of the class popup opened below moves the table on
    // to the search.
    t_.gameState = BAC_STATE_CLASS_SELECT;
    t_.pulseCounter = kBacPulseOff;
    t_.shoePos = 0;
    Shuffle_Card(t_.shoe, kBacShoeSize, true);
    ex_bNextGame = 0;
    t_.historyCollapsed = true;
    t_.history.clear();
    std::srand(static_cast<unsigned>(game_time()));
    deal_name_deck(t_.nameDeck);
    t_.nameCursor = 0;
    gameview_disable();
    t_.bettingOpen = false;
    view_.refreshBalance();
    open_popup(kBacPopupClassSelect, false);
}

// Settles the user's money for leaving. During betting the stakes are returned, once the coup is
// decided the winnings are paid, and in other states no money moves. The leaving flag, set at the
// end, keeps a second call from paying twice.
void BaccaratRules::pre_replaceScene() {
    if (t_.leaving)
        return; // the table is left once
    std::int64_t* userBets = t_.bet[kBacUserSeat];
    if (t_.gameState == BAC_STATE_BETTING) {
        // Bets not yet dealt go back to the balance.
        const std::int64_t bets = user_bets();
        for (int z = 0; z < kZoneCount; ++z)
            userBets[z] = 0;
        if (t_.dealRequested)
            change_money(bets); // Deal already counted them as dealt
        else
            stake_back(bets);
        moneyInfoWrite();
    } else if (coup_decided()) {
        // Leaving once the coup's cards are fixed, dealt or not: the user's settlement is paid at once, not
        // dropped, and reported as the result would have been.
        report_result(coup_outcome().winner());
        const std::int64_t owed = user_owed();
        // Must be computed while the bets are still there, because the loop below clears them.
        // With 300 owed, 50 already flying to the user and bets of 100, the value is 150.
        t_.leaveSettlement = owed - t_.userCreditsInFlight - user_bets();
        for (int z = 0; z < kZoneCount; ++z)
            userBets[z] = 0;
        if (owed > 0) {
            change_money(owed);
            moneyInfoWrite();
            career_pay(CareerTable::Baccarat, owed);
        }
    }
    career_game_over(CareerTable::Baccarat); // after the deal, leaving ends the coup
    t_.leaving = true;
    t_.bettingOpen = false;
}

// The money is settled first and the view told afterwards.
void BaccaratRules::leave_table() {
    if (t_.leaving)
        return;
    pre_replaceScene();
    t_.look.dealPulse = false;
    view_.leaveTable();
}

void BaccaratRules::cb_BaccaratTimer() {
    // A skipped tick returns before the counter moves, so the table's timing stands still
    // meanwhile.
    const TickOpening opening = open_tick(t_.leaving, view_, kBacPopupClassSelect);
    if (opening == TickOpening::Skipped)
        return;
    if (opening == TickOpening::Charged)
        reset_betChip_btn(t_.gameState == BAC_STATE_BETTING && !t_.dealRequested);
    // Counted before the handler runs, so a state entered with tick 0 sees 1 first. A handler that
    // sets the tick to 20 is next called with 21.
    ++t_.tick;
    switch (t_.gameState) {
        case BAC_STATE_SEARCH:
            state_search();
            break;
        case BAC_STATE_BETTING:
            state_betting();
            break;
        case BAC_STATE_DEALING:
            state_dealing();
            break;
        case BAC_STATE_RESULT:
            state_result();
            break;
        case BAC_STATE_HISTORY:
            state_history();
            break;
        case BAC_STATE_RESHUFFLE:
            state_reshuffle();
            break;
        default:
            break; // 1 waits for the class-select popup, 3 for the level-up panel
    }
}

// Nothing is found up to tick 10; ticks 11 to 19 each succeed with a chance of one half, and tick
// 20 always does.
void BaccaratRules::state_search() {
    const bool found = (t_.tick >= 11 && t_.tick <= 19 && std::rand() % 2 == 0) || t_.tick >= 20;
    if (!found)
        return;
    for (int seat : kBacComputerSeats) {
        t_.look.panelShown[seat] = true;
        otherInfo_init(seat, t_.nameDeck[t_.nameCursor]);
        t_.nameCursor = static_cast<std::int8_t>(t_.nameCursor >= kOtherNameCount - 1 ? 0 : t_.nameCursor + 1);
    }
    t_.look.menuEnabled = true;
    view_.setTopMenuEnabled(true);
    // Has to come before game_init, which then switches Rebet and Deal off whatever was restored.
    restore_button_states(t_.look.buttons, t_.savedEnabled);
    t_.look.searchShown = false;
    t_.gameState = BAC_STATE_BETTING;
    game_init();
    card_first_get_6();
    t_.bettingOpen = true;
    reset_betChip_btn(true);
    view_.showSelectedChipText();
    t_.look.fingerShown = t_.look.fingerHint;
    play("snd/start.ogg");
}

// Ticks 6 to 45 give the four computer seats a turn of ten ticks each. From 46 on the table waits
// for Deal, and from 101 the other players urge the user on.
void BaccaratRules::state_betting() {
    const int tick = t_.tick;
    if (tick == 1) {
        sound_next_game(view_);
        replace_leaving_players();
        if (t_.chipTextPending) {
            t_.chipTextPending = 0;
            view_.showSelectedChipText();
        }
    }
    if (tick >= 6 && tick <= 45) {
        // Tick 27 gives (27 - 6) / 10 = 2, the third seat in the order, which must bet by tick 30.
        const int k = (tick - 6) / 10;
        const int seat = t_.order[k];
        if (!t_.look.panelShown[seat])
            t_.look.panelShown[seat] = true; // a new player sits down; it bets from the next tick on
        else
            set_others_betting(k, 10 * (k + 1));
    } else if (tick >= 46) {
        if (t_.dealRequested) {
            start_dealing();
            // `tick` is a copy and still holds the old value after start_dealing, so without this
            // return the hurry-up steps below could run in a coup already being dealt.
            return;
        }
        if (tick == 100) {
            for (int seat : kBacComputerSeats) {
                t_.others[seat].hurryWait = 100;
                t_.others[seat].hurryBubble = 0;
            }
        } else if (tick >= 101) {
            run_betting_hurryup();
        }
    }
    const BacButtonLook& deal = t_.look.buttons[BAC_BTN_DEAL];
    if (t_.gameState == BAC_STATE_BETTING && deal.mode == BacButtonMode::Active && deal.enabled &&
        t_.pulseCounter < 50) {
        // At 50 the pulse goes on and the counter is parked at kBacPulseOff, outside the range
        // counted here, so this happens once per count.
        if (++t_.pulseCounter == 50) {
            t_.pulseCounter = kBacPulseOff;
            t_.look.dealPulse = true;
        }
    }
}

// Throws only the first card. Each landing throws the next one, and the tests on dealStep and
// flights keep this from starting a second chain.
void BaccaratRules::state_dealing() {
    if (t_.tick == 1) {
        clear_bubbles();
        view_.hideMessageBar();
    } else if (t_.tick == 5 && t_.dealStep == 0 && t_.cardFlightsOut == 0) {
        play("snd/card_flip.ogg");
        throw_card();
    }
}

// The tick also serves as a jump target. Since the counter moves on before the next call, setting
// it to 20 or 40 skips that case. If the dealer step returns false and the push step true at tick
// 5, the next tick is 21, the user's win follows at 40 and the coup can end at 75.
void BaccaratRules::state_result() {
    switch (t_.tick) {
        case 3:
            show_result();
            break;
        case 5:
            // Jumps only go forward, so tick 5 comes once and the coup is written to the history
            // once.
            win_history_write();
            if (dealer_win_proc())
                break;
            if (push_proc()) {
                t_.tick = 20;
            } else {
                t_.tick = 40;
                user_win_proc();
            }
            break;
        case 20:
            if (push_proc())
                break;
            t_.tick = user_win_proc() ? 40 : 70;
            break;
        case 40:
            if (!user_win_proc())
                t_.tick = 70;
            break;
        default:
            // The coup ends at 75, once every stack has arrived.
            if (t_.tick >= 75 && t_.chipFlightsOut == 0) {
                // With the board already opened by the player there is no need to show it, so the
                // history state is left out.
                if (t_.historyCollapsed) {
                    t_.gameState = BAC_STATE_HISTORY;
                    t_.tick = 0;
                } else {
                    resultAfterProc();
                }
            }
            break;
    }
}

// Shows the board by itself: out at tick 5, back at tick 25. The last test uses >= because the
// coup may end only after cb_historyMove_done has cleared historyMoving, however long the move
// takes.
void BaccaratRules::state_history() {
    if (t_.tick == 1) {
        t_.look.totalsShown = false;
        t_.look.cardsShown = 0;
        for (std::int64_t& label : t_.look.betLabel)
            label = 0;
    } else if (t_.tick == 5) {
        t_.historyMoving = true;
        view_.moveHistoryBoard(true);
    } else if (t_.tick == 25) {
        t_.historyMoving = true;
        view_.moveHistoryBoard(false);
    } else if (t_.tick >= 30 && !t_.historyMoving) {
        resultAfterProc();
    }
}

// The order of the checks matters, as each one returns. A level-up comes before the reshuffle test
// because lvlbtn_touched shuffles a new shoe anyway.
void BaccaratRules::resultAfterProc() {
    career_game_over(CareerTable::Baccarat);
    if (ex_lMyMoney < ex_nChipInfo[0]) {
        leave_table(); // to the out-of-chips screen
        return;
    }
    if (table_levelup_check()) {
        t_.tick = 0;
        t_.gameState = BAC_STATE_LEVELUP;
        view_.startLevelUp();
        gameview_disable();
        t_.bettingOpen = false;
        play("snd/levelup.ogg");
        doGradeChange();
        return;
    }
    // Tested only between coups. A coup begun at 207 takes at most six cards and ends at 213 or
    // below, far from the 312 of the whole shoe.
    if (t_.shoePos >= kBacReshuffleAt) {
        t_.tick = 0;
        t_.gameState = BAC_STATE_RESHUFFLE;
        return;
    }
    next_coup();
    if (ex_lMyMoney < current_chip(0))
        open_popup(kBacPopupClassSelect, false);
}

// game_init resets the coup but not the state or bettingOpen, so both are set here.
void BaccaratRules::next_coup() {
    t_.gameState = BAC_STATE_BETTING;
    game_init();
    card_first_get_6();
    t_.bettingOpen = true;
    reset_betChip_btn(true);
    view_.showSelectedChipText();
}

void BaccaratRules::state_reshuffle() {
    if (t_.tick == 5) {
        t_.history.clear();
        view_.startShuffleLoop();
    }
}

// Winds the shoe back ten cards per call until it reaches 0. From 213, 21 calls leave 3 and the
// 22nd gives 0 instead of -7. The state check ignores calls that arrive after the shuffle is over.
void BaccaratRules::cb_shuffle_ing() {
    if (t_.gameState != BAC_STATE_RESHUFFLE || t_.leaving)
        return;
    t_.shoePos = static_cast<std::int16_t>(std::max(0, t_.shoePos - 10));
    if (t_.shoePos > 0)
        return;
    view_.stopSounds();
    view_.stopShuffleLoop();
    t_.look.shoeCardShown = true;
    game_init();
    // The shuffle must precede card_first_get_6, which fixes the next coup's cards from this shoe.
    Shuffle_Card(t_.shoe, kBacShoeSize, true);
    card_first_get_6();
    t_.gameState = BAC_STATE_BETTING;
    t_.bettingOpen = true;
    reset_betChip_btn(true);
    if (ex_lMyMoney < current_chip(0))
        open_popup(kBacPopupClassSelect, false);
}

// Looks at all seats, not just the user's. Flying chips count in every state, bets on the table
// only in the result state.
bool BaccaratRules::settlement_owed() const {
    if (t_.chipFlightsOut > 0)
        return true;
    if (t_.gameState != BAC_STATE_RESULT)
        return false;
    for (int s = 0; s < kBacSeatCount; ++s)
        if (seat_bets(s) > 0)
            return true;
    return t_.tick < 5; // the result is not even shown yet
}

void BaccaratRules::popupbtn_touched(int button) {
    if (t_.leaving)
        return;
    // Handled first because button tags are shared: 1 means No here too, but goes through
    // answer_leave_popup.
    if (ex_cPopupType == kBacPopupLeaveTable) {
        if (answer_leave_popup(view_, button, kBacPopupYes, kBacPopupNo))
            leave_table();
        return;
    }
    if (button == kBacPopupNo) {
        view_.closePopup();
    } else if (button == kBacPopupClose) {
        if (ex_cPopupType == kBacPopupClassSelect)
            keep_chip_row(view_);
        view_.closePopup();
    } else if (button == kBacPopupOk) {
        answer_class_select_ok();
    }
}

// What OK does depends on when it comes: it starts the search on entering, returns the bets if the
// chip row changes during betting, and in other states only prepares the new row for the next
// coup.
void BaccaratRules::answer_class_select_ok() {
    view_.closePopup();
    const bool chipSetChanged = ex_cTmpChipOffset != ex_cInfo[kInfoChipRow];
    const bool inResult = t_.gameState == BAC_STATE_RESULT || t_.gameState == BAC_STATE_HISTORY;
    if (inResult && ex_cTmpGradeOffset > ex_cInfo[kInfoGrade]) {
        // The grade fell: the next coup starts at once, but never before this one is settled; otherwise the
        // coup ends as usual.
        if (!settlement_owed())
            next_coup();
    } else {
        if (t_.gameState == BAC_STATE_CLASS_SELECT || chipSetChanged) {
            view_.buildChipRack();
            infoWrite();
            if (t_.gameState == BAC_STATE_BETTING) {
                // Until the cards come the user's bets are the user's, also after Deal: they come back as on
                // leaving, the refund is saved and betting goes on with the new chips.
                const bool dealPressed = t_.dealRequested != 0;
                // Must be cleared, or state_betting would start dealing although the bets have
                // just been returned.
                t_.dealRequested = 0;
                rebetproc();
                if (dealPressed)
                    moneyInfoWrite();
                for (int z = 0; z < kZoneCount; ++z)
                    t_.look.stacks[kBacUserSeat][z] = 0;
                view_.showSelectedChipText();
            } else {
                reset_betChip_btn(false);
                // state_betting shows the chip text at the first tick of the next coup and clears
                // this flag.
                t_.chipTextPending = 1;
            }
        }
        if (t_.gameState == BAC_STATE_CLASS_SELECT) {
            view_.showSelectedChipText();
            t_.tick = 0;
            t_.gameState = BAC_STATE_SEARCH;
            ex_bNextGame = 0;
            t_.look.searchShown = true;
        }
    }
    // The remembered index belongs to the old chip row and means nothing in the new one.
    if (chipSetChanged)
        t_.lastChipIndex = kBacNoLastChip;
    take_class_choice();
}

// Sends the table back to the class choice, so that its OK leads through a new search and new
// computer players, with a fresh shoe and an empty history.
void BaccaratRules::lvlbtn_touched() {
    if (t_.gameState != BAC_STATE_LEVELUP || t_.leaving)
        return;
    t_.tick = 0;
    t_.gameState = BAC_STATE_CLASS_SELECT;
    view_.applyNewGrade();
    view_.moveChipMark();
    view_.rebuildDealer();
    open_popup(kBacPopupClassSelect, false);
    t_.shoePos = 0;
    Shuffle_Card(t_.shoe, kBacShoeSize, true);
    t_.history.clear();
    if (t_.historyOpen) {
        t_.historyMoving = true;
        view_.moveHistoryBoard(false);
    }
}

void BaccaratRules::history_touched() {
    // States below betting have no coup running, and the history state moves the board itself; a
    // second move must not start during the first.
    if (t_.leaving || ex_cPopupType != 0 || t_.gameState < BAC_STATE_BETTING || t_.gameState == BAC_STATE_HISTORY ||
        t_.historyMoving)
        return;
    t_.historyMoving = true;
    if (t_.historyOpen) {
        view_.moveHistoryBoard(false);
    } else {
        t_.historyCollapsed = false;
        view_.moveHistoryBoard(true);
    }
}

// historyOpen follows every move, while historyCollapsed records the player's choice. The
// automatic showing in the history state therefore leaves it as it was.
void BaccaratRules::cb_historyMove_done(bool collapsed) {
    t_.historyMoving = false;
    t_.historyOpen = !collapsed;
    if (collapsed && t_.gameState != BAC_STATE_HISTORY)
        t_.historyCollapsed = true;
}
