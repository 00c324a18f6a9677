/*
 * Decides which plays the user may make and carries out the one chosen. The checks read the
 * current hand and its stakes, offer_user_actions turns them into button states, and user_action
 * applies the pressed button. Added stakes leave the balance at once and are then shown as a chip
 * flight. The insurance question is asked or skipped here, and its answer is paid for in the same
 * way.
 */
#include "blackjack/rules/blackjack_rules.h"

#include "blackjack/rules/hand_count.h"
#include "state/career.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

bool BlackjackRules::user_may_double() const {
    const int h = t_.curHand;
    const std::int64_t stake = t_.bet[kUserSeat][h];
    return t_.curCards == 2 && ex_lMyMoney >= stake && stake + stake_sum(kUserSeat) <= ex_nMaxBet;
}

// Hand h can split only while hand h + 1 is empty, so hand 0 splits once, hand 1 may split again
// and hand 2 never does.
bool BlackjackRules::user_may_split() const {
    const int h = t_.curHand;
    if (h > 1 || t_.curCards != 2 || !is_pair(t_, kUserSeat, h) || t_.card[kUserSeat][h + 1][0] != kNoCard)
        return false;
    // Held in 64 bits so the sums below cannot overflow. With a limit of 1000 and stakes of 400,
    // hand 0 splits (800), but splitting hand 1 needs 400 + 800 = 1200 and is refused.
    const std::int64_t first = t_.bet[kUserSeat][0];
    if (h == 0)
        return ex_lMyMoney >= first && 2 * first <= ex_nMaxBet;
    const std::int64_t second = t_.bet[kUserSeat][1];
    // A hand 1 that starts with an ace is not split again.
    return t_.card[kUserSeat][1][0] != kAceValue && ex_lMyMoney >= second && first + 2 * second <= ex_nMaxBet;
}

void BlackjackRules::offer_user_actions() {
    set_button(BTN_HIT, ButtonMode::Active, true);
    set_button(BTN_STAND, ButtonMode::Active, true);
    const bool mayDouble = user_may_double();
    set_button(BTN_DOUBLE, mayDouble ? ButtonMode::Active : ButtonMode::Inactive, mayDouble);
    const bool maySplit = user_may_split();
    set_button(BTN_SPLIT, maySplit ? ButtonMode::Active : ButtonMode::Inactive, maySplit);
    t_.look.circleGuide = true;
}

void BlackjackRules::user_action(int tag) {
    set_buttons(BTN_DOUBLE, BTN_HIT, ButtonMode::Inactive, false);
    clear_bubbles();
    clear_hurry_words();
    const int h = t_.curHand;
    switch (tag) {
        case BTN_DOUBLE: {
            t_.tick = 0;
            t_.doubled[kUserSeat][h] = 1;
            // Read before the bet is doubled, because the payment, record and flight carry only
            // the added part: a stake of 200 makes the bet 400 and flies 200 into slot 1.
            const std::int32_t stake = t_.bet[kUserSeat][h];
            change_money(-stake);
            moneyInfoWrite();
            career_stake(CareerTable::Blackjack, stake);
            t_.bet[kUserSeat][h] = 2 * stake;
            view_.refreshBalance();
            refresh_stake_label(kUserSeat);
            show_marker(Marker::Double, kUserSeat, h);
            t_.record[kUserSeat] = {kUserSeat, static_cast<std::int8_t>(h), 1, stake};
            fly_chips({ChipMove::Double, kUserSeat, static_cast<std::int8_t>(h), 1, stake, 0});
            break;
        }
        case BTN_SPLIT:
            t_.userDealCard = 1;
            t_.tick = 0;
            show_marker(Marker::Split, kUserSeat, h);
            break;
        case BTN_STAND:
            // A soft hand of 16 or less is still undecided here; standing fixes it at its high
            // count, so an ace and a five become 16.
            if (t_.total[kUserSeat][h] == kNoCard) {
                char text[kLabelSize];
                t_.total[kUserSeat][h] = count_hand(kUserSeat, h, t_.curCards, true, text);
                set_hand_label(kUserSeat, h, text);
            }
            show_marker(Marker::Stand, kUserSeat, h);
            t_.tick = 5;
            break;
        case BTN_HIT:
            show_marker(Marker::Hit, kUserSeat, h);
            t_.tick = 5;
            break;
        default:
            break;
    }
}

// The question is skipped, and counted as decided, when the user holds a blackjack or cannot pay
// half the stake.
void BlackjackRules::user_insurance_decision() {
    if (ex_lMyMoney < t_.bet[kUserSeat][0] / 2 || t_.blackjack[kUserSeat]) {
        t_.insuranceDecided[kUserSeat] = 1;
        return;
    }
    open_popup(kPopupTypeInsurance, false); // "INSURANCE ?": the ticks stand until it is answered
}

void BlackjackRules::user_insurance_answer(bool yes) {
    view_.closePopup();
    if (!yes) {
        t_.insuranceDecided[kUserSeat] = 1;
        return;
    }
    // Whole-number division drops the odd chip: a stake of 25 is insured for 12, the same amount
    // the balance was checked against.
    const std::int32_t amount = t_.bet[kUserSeat][0] / 2;
    t_.insurance[kUserSeat] = amount;
    change_money(-amount);
    moneyInfoWrite();
    career_stake(CareerTable::Blackjack, amount);
    refresh_stake_label(kUserSeat);
    view_.refreshBalance();
    t_.record[kUserSeat] = {kUserSeat, 0, 1, amount};
    fly_chips({ChipMove::Insurance, kUserSeat, 0, 1, amount, 0});
}
