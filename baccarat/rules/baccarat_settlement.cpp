/*
 * Settles a coup once its winner is known: lost bets fly to the dealer, tied Player and Banker
 * bets go back, and winning bets are paid. The three settlement steps act on different bets, clear
 * each one as its chips take off, and return whether anything flew. The landing callbacks then
 * finish the job, paying the seat when chips reach it. Between take-off and landing the user's
 * payout lives only in userCreditsInFlight, which user_owed adds to the bets still lying on the
 * table.
 */
#include "baccarat/rules/baccarat_rules.h"

#include "baccarat/rules/baccarat_payout.h"
#include "state/career.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

void BaccaratRules::win_history_write() {
    t_.history.write(t_.winner);
}

void BaccaratRules::credit_user(std::int64_t amount) {
    // Copied before change_money, so it keeps the balance from before this credit.
    ex_lTmpMyMoney = ex_lMyMoney;
    change_money(amount);
    moneyInfoWrite();
    career_pay(CareerTable::Baccarat, amount);
    view_.showWin(amount, amount / 10);
}

bool BaccaratRules::dealer_win_proc() {
    // A tie has no losing bets here: push_proc returns Player and Banker, and user_win_proc pays
    // Tie.
    if (t_.winner == WIN_TIE || t_.winner == WIN_NONE)
        return false;
    bool moving = false;
    for (int s = 0; s < kBacSeatCount; ++s) {
        for (int zone = 0; zone < kZoneCount; ++zone) {
            const std::int64_t bet = t_.bet[s][zone];
            if (zone + 1 == t_.winner || bet <= 0)
                continue;
            t_.bet[s][zone] = 0;
            t_.look.stacks[s][zone] = 0;
            moving = true;
            fly_chips({BacChipMove::Loss, static_cast<std::int8_t>(s), static_cast<std::int8_t>(zone), bet, 0, 0});
        }
        if (seat_bets(s) == 0)
            t_.look.betLabel[s] = 0;
    }
    return moving;
}

bool BaccaratRules::push_proc() {
    if (t_.winner != WIN_TIE)
        return false;
    bool moving = false;
    for (int s = 0; s < kBacSeatCount; ++s) {
        const std::int64_t amount = t_.bet[s][ZONE_PLAYER] + t_.bet[s][ZONE_BANKER];
        if (amount <= 0)
            continue;
        moving = true;
        // One flight carries both bets: Player 300 and Banker 200 leave the Player zone as a
        // single stack of 500.
        const std::int8_t zone = t_.bet[s][ZONE_PLAYER] > 0 ? ZONE_PLAYER : ZONE_BANKER;
        t_.record[s].tie = 0;
        t_.record[s].amount = amount;
        t_.bet[s][ZONE_PLAYER] = 0;
        t_.bet[s][ZONE_BANKER] = 0;
        t_.look.stacks[s][ZONE_PLAYER] = 0;
        t_.look.stacks[s][ZONE_BANKER] = 0;
        refresh_bet_label(s); // the pushed chips go home: only the tie bet is left to show
        if (s == kBacUserSeat) {
            credit_user(amount); // the user's push is credited at once
            // Credit 0, because the money is already in the balance and the landing must not pay
            // it again.
            fly_chips({BacChipMove::Push, static_cast<std::int8_t>(s), zone, amount, 0, 0});
        } else {
            fly_chips({BacChipMove::Push, static_cast<std::int8_t>(s), zone, amount, amount, 0});
        }
    }
    return moving;
}

bool BaccaratRules::user_win_proc() {
    if (t_.winner == WIN_NONE)
        return false;
    const int zone = t_.winner - 1;
    bool moving = false;
    for (int s = 0; s < kBacSeatCount; ++s) {
        const std::int64_t bet = t_.bet[s][zone];
        if (bet <= 0)
            continue;
        moving = true;
        // A Banker bet of 1000 returns 1950: the dealer's stack shows 950, the stake is 1000 and
        // the landing credits 1950.
        const std::int64_t payout = baccarat_return(t_.winner, bet);
        t_.record[s].tie = t_.winner == WIN_TIE ? 1 : 0;
        t_.record[s].amount = payout;
        t_.bet[s][zone] = 0;
        if (s == kBacUserSeat)
            t_.userCreditsInFlight += payout;
        fly_chips({BacChipMove::Payout, static_cast<std::int8_t>(s), static_cast<std::int8_t>(zone), payout - bet,
                   payout, bet});
    }
    return moving;
}

void BaccaratRules::cb_chipmove_zone_dealer(const BaccaratChipFlight&) {
    chip_flight_done();
}

// Only the first half of a payout's flight, so chip_flight_done waits for the landing at the seat;
// calling it here too would count one flight twice.
void BaccaratRules::cb_chipmove_dealer_zone(const BaccaratChipFlight& flight) {
    // The payout has reached the bet: both go home together.
    t_.look.stacks[flight.seat][flight.zone] = 0;
    refresh_bet_label(flight.seat);
}

void BaccaratRules::cb_chipmove_zone_user(const BaccaratChipFlight& flight) {
    chip_flight_done();
    switch (flight.move) {
        case BacChipMove::Rebet:
            // Taking bets back reopens betting only if Deal was not pressed while the chips were
            // flying.
            if (t_.gameState == BAC_STATE_BETTING && !t_.dealRequested)
                t_.bettingOpen = true;
            break;
        case BacChipMove::Push:
        case BacChipMove::Payout:
            if (flight.seat == kBacUserSeat) {
                t_.userCreditsInFlight -= flight.credit;
                // Leaving settled what the user was owed.
                if (flight.credit > 0 && !t_.leaving)
                    credit_user(flight.credit);
            } else {
                t_.others[flight.seat].money += flight.credit;
            }
            break;
        default:
            break;
    }
}

bool BaccaratRules::coup_decided() const {
    return t_.gameState == BAC_STATE_DEALING || t_.gameState == BAC_STATE_RESULT || t_.gameState == BAC_STATE_HISTORY;
}

// Bets are cleared when their payout takes off, so nothing is counted twice. With 500 on Player
// and 100 on Tie, a tie owes 900 + 500 = 1400 before settlement; after push_proc has credited the
// 500, only the 900 remains.
std::int64_t BaccaratRules::user_owed() const {
    // Once the cards have decided the coup, what the user's bets bring back is the user's, landed or not.
    std::int64_t owed = t_.userCreditsInFlight;
    if (!coup_decided())
        return owed;
    const int winner = coup_outcome().winner();
    if (winner == WIN_NONE)
        return owed;
    const std::int64_t* bet = t_.bet[kBacUserSeat];
    owed += baccarat_return(winner, bet[winner - 1]);
    if (winner == WIN_TIE)
        owed += bet[ZONE_PLAYER] + bet[ZONE_BANKER];
    return owed;
}
