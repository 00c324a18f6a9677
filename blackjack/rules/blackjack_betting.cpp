/*
 * Handles the user's stake from the first chip to the start of the deal. A stake is booked at once
 * in the table state, then its chips fly, and betting controls stay shut until
 * cb_chipmove_user_zone reports the landing and user_stake_landed opens them again. Until
 * start_dealing runs the stake can still be taken back. The amount dealt is remembered, and
 * automatic_rebet puts it down again in the next game.
 */
#include "blackjack/rules/blackjack_rules.h"

#include "state/career.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

void BlackjackRules::user_bet_touched() {
    if (ex_cPopupType != 0 || t_.gameState != BJ_STATE_BETTING || !t_.look.circleEnabled)
        return;
    const std::int32_t amount = current_chip(view_.selectedChip());
    // The sum is widened to 64 bits so that a large bet plus a chip cannot overflow before the
    // comparison. The table maximum is tested before the balance, so its message wins when both
    // fail.
    if (std::int64_t{t_.bet[kUserSeat][0]} + amount > ex_nMaxBet) {
        view_.showMessageBar(kMessageMaxBet);
    } else if (amount > ex_lMyMoney) {
        view_.showMessageBar(kMessageNoMoney);
    } else {
        set_user_bettingMoney(kUserSeat, 0, 0, amount, false);
        t_.look.fingerHint = false;
        t_.look.fingerShown = false;
        t_.look.betPointer = false;
    }
}

// Books the amount before the chips fly, so the bet is already right while the picture lags
// behind. For the user it also shuts the circle and the betting buttons, which keeps a second
// stake from starting during the flight; a computer player just pays from its own money.
void BlackjackRules::set_user_bettingMoney(int seat, int hand, int slot, std::int32_t amount, bool rebuild) {
    t_.record[seat] = {static_cast<std::int8_t>(seat), static_cast<std::int8_t>(hand), static_cast<std::int8_t>(slot),
                       amount};
    t_.bet[seat][hand] += amount;
    refresh_stake_label(seat);
    if (seat == kUserSeat) {
        stake_down(amount); // held until Deal saves it as spent
        t_.look.circleEnabled = false;
        t_.lastChipIndex = rebuild ? kNoLastChip : static_cast<std::int8_t>(view_.selectedChip());
        reset_betChip_btn(true);
        // The buttons keep their look and merely stop taking presses during the flight.
        for (int tag = BTN_REBET; tag <= BTN_DEAL; ++tag)
            set_button(tag, t_.look.buttons[tag].mode, false);
        view_.refreshBalance();
    } else {
        t_.others[seat].money -= amount;
    }
    fly_chips({ChipMove::Stake, static_cast<std::int8_t>(seat), static_cast<std::int8_t>(hand),
               static_cast<std::int8_t>(slot), amount, 0});
}

void BlackjackRules::user_stake_landed() {
    // A stake taken back (or a game dealt) while the chips flew leaves nothing to offer.
    if (t_.gameState != BJ_STATE_BETTING || t_.dealRequested || t_.bet[kUserSeat][0] <= 0)
        return;
    if (t_.rackEnabled)
        t_.look.circleEnabled = true;
    set_button(BTN_REBET, ButtonMode::Active, true);
    // The pulse countdown starts when Deal is first offered; further chips do not restart it.
    if (!t_.dealShown) {
        t_.dealShown = true;
        t_.pulseCounter = 0;
    }
    set_button(BTN_DEAL, ButtonMode::Active, true);
    const std::int32_t stake = t_.bet[kUserSeat][0];
    // Doubling adds the same stake again: with 300 down it needs a maximum of at least 600 and
    // another 300 in the balance.
    const bool x2 = 2 * std::int64_t{stake} <= ex_nMaxBet && stake <= ex_lMyMoney;
    set_button(BTN_X2, x2 ? ButtonMode::Active : ButtonMode::Inactive, x2);
}

// Takes the whole stake back and clears its label and stack. It is also used after a chip-row
// change, when the stake may be zero; then no chips fly and the circle is left as it is.
void BlackjackRules::rebetproc() {
    const std::int32_t stake = t_.bet[kUserSeat][0];
    stake_back(stake);
    t_.bet[kUserSeat][0] = 0;
    view_.refreshBalance();
    set_buttons(BTN_REBET, BTN_DEAL, ButtonMode::Inactive, false);
    t_.look.dealPulse = false;
    reset_betChip_btn(true);
    t_.look.stakeLabel[kUserSeat] = 0;
    t_.look.stacks[kUserSeat][0][0] = 0;
    if (stake > 0) {
        t_.look.circleEnabled = false;
        fly_chips({ChipMove::Rebet, kUserSeat, 0, 0, stake, 0});
    }
}

// Reached from deal_pressed or, when Deal came early, from state_betting. The career stake is
// counted here and not at the press, because a chip-row change can still refund the stake in
// between.
void BlackjackRules::start_dealing() {
    t_.gameState = BJ_STATE_DEALING;
    t_.tick = 0;
    career_stake(CareerTable::Blackjack, t_.bet[kUserSeat][0]); // from here the stake is spent
}

void BlackjackRules::deal_pressed() {
    stakes_dealt();
    moneyInfoWrite(); // the balance after the stakes
    reset_betChip_btn(false);
    set_buttons(BTN_REBET, BTN_DEAL, ButtonMode::Hidden, false);
    t_.look.dealPulse = false;
    t_.look.circleEnabled = false;
    t_.dealRequested = 1;
    set_buttons(BTN_DOUBLE, BTN_HIT, ButtonMode::Inactive, false);
    t_.look.circleGuide = false;
    // With the four computer seats already staked the deal starts now; otherwise dealRequested
    // stays set and state_betting starts it from tick 31.
    if (t_.bet[0][0] > 0 && t_.bet[1][0] > 0 && t_.bet[3][0] > 0 && t_.bet[4][0] > 0)
        start_dealing();
    clear_hurry_words();
    t_.rebetAmount = t_.bet[kUserSeat][0];
}

void BlackjackRules::automatic_rebet() {
    if (t_.rebetAmount >= 1) {
        // A remembered stake the balance cannot cover, or one made with another chip row, is
        // forgotten and the user is pointed to the circle instead.
        if (ex_lMyMoney < t_.rebetAmount || t_.chipSetChangePending) {
            t_.rebetAmount = 0;
            t_.look.betPointer = true;
        } else {
            set_user_bettingMoney(kUserSeat, 0, 0, t_.rebetAmount, false);
            // The call above recorded the selected chip as the last one, which is wrong for a
            // whole stake.
            t_.lastChipIndex = kNoLastChip;
            t_.look.betPointer = false;
        }
    } else {
        t_.look.betPointer = true;
    }
}

void BlackjackRules::cb_gamebtn_touched(int tag) {
    if (tag < 0 || tag >= kTableButtonCount || ex_cPopupType != 0)
        return;
    const ButtonLook& button = t_.look.buttons[tag];
    if (button.mode != ButtonMode::Active || !button.enabled)
        return; // a hidden, grey or disabled button takes no press
    play("snd/command.ogg");
    switch (tag) {
        case BTN_REBET:
            rebetproc();
            break;
        case BTN_X2: {
            const std::int32_t stake = t_.bet[kUserSeat][0];
            if (2 * std::int64_t{stake} <= ex_nMaxBet && stake <= ex_lMyMoney)
                set_user_bettingMoney(kUserSeat, 0, 0, stake, true);
            break;
        }
        case BTN_DEAL:
            deal_pressed();
            break;
        default:
            user_action(tag);
            break;
    }
}

void BlackjackRules::cb_chipmove_user_zone(const ChipFlight& flight) {
    chip_flight_done();
    // The lying stack is rebuilt for the whole amount it now holds.
    std::int32_t& stack = t_.look.stacks[flight.seat][flight.hand][flight.slot];
    switch (flight.move) {
        case ChipMove::Stake:
        case ChipMove::Split:
            // Taken from the bet, not from the flight: 500 landing on 100 shows 600, and a stake
            // taken back in mid-flight shows 0.
            stack = t_.bet[flight.seat][flight.hand];
            if (flight.move == ChipMove::Stake && flight.seat == kUserSeat)
                user_stake_landed();
            break;
        case ChipMove::Double:
            stack = flight.amount;
            break;
        case ChipMove::Insurance:
            stack = t_.insurance[flight.seat];
            // Marked on landing, so state_insurance cannot move on while insurance chips are still
            // flying.
            t_.insuranceDecided[flight.seat] = 1;
            break;
        default:
            break;
    }
}
