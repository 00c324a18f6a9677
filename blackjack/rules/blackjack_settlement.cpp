#include "blackjack/rules/blackjack_rules.h"

#include "blackjack/rules/hand_count.h"
#include "host/host_calls.h"
#include "state/career.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

namespace {

// A hand's chips lie as its stake and, once doubled, a second stack of the same size.
struct HandStacks {
    std::int32_t main;
    std::int32_t second;
};

HandStacks hand_stacks(const BlackjackTable& t, int s, int h) {
    const std::int32_t bet = t.bet[s][h];
    const std::int32_t main = t.doubled[s][h] ? bet / 2 : bet;
    return {main, bet - main};
}

} // namespace

bool BlackjackRules::every_hand_over_21() const {
    for (int s = 0; s < kSeatCount; ++s)
        for (int h = 0; h < kHandsPerSeat; ++h)
            if (t_.total[s][h] <= 21)
                return false;
    return true;
}

void BlackjackRules::credit_user(std::int64_t amount) {
    ex_lTmpMyMoney = ex_lMyMoney;
    change_money(amount);
    moneyInfoWrite();
    career_pay(CareerTable::Blackjack, amount);
    view_.showWin(amount, amount / 10);
}

void BlackjackRules::dealer_step() {
    char text[kLabelSize];
    if (!t_.look.holeRevealed) {
        t_.look.holeCardBack = false;
        t_.look.holeRevealed = true;
        t_.dealerTotal = count_hand(kDealerSeat, 0, t_.curCards, false, text);
        set_hand_label(kDealerSeat, 0, text);
        if (every_hand_over_21()) {
            t_.tick = 0; // no card is drawn; the game ends at the next visit
        } else if (t_.dealerTotal < 17) {
            t_.dealerDraw = 1;
        } else {
            t_.tick = 0;
            t_.gameState = BJ_STATE_SETTLEMENT;
        }
        return;
    }
    if (every_hand_over_21()) {
        // Every stake went to the dealer with its bust: the next game, without settlement. A shoe used past
        // the reshuffle mark is reshuffled first, so that a run of such games never deals past its end.
        career_game_over(CareerTable::Blackjack);
        if (t_.shoePos >= kReshuffleAt) {
            start_reshuffle();
        } else {
            t_.gameState = BJ_STATE_BETTING;
            game_init();
            card_first_get_12();
        }
        return;
    }
    const std::int8_t count = count_hand(kDealerSeat, 0, t_.curCards, false, text);
    // The dealer draws to 16 and stands on every 17, soft 17 included; a hand holding all nine places stands.
    if (count > 16 || t_.curCards >= kDealerCardCount) {
        t_.tick = 0;
        if (count > 21) {
            show_marker(Marker::Bust, kDealerSeat, 0);
            play("snd/bust.ogg");
        } else {
            t_.gameState = BJ_STATE_SETTLEMENT;
        }
    } else {
        t_.dealerDraw = 1;
    }
}

void BlackjackRules::bust_proc() {
    hide_marker(Marker::Bust);
    t_.tick = 0;
    if (t_.curSeat == kDealerSeat) {
        t_.gameState = BJ_STATE_SETTLEMENT;
        return;
    }
    const int s = t_.curSeat;
    const int h = t_.curHand;
    const HandStacks stacks = hand_stacks(t_, s, h);
    t_.bet[s][h] = 0; // the stake left its owner when it was bet
    refresh_stake_label(s);
    t_.record[s] = {static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 0, 0};
    t_.look.stacks[s][h][0] = 0;
    t_.look.stacks[s][h][1] = 0;
    // The turn moves on when the main stack reaches the dealer.
    t_.bustChipsOut = true;
    fly_chips({ChipMove::Bust, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 0, stacks.main, 0});
    if (stacks.second > 0)
        fly_chips({ChipMove::Bust, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 1, stacks.second, 0});
}

void BlackjackRules::pay_blackjack() {
    const int s = t_.curSeat;
    play("snd/win.ogg");
    t_.look.result[s] = SeatResult::Win;
    // Exact integer arithmetic: a stake of 1,001 returns 2,502 with a payout stack of 1,501.
    const std::int64_t stake = t_.bet[s][0];
    const std::int64_t returned = stake * 5 / 2;
    const std::int64_t payout = stake * 3 / 2;
    t_.record[s] = {static_cast<std::int8_t>(s), 0, 0, static_cast<std::int32_t>(returned)};
    t_.bet[s][0] = 0;
    refresh_stake_label(s);
    if (s == kUserSeat)
        doBlackjack(1, 1);
    fly_chips(
        {ChipMove::BlackjackPayout, static_cast<std::int8_t>(s), 0, 0, static_cast<std::int32_t>(payout), returned});
}

void BlackjackRules::cb_cardHiddenView_done() {
    if (t_.gameState != BJ_STATE_PEEK)
        return;
    const std::int8_t up = t_.dealerCard[0];
    const std::int8_t hole = t_.dealerCard[1];
    const bool dealerBlackjack = (up == kAceValue && hole == kTenValue) || (up == kTenValue && hole == kAceValue);
    if (dealerBlackjack) {
        t_.look.holeCardBack = false;
        t_.look.holeRevealed = true;
        set_hand_label(kDealerSeat, 0, "21");
        t_.dealerTotal = 21;
        t_.blackjack[kDealerSeat] = 1;
        play("snd/black_jack.ogg");
        t_.gameState = BJ_STATE_SETTLEMENT; // nobody plays
        t_.tick = 0;
        return;
    }
    if (up == kAceValue && collect_lost_insurance()) {
        t_.insuranceWaitMark = static_cast<std::int16_t>(t_.tick);
        return;
    }
    t_.gameState = BJ_STATE_PLAY;
    t_.tick = 0;
    t_.look.turnPointerSeat = 0;
    if (up == kTenValue)
        play("snd/turn.ogg");
}

bool BlackjackRules::collect_lost_insurance() {
    bool collected = false;
    for (int s = 0; s < kSeatCount; ++s) {
        const std::int32_t amount = t_.insurance[s];
        if (amount <= 0)
            continue;
        t_.insurance[s] = 0;
        refresh_stake_label(s);
        t_.look.stacks[s][0][1] = 0;
        fly_chips({ChipMove::InsuranceLost, static_cast<std::int8_t>(s), 0, 1, amount, 0});
        collected = true;
    }
    return collected;
}

bool BlackjackRules::dealer_win_proc() {
    bool moved = false;
    const bool dealerBlackjack = t_.blackjack[kDealerSeat] != 0;
    if (!dealerBlackjack && t_.dealerTotal > 21)
        return false; // the dealer bust: nothing is lost
    for (int s = 0; s < kSeatCount; ++s) {
        if (t_.blackjack[s])
            continue;
        bool lost = false;
        for (int h = 0; h < kHandsPerSeat; ++h) {
            if (t_.bet[s][h] <= 0)
                continue;
            if (dealerBlackjack ? h != 0 : t_.total[s][h] >= t_.dealerTotal)
                continue;
            const HandStacks stacks = hand_stacks(t_, s, h);
            t_.bet[s][h] = 0;
            t_.look.stacks[s][h][0] = 0;
            t_.look.stacks[s][h][1] = 0;
            fly_chips({ChipMove::Loss, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 0, stacks.main, 0});
            if (stacks.second > 0)
                fly_chips(
                    {ChipMove::Loss, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 1, stacks.second, 0});
            lost = true;
        }
        if (lost) {
            t_.look.result[s] = SeatResult::Lose;
            // An insured seat's label stays as it was when the dealer's blackjack takes the hand; otherwise
            // it shows what remains (other hands, or nothing).
            if (!(dealerBlackjack && t_.insurance[s] > 0))
                refresh_stake_label(s);
            moved = true;
        }
    }
    if (moved)
        play("snd/lose.ogg");
    return moved;
}

bool BlackjackRules::push_proc() {
    bool moved = false;
    const bool dealerBlackjack = t_.blackjack[kDealerSeat] != 0;
    if (!dealerBlackjack && t_.dealerTotal > 21)
        return false;
    std::int64_t userPushed = 0;
    for (int s = 0; s < kSeatCount; ++s) {
        // Against a dealer blackjack only a blackjack pushes; otherwise every hand at the dealer's count.
        if (dealerBlackjack != (t_.blackjack[s] != 0))
            continue;
        bool pushes[kHandsPerSeat] = {};
        std::int64_t pushed = 0;
        for (int h = 0; h < kHandsPerSeat; ++h) {
            if (t_.bet[s][h] <= 0)
                continue;
            pushes[h] = dealerBlackjack ? h == 0 : t_.total[s][h] == t_.dealerTotal;
            if (pushes[h])
                pushed += t_.bet[s][h];
        }
        if (pushed == 0)
            continue;
        t_.record[s].amount = static_cast<std::int32_t>(pushed);
        // The user is credited at once; a computer player when its chips reach the seat.
        std::int64_t credit = s == kUserSeat ? 0 : pushed;
        for (int h = 0; h < kHandsPerSeat; ++h) {
            if (!pushes[h])
                continue;
            const HandStacks stacks = hand_stacks(t_, s, h);
            t_.bet[s][h] = 0;
            t_.look.stacks[s][h][0] = 0;
            t_.look.stacks[s][h][1] = 0;
            fly_chips(
                {ChipMove::Push, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 0, stacks.main, credit});
            credit = 0;
            if (stacks.second > 0)
                fly_chips(
                    {ChipMove::Push, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 1, stacks.second, 0});
        }
        t_.look.result[s] = SeatResult::Push;
        refresh_stake_label(s);
        if (s == kUserSeat)
            userPushed = pushed;
        moved = true;
    }
    if (moved)
        play("snd/push.ogg");
    if (userPushed > 0)
        credit_user(userPushed);
    return moved;
}

bool BlackjackRules::user_win_proc() {
    bool moved = false;
    for (int s = 0; s < kSeatCount; ++s) {
        // What the seat gets back, stakes included: 2 x every stake still on the table and 3 x an insurance
        // against a dealer blackjack (a seat never holds both).
        const std::int64_t returned = 3 * std::int64_t{t_.insurance[s]} + 2 * std::int64_t{stake_sum(s)};
        if (returned == 0)
            continue;
        const std::int32_t insuranceBefore = t_.insurance[s];
        std::int64_t credit = returned;
        bool first = true;
        // A payout stack onto every stack still shown; the first carries what the seat gets back.
        auto pay = [&](int h, int slot, std::int32_t payout) {
            if (first) {
                t_.record[s] = {static_cast<std::int8_t>(s), static_cast<std::int8_t>(h),
                                static_cast<std::int8_t>(slot), static_cast<std::int32_t>(returned)};
                first = false;
            }
            fly_chips({ChipMove::Payout, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h),
                       static_cast<std::int8_t>(slot), payout, credit});
            credit = 0;
        };
        for (int h = kHandsPerSeat - 1; h >= 0; --h) {
            if (t_.bet[s][h] > 0) {
                const HandStacks stacks = hand_stacks(t_, s, h);
                pay(h, 0, stacks.main);
                if (stacks.second > 0)
                    pay(h, 1, stacks.second);
                t_.bet[s][h] = 0;
            }
            if (h == 0 && t_.insurance[s] > 0) {
                pay(0, 1, 2 * t_.insurance[s]);
                t_.insurance[s] = 0;
            }
        }
        // Insurance alone is no win: the hand lost, the insurance credit lands without the win pictures or a
        // report to the host.
        const bool handsWon = returned > 3 * std::int64_t{insuranceBefore};
        refresh_stake_label(s);
        if (handsWon) {
            t_.look.result[s] = SeatResult::Win;
            if (s == kUserSeat)
                doBlackjack(1, 0);
        }
        moved = true;
    }
    if (moved)
        play("snd/win.ogg");
    return moved;
}

void BlackjackRules::cb_chipmove_dealer_zone(const ChipFlight& flight) {
    // The payout lies on the stake it pays; the user is credited now, both stacks then go home together.
    if (flight.seat == kUserSeat && flight.credit > 0)
        credit_user(flight.credit);
    t_.look.stacks[flight.seat][flight.hand][flight.slot] = 0;
}

void BlackjackRules::cb_chipmove_zone_user(const ChipFlight& flight) {
    chip_flight_done();
    switch (flight.move) {
        case ChipMove::Rebet:
            if (t_.gameState == BJ_STATE_BETTING)
                t_.look.circleEnabled = true;
            break;
        case ChipMove::Push:
        case ChipMove::Payout:
        case ChipMove::BlackjackPayout:
            if (flight.seat != kUserSeat)
                t_.others[flight.seat].money += flight.credit;
            if (flight.move == ChipMove::BlackjackPayout && t_.gameState == BJ_STATE_PLAY && t_.curSeat == flight.seat)
                cardplay_next();
            break;
        default:
            break;
    }
}

void BlackjackRules::cb_chipmove_zone_dealer(const ChipFlight& flight) {
    chip_flight_done();
    if (flight.move == ChipMove::Bust && flight.slot == 0 && t_.bustChipsOut) {
        t_.bustChipsOut = false;
        cardplay_next();
    }
}

void BlackjackRules::cb_resultView_disable(int seat) {
    if (seat >= 0 && seat < kSeatCount)
        t_.look.result[seat] = SeatResult::None;
}
