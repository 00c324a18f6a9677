/*
 * Drives the table as a state machine on a timer: cb_BlackjackTimer raises the tick and calls the
 * handler of the current state, and the handlers act at set tick values. A game runs from betting
 * through dealing, insurance, peek and play to settlement, then end_of_game chooses between
 * leaving, a level-up, the next game and a reshuffle. Popup and level-up buttons arrive outside
 * the timer and change the same state and tick. Resetting the tick to 0 is how a step makes the
 * next one wait its full time.
 */
#include "blackjack/rules/blackjack_rules.h"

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

void BlackjackRules::enter_table() {
    t_.gameState = BJ_STATE_CLASS_SELECT;
    t_.pulseCounter = kPulseOff;
    ex_bNextGame = 0;
    t_.shoePos = 0;
    Shuffle_Card(t_.shoe, kShoeSize, true);
    t_.rebetAmount = 0;
    std::srand(static_cast<unsigned>(game_time()));
    deal_name_deck(t_.nameDeck);
    t_.nameCursor = 0;
    gameview_disable();
    view_.refreshBalance();
    open_popup(kPopupTypeClassSelect, false);
}

// Betting still counts as such after Deal was pressed but before start_dealing, so that stake is
// refunded too. The bet is zeroed with the refund, and the leaving flag keeps the career entry
// from being made twice.
void BlackjackRules::pre_replaceScene() {
    if (t_.leaving)
        return; // the table is left once
    // A stake not yet dealt goes back to the balance; after the deal the stakes stay lost.
    if (t_.gameState == BJ_STATE_BETTING) {
        stake_back(t_.bet[kUserSeat][0]);
        t_.bet[kUserSeat][0] = 0;
        moneyInfoWrite();
    }
    career_game_over(CareerTable::Blackjack); // a game left after the deal is lost
    t_.leaving = true;
}

// The flag must be tested before pre_replaceScene sets it; that way the view is told to leave
// once.
void BlackjackRules::leave_table() {
    if (t_.leaving)
        return;
    pre_replaceScene();
    t_.look.dealPulse = false;
    view_.leaveTable();
}

void BlackjackRules::cb_BlackjackTimer() {
    const TickOpening opening = open_tick(t_.leaving, view_, kPopupTypeClassSelect);
    // A skipped tick does not advance the counter, so the current state simply stands still.
    if (opening == TickOpening::Skipped)
        return;
    // The chip rack opens again just while chips may still be placed; once Deal is pressed it
    // stays shut.
    if (opening == TickOpening::Charged)
        reset_betChip_btn(t_.gameState == BJ_STATE_BETTING && !t_.dealRequested);
    // Raised before the handlers run: a state that sets the tick to 0 is next seen at 1, and one
    // that sets it to 25 does not meet its case 25 again.
    ++t_.tick;
    if (t_.gameState >= BJ_STATE_DEALING && t_.gameState <= BJ_STATE_SETTLEMENT) {
        t_.blackjackSignCounter =
            static_cast<std::int16_t>(t_.blackjackSignCounter >= 30000 ? 0 : t_.blackjackSignCounter + 1);
        // Three ticks on one picture, three on the other: counts 0 to 2 show the first, 3 to 5 the
        // second.
        t_.look.blackjackSignFirst = t_.blackjackSignCounter % 6 < 3;
    }
    switch (t_.gameState) {
        case BJ_STATE_SEARCH:
            state_search();
            break;
        case BJ_STATE_BETTING:
            state_betting();
            break;
        case BJ_STATE_DEALING:
            state_dealing();
            break;
        case BJ_STATE_INSURANCE:
            state_insurance();
            break;
        case BJ_STATE_PEEK:
            state_peek();
            break;
        case BJ_STATE_PLAY:
            state_play();
            break;
        case BJ_STATE_SETTLEMENT:
            state_settlement();
            break;
        case BJ_STATE_RESHUFFLE:
            state_reshuffle();
            break;
        default:
            break; // 1 waits for the class-select popup, 3 for the level-up panel
    }
}

void BlackjackRules::state_search() {
    // From tick 11 to 19 the search ends with an even chance per tick, and at 20 it ends for
    // certain.
    const bool found = (t_.tick >= 11 && t_.tick <= 19 && std::rand() % 2 == 0) || t_.tick >= 20;
    if (!found)
        return;
    for (int seat : kComputerSeats) {
        otherInfo_init(seat, t_.nameDeck[t_.nameCursor]);
        // The cursor wraps to the start of the name deck after its last name.
        t_.nameCursor = static_cast<std::int8_t>(t_.nameCursor >= kOtherNameCount - 1 ? 0 : t_.nameCursor + 1);
        t_.look.panelShown[seat] = true;
    }
    t_.look.menuEnabled = true;
    view_.setTopMenuEnabled(true);
    restore_button_states(t_.look.buttons, t_.savedEnabled);
    t_.look.searchShown = false;
    t_.gameState = BJ_STATE_BETTING;
    game_init();
    card_first_get_12();
    t_.look.fingerShown = t_.look.fingerHint;
    play("snd/start.ogg");
}

void BlackjackRules::state_betting() {
    const int tick = t_.tick;
    if (tick == 1) {
        sound_next_game(view_);
        replace_leaving_players();
        t_.look.circleGuide = true;
        // Must run before the pending flag is cleared below, since it reads that flag to drop a
        // rebet made with the old chips.
        automatic_rebet();
        if (t_.chipSetChangePending) {
            t_.chipSetChangePending = 0;
            view_.showSelectedChipText();
        }
        if (!t_.rackEnabled)
            reset_betChip_btn(true); // betting is open
    }
    if (tick >= 11 && tick <= 30) {
        // Each computer player has five ticks: ticks 11 to 15 are turn 0 and 26 to 30 turn 3. The
        // second argument is true on the last tick of a turn, 15, 20, 25 or 30.
        const int turn = (tick - 11) / 5;
        other_betting_turn(t_.order[turn], tick == 15 + 5 * turn);
    } else if (tick >= 31) {
        // Deal was pressed while the other seats were still betting; their turns are over by now.
        if (t_.dealRequested) {
            start_dealing();
            return;
        }
        if (tick == 100) {
            for (int seat : kComputerSeats) {
                t_.others[seat].hurryWait = 100;
                t_.others[seat].hurryBubble = 0;
            }
        } else if (tick >= 101) {
            run_hurryup(t_.others, t_.look.bubble, kHurryBetting);
        }
    }
    const ButtonLook& deal = t_.look.buttons[BTN_DEAL];
    if (t_.gameState == BJ_STATE_BETTING && deal.mode == ButtonMode::Active && deal.enabled && t_.pulseCounter < 50) {
        // After 50 counted ticks the pulse starts, and kPulseOff, being above 50, stops the count
        // from running again.
        if (++t_.pulseCounter == 50) {
            t_.pulseCounter = kPulseOff;
            t_.look.dealPulse = true;
        }
    }
}

void BlackjackRules::state_dealing() {
    if (t_.tick == 1) {
        clear_bubbles();
        view_.hideMessageBar();
    } else if (t_.tick == 5) {
        card_throw_animation();
    }
}

// The user is asked at tick 2, the others at 5, 10, 15 and 20, which give order[0] to order[3].
// From 25 on it waits for the last decision, however long the user takes.
void BlackjackRules::state_insurance() {
    const int tick = t_.tick;
    if (tick == 2) {
        user_insurance_decision();
    } else if (tick >= 5 && tick <= 20 && tick % 5 == 0) {
        other_insurance_decision(t_.order[tick / 5 - 1]);
    } else if (tick >= 25 && std::all_of(std::begin(t_.insuranceDecided), std::end(t_.insuranceDecided),
                                         [](std::int8_t decided) { return decided != 0; })) {
        t_.gameState = BJ_STATE_PEEK;
        t_.tick = 0;
    }
}

void BlackjackRules::state_peek() {
    if (t_.tick == 5) {
        // No mark means the wait is not over yet. Once it is set, play begins ten ticks later: a
        // mark of 20 opens it at 30.
        view_.peekHoleCard();
    } else if (t_.insuranceWaitMark != kNoInsuranceWait && t_.tick >= t_.insuranceWaitMark + 10) {
        t_.gameState = BJ_STATE_PLAY;
        t_.tick = 0;
        t_.look.turnPointerSeat = 0;
    }
}

// The order of the checks matters. Flights block everything, then a blackjack is paid, then a
// shown marker is carried out, and a seat makes a new decision only when none of these applied.
// Most steps test for an exact tick, so whatever precedes them has to reset the tick or they are
// missed.
void BlackjackRules::state_play() {
    const int s = t_.curSeat;
    const int tick = t_.tick;
    // A card on its way or a busted stake on its way to the dealer: the step it ends has not come yet.
    if (t_.cardFlightsOut > 0 || t_.bustChipsOut) {
        // The user is still hurried while a card or busted chips are moving.
        if (s == kUserSeat)
            run_hurryup(t_.others, t_.look.bubble, kHurryUserTurn);
        return;
    }
    if (s < kSeatCount && t_.blackjack[s]) {
        if (tick == 5)
            pay_blackjack(); // the next seat follows when the chips reach the seat
        return;
    }
    // For a player's seat the turn passes on. For the dealer the marker just stays, and nothing
    // further happens here.
    if (marker_shown(Marker::Stand) && tick == 10) {
        if (s < kSeatCount)
            cardplay_next();
        return;
    }
    if (((marker_shown(Marker::Hit) || t_.dealerDraw) && tick == 10) || (marker_shown(Marker::Double) && tick >= 5)) {
        card_throw_animation();
        return;
    }
    if (marker_shown(Marker::Bust) && tick == 5) {
        bust_proc();
        return;
    }
    if (marker_shown(Marker::Split) && tick == 5) {
        // On hand 0 the sprite follows from the seat, 2 + 6 = 8 for the user; on a later hand it
        // is the one before cardSpriteIndex.
        card_split(t_.curHand == 0 ? s + 6 : t_.cardSpriteIndex - 1);
        return;
    }
    if (s == kUserSeat) {
        user_turn_tick();
    } else if (s == kDealerSeat) {
        if (tick == 5)
            dealer_step();
    } else if (tick == 5) {
        other_turn_step();
    }
}

// Carries out one postponed result at tick 5, a card before a bust before a stand, and clears its
// flag first so that it happens once.
void BlackjackRules::user_turn_tick() {
    if (t_.tick == 5) {
        if (t_.userDealCard) {
            t_.userDealCard = 0;
            card_throw_animation();
        } else if (t_.userBust) {
            t_.userBust = 0;
            // Restarts the wait, so state_play finds the Bust marker and calls bust_proc five
            // ticks later.
            t_.tick = 0;
            show_marker(Marker::Bust, kUserSeat, t_.curHand);
            play("snd/bust.ogg");
        } else if (t_.userStand) {
            t_.userStand = 0;
            cardplay_next();
        }
    }
    run_hurryup(t_.others, t_.look.bubble, kHurryUserTurn);
}

// Lost stakes, pushes and wins follow at ticks 5, 25 and 45, and a stage with nothing to move is
// skipped by setting the tick ahead. With no losses but a push, the push is done at once, the tick
// becomes 25 and the wins follow 20 ticks later. With neither, the wins are paid at once.
void BlackjackRules::state_settlement() {
    switch (t_.tick) {
        case 5:
            if (dealer_win_proc())
                break;
            if (push_proc()) {
                t_.tick = 25; // the wins come at 45
            } else {
                t_.tick = 45;
                user_win_proc();
            }
            break;
        case 25:
            if (push_proc())
                break;
            // With no wins either, 75 leaves just five ticks until the game ends.
            t_.tick = user_win_proc() ? 45 : 75;
            break;
        case 45:
            if (!user_win_proc())
                t_.tick = 75;
            break;
        default:
            // The game ends at 80, once every stack has arrived.
            if (t_.tick >= 80 && t_.chipFlightsOut == 0)
                end_of_game();
            break;
    }
}

// Being out of chips is tested before a level-up, and a level-up before the shoe, so a game ends
// in one way only.
void BlackjackRules::end_of_game() {
    career_game_over(CareerTable::Blackjack);
    if (ex_lMyMoney < ex_nChipInfo[0]) {
        leave_table(); // to the out-of-chips screen
        return;
    }
    if (table_levelup_check()) {
        t_.tick = 0;
        t_.gameState = BJ_STATE_LEVELUP;
        view_.startLevelUp();
        gameview_disable();
        doGradeChange();
        return;
    }
    // At 208 cards dealt or more, at most 104 of the 312 are left and the shoe is shuffled before
    // the next game.
    if (t_.shoePos < kReshuffleAt) {
        t_.gameState = BJ_STATE_BETTING;
        game_init();
        card_first_get_12();
        // The balance still covers the smallest chip of the game but not of the chosen row, so the
        // user has to pick another.
        if (ex_lMyMoney < current_chip(0))
            open_popup(kPopupTypeClassSelect, false);
    } else {
        start_reshuffle();
    }
}

void BlackjackRules::start_reshuffle() {
    t_.tick = 0;
    t_.gameState = BJ_STATE_RESHUFFLE;
    game_init();
    // Stays shut until cb_shuffle_ing has finished and betting opens.
    t_.look.circleEnabled = false;
    view_.hideAllCards();
}

void BlackjackRules::state_reshuffle() {
    if (t_.tick == 5) {
        t_.look.shoeCardShown = false;
        view_.startShuffleLoop();
    }
}

// Counts the shoe position down by 10 per call, so from 208 it takes 21 calls, the last one held
// at 0. Then the cards are shuffled before the first twelve are taken from them. A call outside
// the reshuffle state is ignored.
void BlackjackRules::cb_shuffle_ing() {
    if (t_.gameState != BJ_STATE_RESHUFFLE)
        return;
    t_.shoePos = static_cast<std::int16_t>(std::max(0, t_.shoePos - 10));
    if (t_.shoePos > 0)
        return;
    view_.stopSounds();
    view_.stopShuffleLoop();
    t_.look.shoeCardShown = true;
    Shuffle_Card(t_.shoe, kShoeSize, true);
    card_first_get_12();
    t_.gameState = BJ_STATE_BETTING;
    t_.tick = 0;
    t_.look.circleEnabled = true;
    if (ex_lMyMoney < current_chip(0))
        open_popup(kPopupTypeClassSelect, false);
}

// The insurance and leave popups take their own answers and return; any other type is treated as
// the class select, where Close keeps the old chip row and OK applies the choice.
void BlackjackRules::popupbtn_touched(int button) {
    switch (ex_cPopupType) {
        case kPopupTypeInsurance:
            if (button == kPopupYes || button == kPopupNo)
                user_insurance_answer(button == kPopupYes);
            return;
        case kPopupTypeLeaveTable:
            if (answer_leave_popup(view_, button, kPopupYes, kPopupNo))
                leave_table();
            return;
        default:
            break;
    }
    if (button == kPopupClose) {
        keep_chip_row(view_);
        view_.closePopup();
    } else if (button == kPopupOk) {
        answer_class_select_ok();
    }
}

void BlackjackRules::answer_class_select_ok() {
    view_.closePopup();
    // Kept in a local because the last step needs it again after the choice may have been written.
    const bool chipSetChanged = ex_cTmpChipOffset != ex_cInfo[kInfoChipRow];
    // Until the cards are dealt the user's stake is the user's, also after Deal was pressed: a chip-row change
    // takes it back as leaving the table does, and the refund is saved.
    const bool betting = t_.gameState == BJ_STATE_BETTING;
    if (t_.gameState == BJ_STATE_SETTLEMENT && current_grade() < ex_cTmpGradeOffset) {
        game_init();
    } else {
        if (t_.gameState == BJ_STATE_CLASS_SELECT || chipSetChanged) {
            view_.buildChipRack();
            infoWrite();
            if (betting) {
                const bool dealPressed = t_.dealRequested != 0;
                rebetproc();
                if (dealPressed) {
                    // Left set, it would make state_betting deal at tick 31 with no stake. The
                    // balance is written because deal_pressed had already saved it without this
                    // stake.
                    t_.dealRequested = 0; // betting goes on with the new chips
                    moneyInfoWrite();
                }
                view_.showSelectedChipText();
            } else {
                reset_betChip_btn(false);
                // Cards are out or no game has begun, so the change waits for tick 1 of the next
                // betting, where the rebet is dropped as well.
                t_.chipSetChangePending = 1;
            }
        }
        if (t_.gameState == BJ_STATE_CLASS_SELECT) {
            view_.showSelectedChipText();
            // The first OK at the table, or the one after a level-up, starts the search for
            // players from its beginning.
            t_.tick = 0;
            t_.gameState = BJ_STATE_SEARCH;
            ex_bNextGame = 0;
            t_.look.searchShown = true;
        }
    }
    if (chipSetChanged)
        t_.lastChipIndex = kNoLastChip;
    take_class_choice();
}

void BlackjackRules::lvlbtn_touched() {
    if (t_.gameState != BJ_STATE_LEVELUP)
        return;
    t_.tick = 0;
    // A stake remembered from the old grade must not be put down again at the new one.
    t_.rebetAmount = 0;
    t_.gameState = BJ_STATE_CLASS_SELECT;
    view_.applyNewGrade();
    view_.moveChipMark();
    open_popup(kPopupTypeClassSelect, false);
    t_.shoePos = 0;
    Shuffle_Card(t_.shoe, kShoeSize, true);
    view_.rebuildDealer();
}
