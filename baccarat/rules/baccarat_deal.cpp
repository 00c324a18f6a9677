/*
 * Sets up a coup, deals it card by card and announces the winner. The next six cards are fixed
 * before betting opens, so the outcome is already settled in the shoe. Each landing feeds the
 * tableau, which either calls for another card or ends the deal and switches to the result state.
 * When the user leaves early, the same six cards are played ahead on a copy.
 */
#include "baccarat/rules/baccarat_rules.h"

#include "host/host_calls.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/player_state.h"

#include <cstdlib>
#include <cstring>

// Clears the bets without paying them, so money must be settled first. The shoe position, the
// state and bettingOpen are left to the callers.
void BaccaratRules::game_init() {
    t_.tick = 0;
    t_.dealRequested = 0;
    t_.dealStep = 0;
    t_.tableau = Tableau{};
    t_.lastChipIndex = kBacNoLastChip;
    t_.pendingTie = 0;
    t_.pulseCounter = kBacPulseOff;
    t_.winner = WIN_NONE;
    t_.coupReported = false;
    std::memset(t_.bet, 0, sizeof t_.bet);
    for (BacSettleRecord& record : t_.record) {
        record.tie = 0;
        record.amount = 0;
    }
    for (OtherPlayer& player : t_.others)
        player.clearHurryWord();
    clear_table_look();
    for (bool& marker : t_.look.zoneMarker)
        marker = true;
    set_button(BAC_BTN_REBET, BacButtonMode::Inactive, false);
    set_button(BAC_BTN_DEAL, BacButtonMode::Inactive, false);
    t_.look.dealPulse = false;

    std::srand(static_cast<unsigned>(game_time()));
    // The seat order: three draws from the seats left, one more draw that is not used, the last seat.
    std::int8_t left[4] = {0, 1, 3, 4};
    for (int k = 0; k < 3; ++k) {
        const int i = std::rand() % (4 - k);
        t_.order[k] = left[i];
        // Closes the gap left by the drawn seat. Drawing i = 1 first takes seat 1 and moves two
        // one-byte entries, leaving 0, 3, 4.
        std::memmove(left + i, left + i + 1, static_cast<std::size_t>(3 - k - i));
    }
    (void)std::rand();
    t_.order[3] = left[0];
}

void BaccaratRules::card_first_get_6() {
    // Keeps the start of the coup, as shoePos moves on with every card that leaves the shoe.
    t_.dealStart = t_.shoePos;
    for (int k = 0; k < kCoupCards; ++k)
        t_.cardCodes[k] = coup_card(k);
    view_.prepareCards(t_.cardCodes);
}

void BaccaratRules::throw_card() {
    const int k = t_.dealStep;
    ++t_.cardFlightsOut;
    t_.look.shoeCardShown = false; // the flying card leaves from the mouth; the next shows when it has passed
    view_.flyCard({coup_card(k), static_cast<std::int8_t>(k), static_cast<std::int8_t>(t_.tableau.next_side()),
                   static_cast<std::int8_t>(t_.tableau.next_index())});
}

// The position advances when a card leaves the shoe, not when it lands, and stops at the shoe's
// size.
void BaccaratRules::cb_remainCardNum_view() {
    if (t_.shoePos < kBacShoeSize)
        ++t_.shoePos;
    t_.look.shoeCardShown = true;
}

void BaccaratRules::cb_cardShoe_done(const BaccaratCardFlight& flight) {
    // Counted down before the checks, so that even a landing that is then ignored is no longer
    // counted as flying.
    if (t_.cardFlightsOut > 0)
        --t_.cardFlightsOut;
    if (t_.leaving || t_.gameState != BAC_STATE_DEALING || flight.k != t_.dealStep)
        return;
    // The k-th card dealt is the one shown and the one counted.
    t_.tableau.land(card_point(flight.code));
    t_.dealStep = t_.tableau.step;
    t_.look.cardsShown = t_.dealStep;
    t_.look.totalsShown = true;
    if (t_.tableau.decided) {
        // Only a coup that ends on four cards with an 8 or 9 counts. One that stands at 7 to 6
        // also ends on four but is no natural.
        const bool natural = t_.tableau.step == 4 && (t_.tableau.playerTotal >= 8 || t_.tableau.bankerTotal >= 8);
        if (natural && user_bets() > 0)
            career_count(CareerTable::Baccarat, kCareerNaturals);
        t_.gameState = BAC_STATE_RESULT;
        t_.tick = 0;
        return;
    }
    throw_card();
}

void BaccaratRules::show_result() {
    t_.winner = t_.tableau.winner();
    static const char* const kSounds[] = {"", "snd/player_win.ogg", "snd/banker_win.ogg", "snd/tie_win.ogg"};
    if (t_.winner >= WIN_PLAYER && t_.winner <= WIN_TIE)
        play(kSounds[t_.winner]);
    t_.look.zoneMarker[ZONE_PLAYER] = t_.winner == WIN_PLAYER;
    t_.look.zoneMarker[ZONE_BANKER] = t_.winner == WIN_BANKER;
    t_.look.zoneMarker[ZONE_TIE] = t_.winner == WIN_TIE;
    t_.look.winnerShown = t_.winner;
    report_result(t_.winner);
}

// Reports a coup at most once, whether from the result or from leaving; game_init clears the flag.
// Only a winning bet is reported, and winner - 1 is its zone: Banker is winner 2, zone 1.
void BaccaratRules::report_result(int winner) {
    if (t_.coupReported)
        return;
    t_.coupReported = true;
    const std::int64_t* user = t_.bet[kBacUserSeat];
    if (winner == WIN_TIE) {
        if (user[ZONE_TIE] > 0)
            doBaccaratResult(1, 1);
    } else if (winner != WIN_NONE && user[winner - 1] > 0) {
        doBaccaratResult(1, 0);
    }
}

Tableau BaccaratRules::coup_outcome() const {
    // The coup's six cards are fixed when it starts, so the cards still in the shoe finish it as the deal would.
    Tableau outcome = t_.tableau;
    // After three landed cards this continues with index 3 and stops as soon as the tableau is
    // decided, at the sixth card at the latest.
    while (!outcome.decided && outcome.step < kCoupCards)
        outcome.land(card_point(coup_card(outcome.step)));
    return outcome;
}
