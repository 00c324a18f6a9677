/*
 * Runs the machine's game cycle from a timer and from the answers to popups. Each timer call
 * advances a tick counter, and the current state acts when the counter reaches set values:
 * betting, holding, then a result that shows ranks, pays, offers Ok and finally runs the
 * end-of-game checks. Those checks leave the table, promote the player, ask for a new chip class
 * or start the next game. While classPopupWaiting is set the cycle stands still until
 * class_popup_answered() picks it up. All ways into a new game end in game_init(), which resets
 * the counters and stakes the standing bets again.
 */
#include "videopoker/rules/videopoker_rules.h"

#include "cards/shuffle.h"
#include "host/host_calls.h"
#include "state/career.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"
#include "table/table_popups.h"
#include "table/table_tick.h"
#include "videopoker/rules/pay_table.h"

void VideoPokerRules::cb_VideoPokerTimer() {
    const TickOpening opening = open_tick(m_.leaving, view_, kVpPopupClassSelect);
    if (opening == TickOpening::Skipped)
        return;
    if (opening == TickOpening::Charged)
        gamebtn_enable();
    if (m_.classPopupWaiting) {
        // The class popup the machine waited on closed without an answer (another popup replaced it): the
        // machine goes on with the row it had.
        class_popup_answered();
        // The counter is not advanced in this call, so a new game's first tick is 1, the one
        // state_betting() plays its sound on.
        return;
    }
    ++m_.tick;
    ++m_.lightCounter;
    bool won = false;
    for (std::int8_t result : m_.result)
        won = won || (result >= 1 && result != kVpHandInPlay);
    // The two lights swap every two ticks: counter 4 and 5 light the first, 6 and 7 the second. On
    // a winning result the first stays dark and the second blinks alone.
    const bool second = m_.lightCounter % 4 > 1;
    m_.look.light[1] = second;
    m_.look.light[0] = !second && !(m_.gameState == VP_STATE_RESULT && won);
    switch (m_.gameState) {
        case VP_STATE_BETTING:
            state_betting();
            break;
        case VP_STATE_HOLDING:
            state_holding();
            break;
        case VP_STATE_RESULT:
            state_result();
            break;
        default:
            break; // 1 waits for the class-select popup, 3 for the level-up panel, 13 for the cards
    }
}

void VideoPokerRules::state_betting() {
    if (m_.tick == 1)
        sound_next_game(view_);
    if (m_.dealing)
        return;
    const ControlLook& deal = m_.look.controls.game[VP_BTN_DEAL];
    // The counter steps only while Deal is live. Going from 49 to 50 starts the pulse, and parking
    // it at once keeps this from firing again until gamebtn_enable() restarts the count.
    if (deal.mode == Control::Live && deal.enabled && m_.idle < kVpPulseTicks && ++m_.idle == kVpPulseTicks) {
        m_.look.dealPulse = true;
        m_.idle = kVpIdleParked;
    }
}

// Acts on tick 2 alone, bringing back the touches that deal() took away and swapping Deal for
// Change.
void VideoPokerRules::state_holding() {
    if (m_.tick != 2)
        return;
    set_touches(true);
    set_game(VP_BTN_DEAL, Control::Hidden, false);
    set_game(VP_BTN_CHANGE, Control::Live, true);
    set_hold_buttons(Control::Live, true);
    show_hint();
}

void VideoPokerRules::state_result() {
    const int tick = m_.tick;
    bool won = false;
    for (std::int8_t result : m_.result)
        won = won || result >= 1;
    if (tick == kVpRankShowTick) {
        if (!won)
            play("snd/no_pair.ogg");
        for (int h = 0; h < kVpHands; ++h)
            if (m_.result[h] >= 1)
                m_.look.rankShown[h] = true;
    }
    // The first blink tick is 6, so the blinking runs to tick 26: shown on 6 to 9, hidden on 10 to
    // 14, shown on 15 to 19, hidden on 20 to 24 and shown again on 25 and 26.
    if (tick > kVpRankShowTick && won && (m_.firstBlinkTick < 0 || tick <= m_.firstBlinkTick + kVpBlinkTicks)) {
        // Visible in the second half of every second; the blink ends shown, 20 ticks after it first showed.
        const bool visible = tick % 10 > 4;
        if (visible && m_.firstBlinkTick < 0)
            m_.firstBlinkTick = static_cast<std::int16_t>(tick);
        m_.blinkPhase = static_cast<std::int8_t>(tick % 10 / 5 + (visible ? 2 : 0));
        for (int h = 0; h < kVpHands; ++h)
            if (m_.result[h] >= 1)
                m_.look.rankShown[h] = visible;
    }
    if (tick == kVpPayoutTick) {
        payout();
    } else if (tick == kVpOkTick) {
        set_game(VP_BTN_CHANGE, Control::Hidden, false);
        // The test is "at least", not "equal", because a card may still be turning when the tick
        // comes; the checks then wait for it. Each outcome of end_of_game() resets the tick, sets
        // the waiting flag or leaves, so they do not run twice for one game.
        set_game(VP_BTN_OK, Control::Live, true);
    } else if (tick >= kVpEndChecksTick && m_.turnsOut == 0) {
        end_of_game();
    }
}

// Credits every hand's win in one sum, once per game: the paid flag stops a second call, and each
// win is zeroed as it is added.
void VideoPokerRules::payout() {
    if (m_.paid)
        return;
    m_.paid = true;
    if (m_.result[0] >= 0 && m_.result[0] < kPayCodeCount)
        career_count(CareerTable::VideoPoker, m_.result[0]); // the main hand's class
    std::int64_t total = 0;
    for (std::int64_t& win : m_.win) {
        if (win > 0)
            total += win;
        win = 0;
    }
    m_.payoutTotal = total;
    ex_lTmpMyMoney = ex_lMyMoney;
    change_money(total);
    m_.look.totalBet = 0;
    // A losing game needs no write here, because deal() already saved the balance without the
    // stakes.
    if (total > 0) {
        moneyInfoWrite();
        career_pay(CareerTable::VideoPoker, total);
        view_.showWin(total, total / 10);
    }
}

// The order of the checks matters. A player who cannot afford the selected chip leaves before any
// promotion is looked at, and a promotion comes before the class popup, since lvlbtn_touched()
// opens that popup itself. The game is counted first, whichever way it ends.
void VideoPokerRules::end_of_game() {
    career_game_over(CareerTable::VideoPoker);
    if (ex_lMyMoney < ex_nChipInfo[view_.selectedChip()]) {
        leave_table(); // to the out-of-chips screen
        return;
    }
    if (table_levelup_check()) {
        m_.tick = 0;
        m_.gameState = VP_STATE_LEVELUP;
        view_.startLevelUp();
        gameview_disable();
        doGradeChange();
        return;
    }
    if (ex_lMyMoney < current_chip(2)) {
        gameview_disable();
        m_.classPopupWaiting = true;
        open_popup(kVpPopupClassSelect, true);
        return;
    }
    start_next_game();
}

// A chip row changed during the game makes the old bets void. They are cleared without a refund,
// as those stakes were spent at Deal, and before game_init() would stake them again.
void VideoPokerRules::start_next_game() {
    if (m_.betReset) {
        m_.betReset = false;
        clear_bets();
    }
    game_init();
}

// Goes on after the class popup, whether it was answered or replaced. In the class-select state,
// at the opening or after a promotion, betting simply starts; after a finished game the balance is
// checked again first, because the selected chip may have changed.
void VideoPokerRules::class_popup_answered() {
    m_.classPopupWaiting = false;
    if (m_.gameState == VP_STATE_CLASS_SELECT) {
        game_init();
        play("snd/start.ogg");
        ex_bNextGame = 0;
        return;
    }
    // The end-of-game checks opened it: whatever the balance is now, the next game comes (or the way out).
    if (ex_lMyMoney < ex_nChipInfo[view_.selectedChip()]) {
        leave_table();
        return;
    }
    start_next_game();
}

void VideoPokerRules::popupbtn_touched(int button) {
    if (m_.leaving)
        return;
    if (ex_cPopupType == kVpPopupLeaveTable) {
        if (answer_leave_popup(view_, button, kVpPopupYes, kVpPopupNo))
            leave_table();
        return;
    }
    if (button == kVpPopupClose || button == kVpPopupOk)
        m_.classPopupShown = false; // answered
    // Closing counts as an answer that keeps the row, so a waiting machine must go on from here
    // too.
    if (button == kVpPopupClose) {
        keep_chip_row(view_);
        view_.closePopup();
        if (m_.classPopupWaiting)
            class_popup_answered();
        return;
    }
    if (button != kVpPopupOk)
        return;
    const bool classSelect = ex_cPopupType == kVpPopupClassSelect;
    view_.closePopup();
    if (!classSelect)
        return;
    // Ok without a new row leaves the bets alone. With one, the stakes are refunded only while
    // bets are open; once dealt they are settled at the old unit.
    const bool changed = ex_cTmpChipOffset != ex_cInfo[kInfoChipRow];
    if (m_.gameState == VP_STATE_CLASS_SELECT || changed) {
        view_.buildChipRack();
        infoWrite();
    }
    take_class_choice();
    view_.showSelectedChipText();
    if (m_.classPopupWaiting) {
        class_popup_answered();
    } else if (changed && m_.gameState == VP_STATE_BETTING && !m_.dealing) {
        // A new bet unit: the stakes of the old one come back.
        stake_back(bet_sum());
        clear_bets();
        gamebtn_enable();
        refresh_money_look();
    } else if (changed) {
        // A game is under way: its stakes and any payout owed stay as they are; the next game starts clear.
        m_.betReset = true;
    }
}

// Moves from the promotion to the class popup. Setting the class-select state first makes
// class_popup_answered() go straight to a new game.
void VideoPokerRules::lvlbtn_touched() {
    if (m_.leaving || m_.gameState != VP_STATE_LEVELUP)
        return;
    m_.tick = 0;
    clear_bets();
    m_.gameState = VP_STATE_CLASS_SELECT;
    view_.applyNewGrade();
    view_.moveChipMark();
    m_.classPopupWaiting = true;
    open_popup(kVpPopupClassSelect, false);
}

// Prepares a new game but keeps the bet level and bought hands, so the last bets stand again if
// the player can cover them.
void VideoPokerRules::game_init() {
    m_.gameState = VP_STATE_BETTING;
    m_.tick = 0;
    m_.payoutTotal = 0;
    m_.paid = false;
    m_.firstBlinkTick = -1;
    m_.blinkPhase = 0;
    m_.idle = kVpIdleParked;
    m_.dealing = false;
    m_.turnsOut = 0;
    for (int h = 0; h < kVpHands; ++h) {
        m_.win[h] = 0;
        m_.result[h] = 0;
    }
    for (bool& held : m_.hold)
        held = false;

    // Every hand gets a deck of its own, so the same card can turn up in two hands.
    Shuffle_Card(m_.deck[0], kVpDeckSize, true);
    for (int r = 1; r < kVpHands; ++r)
        Shuffle_Card(m_.deck[r], kVpDeckSize, false);

    gameinit_betting_reset();

    VideoPokerLook& look = m_.look;
    for (int i = 0; i < kVpCards; ++i) {
        look.held[i] = false;
        look.card[0][i] = kCardPlaceBack;
        for (int r = 0; r < kVpExtraHands; ++r)
            look.card[r + 1][i] = m_.extra[r] ? kCardPlaceBack : kCardPlaceEmpty;
    }
    for (int r = 0; r < kVpExtraHands; ++r)
        look.bought[r] = m_.extra[r];
    hide_ranks();
    look.marqueeRunning = true;
    look.payTableShown = false;
    if (!look.menuEnabled) {
        look.menuEnabled = true;
        view_.setTopMenuEnabled(true);
    }
    refresh_money_look();
    view_.showSelectedChipText();
    // This comes last because it needs the betting state, a cleared dealing flag and the stakes
    // already taken from the balance; it also restarts the Deal pulse count parked above.
    gamebtn_enable();
}

// Stakes the standing bets for the new game, or drops them all. With 60 to stake, a balance of 60
// covers them and goes to 0, while 59 clears every bet and leaves the balance alone.
void VideoPokerRules::gameinit_betting_reset() {
    const std::int64_t sum = bet_sum();
    if (ex_lMyMoney < sum)
        clear_bets(); // all the stakes, or none
    else
        stake_down(sum);
}
