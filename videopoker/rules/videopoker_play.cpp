/*
 * Carries a game's cards from the deal through holds and draw to the result and the turning down.
 * Nothing here waits: a step asks the view for one card turn, and the report of its end in
 * cb_card_turned stores the new picture and starts that hand's next turn. In the draw and the
 * turning down the hands run such chains side by side. The decks are already rearranged when the
 * draw turns begin, so the turns merely reveal them, and the result state starts once the last
 * hand in play is evaluated.
 */
#include "videopoker/rules/videopoker_rules.h"

#include "host/host_calls.h"
#include "state/player_state.h"
#include "videopoker/rules/pay_table.h"

#include <utility>

// Counts the turn as outstanding before the view hears of it; ok_clickProc refuses while the count
// is above 0. Extra hands turn silently, so hands turning together make one flip sound per main
// card.
void VideoPokerRules::turn(CardTurn::Phase phase, int hand, int pos, std::int8_t from, std::int8_t to) {
    ++m_.turnsOut;
    if (hand == 0)
        play("snd/card_flip.ogg");
    view_.turnCard({phase, static_cast<std::int8_t>(hand), static_cast<std::int8_t>(pos), from, to});
}

void VideoPokerRules::cb_card_turned(const CardTurn& turn) {
    if (m_.leaving || turn.hand < 0 || turn.hand >= kVpHands || turn.pos < 0 || turn.pos >= kVpCards)
        return;
    if (m_.turnsOut > 0)
        --m_.turnsOut;
    m_.look.card[turn.hand][turn.pos] = turn.to;
    switch (turn.phase) {
        case CardTurn::Deal:
            deal_turned();
            break;
        case CardTurn::Draw:
            // The chain resumes after the reported place. With cards 1 and 2 held, the report for
            // place 0 sets 1 here, and draw_next skips on to place 3.
            m_.drawPos[turn.hand] = static_cast<std::int8_t>(turn.pos + 1);
            draw_next(turn.hand);
            break;
        case CardTurn::Down:
            m_.downPos[turn.hand] = static_cast<std::int8_t>(turn.pos + 1);
            down_next(turn.hand);
            break;
    }
}

void VideoPokerRules::deal_turned() {
    if (!m_.dealing)
        return;
    // While card 0 turns dealPos is 0; its report makes it 1 and turns card 1. The report for card
    // 4 makes it 5, which ends the deal and opens holding.
    if (++m_.dealPos < kVpCards) {
        turn(CardTurn::Deal, 0, m_.dealPos, kCardPlaceBack, m_.deck[0][m_.dealPos]);
        return;
    }
    m_.dealing = false;
    m_.gameState = VP_STATE_HOLDING;
    m_.tick = 0;
}

void VideoPokerRules::show_hint() {
    const std::int8_t code = get_card_hands(m_.deck[0], kVpCards);
    m_.look.rankCode[0] = code;
    m_.look.rankShown[0] = code >= 1;
}

void VideoPokerRules::cb_holdbtn_touched(int pos) {
    if (m_.leaving || pos < 0 || pos >= kVpCards || ex_cPopupType != 0)
        return;
    const ControlLook& button = m_.look.controls.hold[pos];
    if (button.mode == Control::Live && button.enabled)
        holdProc(pos);
}

void VideoPokerRules::card_touched(int pos) {
    if (m_.leaving || pos < 0 || pos >= kVpCards || ex_cPopupType != 0 || !m_.look.controls.touches)
        return;
    holdProc(pos);
}

// Hold buttons and card touches both end here. The state is checked again because this method is
// public and a flip outside holding would change which cards the draw keeps.
void VideoPokerRules::holdProc(int pos) {
    if (m_.gameState != VP_STATE_HOLDING || pos < 0 || pos >= kVpCards)
        return;
    m_.hold[pos] = !m_.hold[pos];
    show_holds();
    hide_hint();
}

void VideoPokerRules::hide_hint() {
    m_.look.rankCode[0] = 0;
    m_.look.rankShown[0] = false;
}

void VideoPokerRules::show_holds() {
    for (int i = 0; i < kVpCards; ++i) {
        m_.look.held[i] = m_.hold[i];
        // A bought hand previews the held main cards face up at the same places. The draw relies
        // on this: it turns no held place, so the face set here stays until the hand is settled.
        for (int r = 0; r < kVpExtraHands; ++r)
            if (m_.extra[r])
                m_.look.card[r + 1][i] = m_.hold[i] ? m_.deck[0][i] : kCardPlaceBack;
    }
}

void VideoPokerRules::draw() {
    if (m_.gameState != VP_STATE_HOLDING)
        return;
    set_touches(false);
    set_hold_buttons(Control::Hidden, false);
    set_game(VP_BTN_CHANGE, Control::Hidden, false);
    hide_hint(); // it named the dealt hand; a winning drawn hand shows its own when it is settled
    // Each extra deck takes the held cards to their places, so none of them can come again from it.
    for (int r = 0; r < kVpExtraHands; ++r) {
        if (!m_.extra[r])
            continue;
        std::int8_t* deck = m_.deck[r + 1];
        for (int i = 0; i < kVpCards; ++i) {
            if (!m_.hold[i])
                continue;
            // Swapping keeps the deck free of duplicates. If held card 2 is code 17 and this deck
            // has 17 at index 30, indexes 30 and 2 change places, and 17 can't be drawn again.
            for (int p = 0; p < kVpDeckSize; ++p) {
                if (deck[p] == m_.deck[0][i]) {
                    std::swap(deck[p], deck[i]);
                    break;
                }
            }
        }
    }
    // The main hand's replacements come from its own deck, from position 5 on.
    int next = kVpCards;
    bool allHeld = true;
    // With 0, 1 and 4 held, place 2 takes deck index 5 and place 3 takes index 6. The look still
    // shows the old faces, which the turns need as their starting picture.
    for (int i = 0; i < kVpCards; ++i) {
        if (m_.hold[i])
            continue;
        allHeld = false;
        std::swap(m_.deck[0][i], m_.deck[0][next++]);
    }
    // With all five held no card turns, so no report would ever settle the hands; they are settled
    // directly and the drawing state is skipped.
    if (allHeld) {
        game_result(0);
        for (int r = 0; r < kVpExtraHands; ++r)
            if (m_.extra[r])
                game_result(r + 1);
        return;
    }
    m_.gameState = VP_STATE_DRAWING;
    m_.tick = 0;
    for (int h = 0; h < kVpHands; ++h) {
        if (m_.result[h] != kVpHandInPlay)
            continue;
        m_.drawPos[h] = 0;
        draw_next(h);
    }
}

void VideoPokerRules::draw_next(int hand) {
    int pos = m_.drawPos[hand];
    while (pos < kVpCards && m_.hold[pos])
        ++pos;
    if (pos >= kVpCards) {
        game_result(hand);
        return;
    }
    m_.drawPos[hand] = static_cast<std::int8_t>(pos);
    turn(CardTurn::Draw, hand, pos, m_.look.card[hand][pos], m_.deck[hand][pos]);
}

// Settles a hand once: the in-play check makes a repeated call harmless, so pre_replaceScene can
// call it for every hand. The faces are written straight from the deck because on leaving some may
// not have turned yet.
void VideoPokerRules::game_result(int hand) {
    if (hand < 0 || hand >= kVpHands || m_.result[hand] != kVpHandInPlay)
        return;
    const std::int8_t code = get_card_hands(m_.deck[hand], kVpCards);
    m_.result[hand] = code;
    for (int i = 0; i < kVpCards; ++i)
        m_.look.card[hand][i] = m_.deck[hand][i];
    if (code >= 1) {
        m_.win[hand] = m_.bet[hand] * kMachinePayTable[code];
        m_.look.rankCode[hand] = code;
        m_.look.rankShown[hand] = true;
    }
    bool won = false;
    bool special = false;
    // Only the call that settles the last hand gets past this loop, so the state change and
    // doVideoPokerResult happen once per game. Hands not in play hold 0 and count as no win.
    for (std::int8_t result : m_.result) {
        if (result == kVpHandInPlay)
            return; // a hand is still drawing
        won = won || result >= 1;
        special = special || result == PAY_FLUSH || result == PAY_STRAIGHT_FLUSH || result == PAY_ROYAL_FLUSH;
    }
    m_.tick = 0;
    m_.gameState = VP_STATE_RESULT;
    if (won)
        doVideoPokerResult(1, special ? 1 : 0);
}

void VideoPokerRules::ok_clickProc() {
    // Ok comes at tick 30 and turns the cards down once.
    if (m_.gameState != VP_STATE_RESULT || m_.tick < kVpOkTick || m_.tick >= kVpCardsDownTick || m_.turnsOut > 0)
        return;
    set_game(VP_BTN_OK, Control::Hidden, false);
    for (int h = 0; h < kVpHands; ++h) {
        if (m_.result[h] >= 1)
            m_.result[h] = 0;
        m_.look.rankCode[h] = 0;
        m_.look.rankShown[h] = false;
    }
    bool mainUp = false;
    for (int h = 0; h < kVpHands; ++h) {
        m_.downPos[h] = 0;
        bool faceUp = false;
        // Card codes start at 0, while the empty and back markers are negative, so this finds
        // places that still show a face.
        for (std::int8_t place : m_.look.card[h])
            faceUp = faceUp || place >= 0;
        if (faceUp) {
            mainUp = mainUp || h == 0;
            down_next(h);
        }
    }
    // No turn of the main hand will finish and move the tick on, so it is moved here.
    if (!mainUp)
        m_.tick = kVpCardsDownTick;
}

// Turns down the next place showing a face, skipping backs and empty places. Only the main hand's
// end advances the tick; an extra hand that finishes just stops.
void VideoPokerRules::down_next(int hand) {
    int pos = m_.downPos[hand];
    while (pos < kVpCards && m_.look.card[hand][pos] < 0)
        ++pos;
    if (pos >= kVpCards) {
        if (hand == 0)
            m_.tick = kVpCardsDownTick;
        return;
    }
    m_.downPos[hand] = static_cast<std::int8_t>(pos);
    turn(CardTurn::Down, hand, pos, m_.look.card[hand][pos], kCardPlaceBack);
}
