/*
 * Plays the computer seats: it seats and replaces players and makes their choices on stakes,
 * insurance, splitting, doubling and drawing. The timer handlers call it at their ticks, and
 * std::rand supplies the chance in each choice. In play, a choice is shown as a marker that
 * state_play carries out some ticks later, so the functions here seldom move a card themselves.
 * Money leaves a player when the choice is made, before the chips have flown.
 */
#include "blackjack/rules/blackjack_rules.h"

#include "blackjack/rules/hand_count.h"
#include "state/player_state.h"

#include <cstdlib>

void BlackjackRules::otherInfo_init(int seat, std::int8_t nameIndex) {
    seat_other_player(t_.others[seat], nameIndex);
    view_.seatChanged(seat);
}

void BlackjackRules::replace_leaving_players() {
    for (int seat : kComputerSeats) {
        if (!other_must_leave(t_.others[seat]))
            continue;
        // The new player's panel shows at the start of the seat's betting turn.
        t_.look.panelShown[seat] = false;
        otherInfo_init(seat, t_.nameDeck[t_.nameCursor]);
        t_.nameCursor = static_cast<std::int8_t>(t_.nameCursor >= kOtherNameCount - 1 ? 0 : t_.nameCursor + 1);
    }
}

// Called on each of the seat's five ticks until a stake lies. A seated player has an even chance
// on each of the first four, and the last tick places the stake whatever the draw, so about one
// turn in sixteen comes down to it.
void BlackjackRules::other_betting_turn(int seat, bool lastTick) {
    if (!t_.look.panelShown[seat]) {
        t_.look.panelShown[seat] = true; // the first tick of a new player's turn only shows it
        return;
    }
    if (t_.bet[seat][0] != 0)
        return;
    const bool even = std::rand() % 2 == 0;
    if (even || lastTick) {
        const std::int32_t stake = get_others_bettingMoney(t_.others[seat].money, OverCapStake::Cap);
        set_user_bettingMoney(seat, 0, 0, stake, false);
    }
}

void BlackjackRules::other_insurance_decision(int seat) {
    OtherPlayer& player = t_.others[seat];
    // Whole-number division: a stake of 25 gives an insurance of 12.
    const std::int32_t half = t_.bet[seat][0] / 2;
    if (player.money >= half && !t_.blackjack[seat] && std::rand() % 2 == 0) {
        t_.insurance[seat] = half;
        player.money -= half;
        refresh_stake_label(seat);
        t_.record[seat] = {static_cast<std::int8_t>(seat), 0, 1, half};
        fly_chips({ChipMove::Insurance, static_cast<std::int8_t>(seat), 0, 1, half, 0});
        // When insurance is taken the decided flag stays 0 here, and state_insurance goes on
        // waiting until it is set.
        return;
    }
    t_.insuranceDecided[seat] = 1;
}

// Chooses by the number of cards in the current hand, five ticks after the last one landed. One
// card means a fresh split hand, two may be split, and five or more end the hand whatever the
// count.
void BlackjackRules::other_turn_step() {
    const int s = t_.curSeat;
    const int h = t_.curHand;
    const int n = t_.curCards;
    const std::int8_t count = t_.total[s][h];
    if (n == 2) {
        if (is_pair(t_, s, h)) {
            const bool drawn = std::rand() % 3 == 0;
            const std::int64_t money = t_.others[s].money;
            // The sums are made in 64 bits so that large stakes cannot overflow before the test
            // against the limit. Hand 0 is played before hand 1 and may have been doubled, so its
            // actual stake is added: 200 on hand 0 and 100 on hand 1 need a limit of at least 400.
            const std::int64_t first = t_.bet[s][0];
            bool split = false;
            if (drawn && t_.bet[s][h] <= money) {
                if (h == 0)
                    split = t_.card[s][1][0] == kNoCard && 2 * first <= ex_nMaxBet;
                else if (h == 1) // seat 0 has room for two hands only
                    split = s != 0 && t_.card[s][2][0] == kNoCard && t_.card[s][1][0] != kAceValue &&
                            first + 2 * std::int64_t{t_.bet[s][1]} <= ex_nMaxBet;
            }
            if (split) {
                show_marker(Marker::Split, s, h);
                t_.tick = 0;
                return;
            }
        }
        card_other_proc();
    } else if (n == 1) {
        card_throw_animation(); // the second card of a hand made by a split
    } else if (n <= 4) {
        if (!t_.doubled[s][h]) {
            card_other_proc();
        } else if (count <= 21) {
            // A doubled hand gets one card only, so it ends here without a Stand marker.
            cardplay_next();
        } else {
            t_.tick = 0;
            show_marker(Marker::Bust, s, h);
            play("snd/bust.ogg");
        }
    } else if (count <= 21 || count == kNoCard) {
        if (count == kNoCard) {
            char text[kLabelSize];
            // The count is settled to a number because cardplay_next prints t_.total over an open
            // label; the text made here is not used.
            t_.total[s][h] = count_hand(s, h, n, true, text);
        }
        show_marker(Marker::Stand, s, h);
    } else {
        t_.tick = 0;
        show_marker(Marker::Bust, s, h);
        play("snd/bust.ogg");
    }
}

// An open count or one up to 10 always hits. Counts of 11 and 12 may double on two cards and
// otherwise hit, 13 to 15 hit two times in three, 16 one time in three, and 17 to 21 stand.
void BlackjackRules::card_other_proc() {
    const int s = t_.curSeat;
    const int h = t_.curHand;
    const int count = t_.total[s][h];
    bool hit = false;
    if (count <= 10 || count == kNoCard) {
        hit = true;
    } else if (count <= 12) {
        const bool even = std::rand() % 2 == 0;
        // The stakes after doubling, all hands together, must stay within the player's money and the limit.
        const std::int64_t after = std::int64_t{t_.bet[s][0]} + t_.bet[s][1] + t_.bet[s][2] + t_.bet[s][h];
        if (even && t_.curCards == 2 && t_.others[s].money >= after && after <= ex_nMaxBet) {
            other_double();
            return;
        }
        hit = true;
    } else if (count <= 15) {
        hit = std::rand() % 3 != 2;
    } else if (count == 16) {
        hit = std::rand() % 3 == 0;
    } else if (count > 21) {
        t_.tick = 0;
        show_marker(Marker::Bust, s, h);
        play("snd/bust.ogg");
        return;
    }
    show_marker(hit ? Marker::Hit : Marker::Stand, s, h);
}

void BlackjackRules::other_double() {
    const int s = t_.curSeat;
    const int h = t_.curHand;
    const std::int32_t stake = t_.bet[s][h];
    // Makes other_turn_step end the hand after the next card. With a stake of 50, another 50
    // leaves the player's money and the hand's stake becomes 100.
    t_.doubled[s][h] = 1;
    t_.others[s].money -= stake;
    t_.bet[s][h] = 2 * stake;
    refresh_stake_label(s);
    show_marker(Marker::Double, s, h);
    t_.tick = 0;
    t_.record[s] = {static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 1, stake};
    fly_chips({ChipMove::Double, static_cast<std::int8_t>(s), static_cast<std::int8_t>(h), 1, stake, 0});
}
