/*
 * Sets a new game's state, deals the opening twelve cards one flight at a time, and moves the turn
 * from hand to hand and seat to seat. Values are written into the table state when a card is drawn
 * or thrown, while labels, totals and the next step wait for the view's landing callback. The
 * shared cursor is curSeat, curHand and curCards, with cardSpriteIndex numbering the cards thrown.
 * A game needs game_init first, then card_first_get_12, then the throws.
 */
#include "blackjack/rules/blackjack_rules.h"

#include "blackjack/rules/hand_count.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Leaves the shoe and shoePos alone, so one shoe serves several games. It wipes the cards, so it
// has to run before card_first_get_12 fills them.
void BlackjackRules::game_init() {
    t_.tick = 0;
    t_.dealRequested = 0;
    t_.dealerDraw = 0;
    t_.insuranceWaitMark = kNoInsuranceWait;
    t_.blackjackSignCounter = 0;
    t_.cardSpriteIndex = 0;
    t_.userDealCard = 0;
    t_.userBust = 0;
    t_.userStand = 0;
    t_.bustChipsOut = false;
    t_.lastChipIndex = kNoLastChip;
    t_.pulseCounter = kPulseOff;
    t_.dealShown = false;

    // kNoCard also marks a hand that does not exist: cardplay_next reads it in a hand's first
    // place to tell that there is no split hand to play.
    std::memset(t_.card, kNoCard, sizeof t_.card);
    std::memset(t_.total, kNoCard, sizeof t_.total);
    std::memset(t_.dealerCard, kNoCard, sizeof t_.dealerCard);
    t_.dealerTotal = kNoCard;
    std::memset(t_.blackjack, 0, sizeof t_.blackjack);

    for (int s = 0; s < kSeatCount; ++s) {
        t_.record[s].hand = 0;
        t_.record[s].slot = 0;
        t_.record[s].amount = 0;
        t_.others[s].clearHurryWord();
        for (int h = 0; h < kHandsPerSeat; ++h) {
            t_.bet[s][h] = 0;
            t_.doubled[s][h] = 0;
        }
        t_.insurance[s] = 0;
        t_.insuranceDecided[s] = 0;
    }

    clear_table_look();
    t_.look.circleEnabled = true;
    t_.look.dealPulse = false;
    set_buttons(BTN_REBET, BTN_DEAL, ButtonMode::Inactive, false);
    set_buttons(BTN_DOUBLE, BTN_HIT, ButtonMode::Hidden, false);

    // The computer seats' turn order: three draws from what is left of (0, 1, 3, 4), one draw thrown away,
    // the last seat left over. Then the generator is reseeded, at every game.
    std::int8_t left[4] = {0, 1, 3, 4};
    for (int k = 0; k < 3; ++k) {
        const int remaining = 4 - k;
        const int i = std::rand() % remaining;
        t_.order[k] = left[i];
        // Closes the gap so that the seats not yet drawn stay at the front: drawing i = 1 from (0,
        // 1, 3, 4) moves two bytes and leaves (0, 3, 4). After three draws the last seat is at
        // left[0].
        std::memmove(left + i, left + i + 1, static_cast<std::size_t>(remaining - i - 1));
    }
    (void)std::rand();
    t_.order[3] = left[0];
    std::srand(static_cast<unsigned>(game_time()));
}

// Looks without taking: the position stays put, which lets card_first_get_12 read twelve cards
// ahead.
std::int8_t BlackjackRules::shoe_card(int offset) const {
    // The shoe is reshuffled long before it runs out; reading past its end would take cards from its start.
    return t_.shoe[(t_.shoePos + offset) % kShoeSize];
}

void BlackjackRules::card_first_get_12() {
    view_.removeAllCards();
    for (int i = 0; i < kFirstDealCards; ++i) {
        const std::int8_t code = shoe_card(i);
        const std::int8_t v = card_value(code);
        t_.firstDeal[i] = code;
        // The same order as throw_first_deal_card: i = 8 is seat 2's second card, 5 the dealer's
        // up card, 11 the hole card.
        if (i < 5)
            t_.card[i][0][0] = v;
        else if (i == 5)
            t_.dealerCard[0] = v;
        else if (i < 11)
            t_.card[i - 6][0][1] = v;
        else
            t_.dealerCard[1] = v;
    }
}

void BlackjackRules::card_throw_animation() {
    if (t_.cardSpriteIndex < kFirstDealCards)
        throw_first_deal_card();
    else
        throw_play_card();
}

void BlackjackRules::throw_first_deal_card() {
    // Deal order: seats 0..4, the dealer, seats 0..4, the dealer.
    const int p = t_.cardSpriteIndex;
    // For p = 8 this gives round 1, seat 2; for p = 11, round 1 and remainder 5, the dealer.
    const int round = p / 6;
    const int seat = p % 6 == 5 ? kDealerSeat : p % 6;
    fly_card({t_.firstDeal[p], static_cast<std::int8_t>(p), static_cast<std::int8_t>(seat), 0,
              static_cast<std::int8_t>(round), true});
}

// Writes the value at place curCards, which grows only when the card lands. A second throw before
// that would overwrite the same place.
void BlackjackRules::throw_play_card() {
    hide_marker(Marker::Hit);
    hide_marker(Marker::Double);
    hide_marker(Marker::Split);
    const std::int8_t code = shoe_card(0);
    const std::int8_t v = card_value(code);
    if (t_.curSeat == kDealerSeat) {
        t_.dealerCard[t_.curCards] = v;
        // Uses up the request dealer_step made, so one request draws one card.
        t_.dealerDraw = 0;
    } else {
        t_.card[t_.curSeat][t_.curHand][t_.curCards] = v;
    }
    fly_card({code, t_.cardSpriteIndex, t_.curSeat, t_.curHand, t_.curCards, false});
}

// Moves the shoe on by one card; without this report throw_play_card would find the same card
// again at offset 0.
void BlackjackRules::cb_remainCardNum_view() {
    ++t_.shoePos;
    t_.look.shoeCardShown = true;
}

// Each landing throws the next card, so the deal runs as a chain until the twelfth hands over to
// first_deal_done.
void BlackjackRules::cb_cardShoe_first_done() {
    card_flight_done();
    const int p = t_.cardSpriteIndex;
    char text[kLabelSize];
    if (p < 5) {
        // Both cards are already stored, so the count is limited to the one that has landed.
        count_hand(p, 0, 1, false, text);
        set_hand_label(p, 0, text);
    } else if (p == 5) {
        count_hand(kDealerSeat, 0, 1, false, text);
        set_hand_label(kDealerSeat, 0, text);
    } else if (p < 11) {
        const int s = p - 6;
        t_.total[s][0] = count_hand(s, 0, 2, false, text);
        set_hand_label(s, 0, text);
        // The blackjack mark is set on the two dealt cards, so a split hand that reaches 21 does
        // not earn it here.
        if (t_.total[s][0] == 21) {
            t_.blackjack[s] = 1;
            if (s == kUserSeat)
                career_count(CareerTable::Blackjack, kCareerBlackjacks);
            play("snd/black_jack.ogg");
        }
    } else {
        t_.look.holeCardBack = true;
    }
    // Must come before the next throw, which picks its card by this index.
    t_.cardSpriteIndex = static_cast<std::int8_t>(p + 1);
    if (t_.cardSpriteIndex < kFirstDealCards)
        card_throw_animation();
    else
        first_deal_done();
}

void BlackjackRules::first_deal_done() {
    t_.curSeat = 0;
    t_.curHand = 0;
    t_.curCards = 2;
    t_.tick = 0;
    // An ace or a ten up may hide a dealer blackjack, so play waits; cb_cardHiddenView_done then
    // sets the turn pointer itself.
    if (t_.dealerCard[0] == kAceValue) {
        t_.gameState = BJ_STATE_INSURANCE;
    } else if (t_.dealerCard[0] == kTenValue) {
        t_.gameState = BJ_STATE_PEEK;
    } else {
        t_.gameState = BJ_STATE_PLAY;
        play("snd/turn.ogg");
        t_.look.turnPointerSeat = 0;
    }
}

void BlackjackRules::cb_cardShoe_player_done() {
    card_flight_done();
    ++t_.cardSpriteIndex;
    // Raised before counting, so that the count takes in the card that just landed.
    ++t_.curCards;
    t_.tick = 0;
    char text[kLabelSize];
    const std::int8_t count = count_hand(t_.curSeat, t_.curHand, t_.curCards, false, text);
    set_hand_label(t_.curSeat, t_.curHand, text);
    if (t_.curSeat == kDealerSeat)
        t_.dealerTotal = count;
    else
        t_.total[t_.curSeat][t_.curHand] = count;
    if (t_.curSeat == kUserSeat)
        hit_user_card_landed(count);
}

void BlackjackRules::hit_user_card_landed(std::int8_t count) {
    if (count <= 21 || count == kNoCard) {
        // Tested before the double, so a doubled hand that makes 21 also gets the marker. A full
        // hand must stop here, as the next throw would write past its last place.
        if (count == 21 || t_.curCards == kCardsPerHand)
            show_marker(Marker::Stand, kUserSeat, t_.curHand); // the hand stands by itself
        else if (t_.doubled[kUserSeat][t_.curHand])
            t_.userStand = 1;
        else
            offer_user_actions();
    } else {
        t_.userBust = 1;
    }
}

// Expects two cards in the current hand and an empty hand h + 1. The second card moves there and
// play stays on hand h.
void BlackjackRules::card_split(int place) {
    const int s = t_.curSeat;
    const int h = t_.curHand;
    t_.look.anchorShown[s][h + 1] = true;
    view_.moveSplitCard(place, s, h + 1);

    t_.card[s][h + 1][0] = t_.card[s][h][1];
    t_.card[s][h][1] = kNoCard;
    char text[kLabelSize];
    // Stored values are one below the card's count: a stored 7 is labelled "8".
    if (t_.card[s][h][0] == kAceValue)
        std::snprintf(text, sizeof text, "1/11");
    else
        std::snprintf(text, sizeof text, "%d", t_.card[s][h][0] + 1);
    set_hand_label(s, h, text);
    set_hand_label(s, h + 1, text);

    t_.curCards = 1;
    t_.tick = 0;

    // The new hand carries an equal stake taken from its owner now: splitting a 500 bet leaves 500
    // on each hand and 500 less in the owner's money. The chip flight follows the books.
    const std::int32_t amount = t_.bet[s][h];
    t_.bet[s][h + 1] = amount;
    if (s == kUserSeat) {
        change_money(-amount);
        moneyInfoWrite();
        career_stake(CareerTable::Blackjack, amount);
        view_.refreshBalance();
    } else {
        t_.others[s].money -= amount;
    }
    refresh_stake_label(s);
    hide_marker(Marker::Split);

    t_.record[s] = {static_cast<std::int8_t>(s), static_cast<std::int8_t>(h + 1), 0, amount};
    fly_chips({ChipMove::Split, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h + 1), 0, amount, 0});
}

// Ends the current hand. Besides direct calls, it runs when a bust hand's main stack reaches the
// dealer or a blackjack payout comes home.
void BlackjackRules::cardplay_next() {
    hide_marker(Marker::Stand);
    hide_marker(Marker::Bust);
    t_.tick = 0;
    const int s = t_.curSeat;
    const int h = t_.curHand;
    // A soft two-number text gives way to the count the hand stood on.
    if (std::strlen(t_.look.handLabel[s][h]) >= 3) {
        // Three or more characters mean the two-number form: "10/20" with a total of 20 becomes
        // "20", while a plain "20" is left alone.
        char text[kLabelSize];
        std::snprintf(text, sizeof text, "%d", t_.total[s][h]);
        set_hand_label(s, h, text);
    }
    if (h <= 1 && t_.card[s][h + 1][0] != kNoCard) {
        t_.curHand = static_cast<std::int8_t>(h + 1);
        // A split hand starts with one card, so its next card goes to place 1. For the user,
        // userDealCard asks for that card.
        t_.curCards = 1;
        if (s == kUserSeat)
            t_.userDealCard = 1;
        return;
    }
    // Seat 4 is followed by the dealer, whose number comes next. Each seat starts on hand 0 with
    // its two dealt cards.
    t_.curSeat = static_cast<std::int8_t>(s + 1);
    t_.curHand = 0;
    t_.curCards = 2;
    play("snd/turn.ogg");
    if (t_.curSeat == kUserSeat) {
        // The pointer marks computer seats only, so it is hidden for the user and the dealer. A
        // user holding a blackjack is offered no actions.
        t_.look.turnPointerSeat = -1;
        if (!t_.blackjack[kUserSeat])
            offer_user_actions();
    } else if (t_.curSeat == kDealerSeat) {
        t_.look.turnPointerSeat = -1;
    } else {
        t_.look.turnPointerSeat = t_.curSeat;
        if (t_.curSeat == 3)
            t_.look.circleGuide = false;
    }
}
