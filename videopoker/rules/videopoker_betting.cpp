/*
 * Takes the player's presses while bets are open, moves chips between the balance and the stakes,
 * and starts the deal. Each change of a bet or a bought hand puts chips back or down, then has
 * gamebtn_enable() judge the buttons again from the new level and balance. The press handlers read
 * those same button looks to decide whether a press counts, so the looks are part of the rules and
 * not just pictures. deal() ends the betting: the stakes stop being returnable and the dealing
 * flag shuts out further changes.
 */
#include "videopoker/rules/videopoker_rules.h"

#include "state/career.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

void VideoPokerRules::cb_gamebtn_touched(int tag) {
    if (m_.leaving || tag < 0 || tag >= kVpButtonCount || ex_cPopupType != 0)
        return;
    const ControlLook& button = m_.look.controls.game[tag];
    if (button.mode != Control::Live || !button.enabled)
        return; // a hidden, grey or disabled button takes no press
    switch (tag) {
        case VP_BTN_BET_PLUS:
            play("snd/plus_button.ogg");
            bet_plus();
            break;
        case VP_BTN_BET_MINUS:
            play("snd/minus_button.ogg");
            bet_minus();
            break;
        case VP_BTN_REBET:
            play("snd/command.ogg");
            rebet();
            break;
        case VP_BTN_DEAL:
            play("snd/command.ogg");
            deal();
            break;
        case VP_BTN_CHANGE:
            play("snd/command.ogg");
            draw();
            break;
        case VP_BTN_OK:
            play("snd/command.ogg");
            ok_clickProc();
            break;
        default:
            break;
    }
}

void VideoPokerRules::bet_plus() {
    if (m_.gameState != VP_STATE_BETTING || m_.dealing || m_.betLevel >= kVpMaxBetLevel)
        return;
    const std::int64_t unit = bet_unit();
    const std::int64_t sum = bet_sum();
    // The chips already staked count as available, since restake() returns them first. With a unit
    // of 10, level 2 and two active hands, 40 is staked and level 3 wants 60, so a balance of 20
    // is enough.
    const std::int64_t wanted = unit * (m_.betLevel + 1) * active_hands();
    if (money_add(ex_lMyMoney, sum) >= wanted && wanted <= ex_nMaxBet && ex_lMyMoney >= unit) {
        ++m_.betLevel;
        restake();
    } else if (sum == ex_nMaxBet || (ex_lMyMoney >= unit && m_.betLevel > 1)) {
        view_.showMessageBar(kVpMessageMaxBet);
    } else {
        view_.showMessageBar(kVpMessageNoMoney);
    }
}

// Level 0 is allowed and leaves the extra hands bought, with nothing staked on them.
void VideoPokerRules::bet_minus() {
    if (m_.gameState != VP_STATE_BETTING || m_.dealing || m_.betLevel < 1)
        return;
    --m_.betLevel;
    restake();
}

void VideoPokerRules::restake() {
    // Every bet goes back, then each active hand stakes the new level.
    stake_back(bet_sum());
    // The old stakes must be back before the bets are overwritten, because bet_sum() gives the new
    // total from here on.
    const std::int64_t stake = hand_stake();
    m_.bet[0] = stake;
    for (int r = 0; r < kVpExtraHands; ++r)
        m_.bet[r + 1] = m_.extra[r] ? stake : 0;
    stake_down(bet_sum());
    gamebtn_enable();
    refresh_money_look();
}

// Takes all the stakes back and clears the bets; it does not repeat an earlier bet. The chips go
// back first, while bet_sum() still tells how many there are.
void VideoPokerRules::rebet() {
    if (m_.gameState != VP_STATE_BETTING || m_.dealing)
        return;
    stake_back(bet_sum());
    clear_bets();
    gamebtn_enable();
    refresh_money_look();
}

// Tells whether one more hand at the current level fits both the table limit and the player's
// chips, counting those already staked. With 40 down and 20 a hand, the limit must be at least 60
// and the balance at least 20.
bool VideoPokerRules::may_buy() const {
    const std::int64_t sum = bet_sum();
    const std::int64_t stake = hand_stake();
    return sum + stake <= ex_nMaxBet && sum + stake <= money_add(ex_lMyMoney, sum);
}

void VideoPokerRules::cb_moredealbtn_touched(int tag) {
    if (m_.leaving || tag < 0 || tag >= kVpExtraHands || ex_cPopupType != 0 || m_.gameState != VP_STATE_BETTING ||
        m_.dealing)
        return;
    const ControlLook& button = m_.look.controls.buy[tag];
    if (button.mode != Control::Live || !button.enabled || m_.extra[tag])
        return;
    const std::int64_t cost = hand_stake();
    if (bet_sum() + cost > ex_nMaxBet) {
        view_.showMessageBar(kVpMessageMaxBet);
    } else if (ex_lMyMoney < cost) {
        view_.showMessageBar(kVpMessageNoMoney);
    } else {
        moredeal_enable(tag, true);
    }
}

// Touching a bought hand gives it back. Hands count from 1 here, while the buy buttons and
// m_.extra count from 0.
void VideoPokerRules::bought_hand_touched(int hand) {
    if (m_.leaving || hand < 1 || hand > kVpExtraHands || ex_cPopupType != 0 || m_.gameState != VP_STATE_BETTING ||
        m_.dealing || !m_.look.controls.touches || !m_.extra[hand - 1])
        return;
    moredeal_enable(hand - 1, false);
}

// Buys or returns one extra hand. A call that changes nothing leaves at once, so a hand cannot be
// staked or refunded twice.
void VideoPokerRules::moredeal_enable(int extra, bool on) {
    if (extra < 0 || extra >= kVpExtraHands || m_.extra[extra] == on)
        return;
    const int hand = extra + 1;
    m_.extra[extra] = on;
    m_.look.bought[extra] = on;
    if (on) {
        m_.bet[hand] = hand_stake();
        stake_down(m_.bet[hand]);
    } else {
        // The refund reads the bet, so it comes before the bet is zeroed.
        stake_back(m_.bet[hand]);
        m_.bet[hand] = 0;
    }
    for (std::int8_t& place : m_.look.card[hand])
        place = on ? kCardPlaceBack : kCardPlaceEmpty;
    play("snd/video_plus.ogg");
    gamebtn_enable();
    refresh_money_look();
}

// Call this after anything that changes the level, the bought hands or the balance while bets are
// open. In other states, and during the deal, it does nothing.
void VideoPokerRules::gamebtn_enable() {
    if (m_.gameState != VP_STATE_BETTING || m_.dealing)
        return;
    const int level = m_.betLevel;
    set_game(VP_BTN_BET_PLUS, level < kVpMaxBetLevel ? Control::Live : Control::Grey, level < kVpMaxBetLevel);
    set_game(VP_BTN_BET_MINUS, level >= 1 ? Control::Live : Control::Grey, level >= 1);
    bool anyExtra = false;
    for (bool on : m_.extra)
        anyExtra = anyExtra || on;
    // Bought hands can remain at level 0, so they alone also keep this button live.
    const bool rebetLive = level >= 1 || anyExtra;
    set_game(VP_BTN_REBET, rebetLive ? Control::Live : Control::Grey, rebetLive);
    set_game(VP_BTN_DEAL, level >= 1 ? Control::Live : Control::Grey, level >= 1);
    set_game(VP_BTN_CHANGE, Control::Hidden, false);
    set_game(VP_BTN_OK, Control::Hidden, false);
    const bool buy = may_buy();
    for (int r = 0; r < kVpExtraHands; ++r) {
        const Control mode = m_.extra[r] ? Control::Hidden : buy ? Control::Live : Control::Grey;
        set_control(m_.look.controls.buy[r], m_.saved.buy[r].enabled, mode, mode == Control::Live);
    }
    set_hold_buttons(Control::Grey, false);
    set_touches(true);
    // The Deal pulse waits for 5 s of a live Deal from now.
    m_.look.dealPulse = false;
    // Parked at 100, the counter fails the "below 50" test in state_betting(), so without a bet no
    // pulse comes.
    m_.idle = level >= 1 ? 0 : kVpIdleParked;
}

void VideoPokerRules::deal() {
    if (m_.gameState != VP_STATE_BETTING || m_.dealing || m_.betLevel < 1)
        return;
    gamebtn_all_disable();
    set_touches(false);
    // The stakes stop being held before the balance is written, so the saved figure no longer
    // counts them as the player's.
    stakes_dealt();
    moneyInfoWrite(); // the balance after the stakes
    career_stake(CareerTable::VideoPoker, bet_sum());
    m_.look.marqueeRunning = false;
    m_.look.payTableShown = true;
    m_.idle = kVpIdleParked;
    // An in-play hand is marked 100, which is above every pay code, so tests for a win that may
    // run before settlement must exclude it. Hands not bought get 0, the same as no win.
    m_.result[0] = kVpHandInPlay;
    for (int r = 0; r < kVpExtraHands; ++r)
        m_.result[r + 1] = m_.extra[r] ? kVpHandInPlay : 0;
    // The stakes belong to the game now; the state moves on when the fifth card is up.
    m_.dealing = true;
    m_.dealPos = 0;
    turn(CardTurn::Deal, 0, 0, kCardPlaceBack, m_.deck[0][0]);
}
