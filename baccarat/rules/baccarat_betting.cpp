/*
 * Moves stakes between balances and betting zones, from the first chip to the moment the coup is
 * dealt. A zone touch books the stake at once and sends a chip flying; the landing callback then
 * draws the stack and lets the user bet again. Computer seats book through the same method, driven
 * by ticks from the betting state. Rebet returns all of the user's stakes, while Deal makes them
 * final and starts the cards now or leaves dealRequested for the betting state to find.
 * bettingOpen is the lock that keeps the user from betting while a chip is on its way.
 */
#include "baccarat/rules/baccarat_rules.h"

#include "state/career.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstdlib>

void BaccaratRules::zone_touched(int zone) {
    // The range check also protects the arrays indexed by zone further down.
    if (t_.leaving || ex_cPopupType != 0 || t_.gameState != BAC_STATE_BETTING || !t_.bettingOpen || t_.dealRequested ||
        zone < 0 || zone >= kZoneCount)
        return;
    const std::int64_t amount = current_chip(view_.selectedChip());
    // The limit covers the user's zones together, not each one. With a maximum of 1000 and 900
    // down, a chip of 100 is accepted and a chip of 200 is refused.
    if (user_bets() + amount > ex_nMaxBet) {
        view_.showMessageBar(kBacMessageMaxBet);
        return;
    }
    if (ex_lMyMoney < amount) {
        view_.showMessageBar(kBacMessageNoMoney);
        return;
    }
    // One coup takes at most one of Player and Banker; Tie is always open.
    if (zone == ZONE_PLAYER) {
        // A dark marker means the zone is closed. A chip on Player darkens Banker, so a later
        // touch on Banker ends here until Rebet or the next coup lights the markers again.
        if (!t_.look.zoneMarker[ZONE_PLAYER])
            return;
        t_.look.zoneMarker[ZONE_BANKER] = false;
    } else if (zone == ZONE_BANKER) {
        if (!t_.look.zoneMarker[ZONE_BANKER])
            return;
        t_.look.zoneMarker[ZONE_PLAYER] = false;
    }
    set_user_bettingMoney(kBacUserSeat, zone, amount);
    t_.look.fingerHint = false;
    t_.look.fingerShown = false;
}

// Books a stake for any seat. The user's goes through stake_down so that it can still be returned
// before the deal; a computer player simply pays from its own money.
void BaccaratRules::set_user_bettingMoney(int seat, int zone, std::int64_t amount) {
    t_.bet[seat][zone] += amount;
    refresh_bet_label(seat);
    if (seat == kBacUserSeat) {
        stake_down(amount); // saved at Deal
        // Stays closed until the chip lands and user_bet_landed opens it again.
        t_.bettingOpen = false;
        t_.lastChipIndex = static_cast<std::int8_t>(view_.selectedChip());
        reset_betChip_btn(true);
        view_.refreshBalance();
    } else {
        t_.others[seat].money -= amount;
    }
    // The drawn stack is left alone here; it changes only when this flight arrives.
    fly_chips({BacChipMove::Bet, static_cast<std::int8_t>(seat), static_cast<std::int8_t>(zone), amount, 0, 0});
}

// Runs for every seat. The stack is assigned, not added to, so a chip that lands after Rebet has
// cleared the bets draws 0 and not a stray stack.
void BaccaratRules::cb_chipmove_user_zone(const BaccaratChipFlight& flight) {
    chip_flight_done();
    // The zone's stack is rebuilt for the seat's whole bet there.
    t_.look.stacks[flight.seat][flight.zone] = t_.bet[flight.seat][flight.zone];
    if (flight.seat == kBacUserSeat)
        user_bet_landed();
}

void BaccaratRules::user_bet_landed() {
    // Bets taken back, a deal requested or the coup over while the chips flew: nothing more to offer.
    if (t_.leaving || t_.gameState != BAC_STATE_BETTING || t_.dealRequested || user_bets() <= 0)
        return;
    t_.bettingOpen = t_.rackEnabled;
    set_button(BAC_BTN_REBET, BacButtonMode::Active, true);
    set_button(BAC_BTN_DEAL, BacButtonMode::Active, true);
    // Zero starts the count in state_betting that turns on the Deal pulse; each further landing
    // starts it afresh.
    t_.pulseCounter = 0;
}

// The total must be read before the bets are cleared. Also used when a new chip row is chosen
// during betting.
void BaccaratRules::rebetproc() {
    const std::int64_t bets = user_bets();
    stake_back(bets); // not saved: the bets were never saved as spent
    for (std::int64_t& bet : t_.bet[kBacUserSeat])
        bet = 0;
    t_.look.betLabel[kBacUserSeat] = 0;
    reset_betChip_btn(true);
    view_.refreshBalance();
    for (bool& marker : t_.look.zoneMarker)
        marker = true;
    set_button(BAC_BTN_REBET, BacButtonMode::Inactive, false);
    set_button(BAC_BTN_DEAL, BacButtonMode::Inactive, false);
    t_.look.dealPulse = false;
    t_.pulseCounter = kBacPulseOff;
    bool flying = false;
    for (int zone = 0; zone < kZoneCount; ++zone) {
        // The chips that fly home are those drawn, not those booked. With 100 landed and 50 still
        // in the air, 150 returns to the balance but a stack of 100 leaves the zone.
        const std::int64_t shown = t_.look.stacks[kBacUserSeat][zone];
        t_.look.stacks[kBacUserSeat][zone] = 0;
        if (shown > 0) {
            flying = true;
            fly_chips({BacChipMove::Rebet, kBacUserSeat, static_cast<std::int8_t>(zone), shown, 0, 0});
        }
    }
    // Betting opens again when the chips are home.
    t_.bettingOpen = !flying && t_.gameState == BAC_STATE_BETTING;
}

void BaccaratRules::cb_gamebtn_touched(int tag) {
    if (t_.leaving || tag < 0 || tag >= kBacButtonCount || ex_cPopupType != 0)
        return;
    const BacButtonLook& button = t_.look.buttons[tag];
    if (button.mode != BacButtonMode::Active || !button.enabled)
        return; // a hidden, grey or disabled button takes no press
    // Both act only while the user's bets are still the user's.
    if (t_.gameState != BAC_STATE_BETTING || t_.dealRequested)
        return;
    play("snd/command.ogg");
    if (tag == BAC_BTN_REBET)
        rebetproc();
    else
        deal_pressed();
}

// The stakes are made final before the balance is saved. From then on dealRequested blocks zones
// and buttons.
void BaccaratRules::deal_pressed() {
    stakes_dealt();
    moneyInfoWrite(); // the balance after the bets
    reset_betChip_btn(false);
    t_.bettingOpen = false;
    set_button(BAC_BTN_REBET, BacButtonMode::Inactive, false);
    set_button(BAC_BTN_DEAL, BacButtonMode::Inactive, false);
    t_.look.dealPulse = false;
    t_.pulseCounter = kBacPulseOff;
    for (bool& marker : t_.look.zoneMarker)
        marker = false;
    t_.dealRequested = 1;
    // If every seat already has a bet, the cards start at once. Otherwise the remaining seats get
    // their turns and state_betting starts the deal from tick 46.
    bool everySeat = true;
    for (int s = 0; s < kBacSeatCount; ++s)
        everySeat = everySeat && (t_.bet[s][ZONE_PLAYER] > 0 || t_.bet[s][ZONE_BANKER] > 0 || t_.bet[s][ZONE_TIE] > 0);
    if (everySeat)
        start_dealing();
}

// The tick goes back to 0 so that state_dealing begins its count at 1.
void BaccaratRules::start_dealing() {
    t_.gameState = BAC_STATE_DEALING;
    t_.tick = 0;
    career_stake(CareerTable::Baccarat, user_bets()); // from here the bets are spent
}

void BaccaratRules::otherInfo_init(int seat, std::int8_t nameIndex) {
    seat_other_player(t_.others[seat], nameIndex);
    view_.seatChanged(seat);
}

void BaccaratRules::replace_leaving_players() {
    for (int seat : kBacComputerSeats) {
        if (!other_must_leave(t_.others[seat]))
            continue;
        // The new player sits down at the first tick of the seat's betting turn.
        t_.look.panelShown[seat] = false;
        otherInfo_init(seat, t_.nameDeck[t_.nameCursor]);
        // After the last name the cursor returns to 0, so the deck is used in a circle.
        t_.nameCursor = static_cast<std::int8_t>(t_.nameCursor >= kOtherNameCount - 1 ? 0 : t_.nameCursor + 1);
    }
}

// One tick of a computer seat's turn, where k is its place in the order and t the tick by which it
// must bet. For k = 0, t is 10: on earlier ticks it bets with a chance of one half, at tick 10 for
// certain. Setting the tick to t + 5 = 15 ends the turn early, as the next tick, 16, belongs to
// the next seat.
void BaccaratRules::set_others_betting(int k, int t) {
    const int seat = t_.order[k];
    // Within its own turn a seat gets here only after a split, as the other bets end the turn. The
    // tie part follows at random, at the latest on tick t + 5.
    if (t_.bet[seat][ZONE_PLAYER] > 0 || t_.bet[seat][ZONE_BANKER] > 0) {
        const int r = std::rand();
        if (r % 2 == 1 && t_.tick != t + 5)
            return;
        if (t_.pendingTie > 0) {
            const std::int64_t tie = t_.pendingTie;
            t_.pendingTie = 0;
            set_user_bettingMoney(seat, ZONE_TIE, tie);
        }
        return;
    }
    const int r = std::rand();
    if (r % 2 == 1 && t_.tick != t)
        return;
    const std::int64_t stake = get_others_bettingMoney(t_.others[seat].money, OverCapStake::MinimumBet);
    const std::int64_t mb = ex_nMinBet;
    // One draw in twenty puts the whole stake on Tie, but only a stake no larger than chip 1 of
    // the row.
    if (std::rand() % 20 == 3 && stake <= current_chip(1)) {
        set_user_bettingMoney(seat, ZONE_TIE, stake);
        t_.tick = t + 5;
        return;
    }
    const bool small = stake < 10 * mb;
    const int r1 = std::rand();
    const int r2 = std::rand() % 10;
    const int zone = r1 % 2 == 0 ? ZONE_PLAYER : ZONE_BANKER;
    // Only a stake of at least ten minimum bets is split, one time in ten. With a minimum of 100
    // and a stake of 1500, a draw of 2 keeps 300 for Tie and puts 1200 on the main zone.
    if (small || r2 != 3) {
        t_.pendingTie = 0;
        set_user_bettingMoney(seat, zone, stake);
        t_.tick = t + 5;
    } else {
        // A split: the tie part follows in a later tick of the same turn.
        t_.pendingTie = mb * (std::rand() % 4 + 1);
        set_user_bettingMoney(seat, zone, stake - t_.pendingTie);
    }
}

// The leading `::` selects the free function; the bare name would find this member, which takes
// one argument.
void BaccaratRules::setHurryup(int seat) {
    ::setHurryup(t_.others[seat], t_.look.bubble[seat]);
}

void BaccaratRules::run_betting_hurryup() {
    run_hurryup(t_.others, t_.look.bubble, kHurryBetting);
}
