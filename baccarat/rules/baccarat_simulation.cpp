/*
 * Plays the real table rules with an automatic user and checks the money from outside. Each step
 * lets the user act, delivers landings, moves the clock and the view on by one tick, runs the
 * rules' timer and delivers again. The nested view tallies house winnings and credits in the air
 * from the flights it is given, and held adds these to balances and bets for comparison with
 * brought. The balance, popup type and game clock live outside the object, so two simulations
 * alive together would disturb each other.
 */
#include "baccarat/rules/baccarat_simulation.h"

#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <cstring>

// The instant view, keeping the books from the chips it flies.
class BaccaratSimulation::View : public InstantBaccaratView {
public:
    explicit View(BaccaratSimulation& sim) : sim_(sim) {}

    // The house gains a lost bet and pays only the winnings: a Banker bet of 1000 has credit 1950
    // and stake 1000, so houseNet_ falls by 950. The credit counts as in flight until chipsLanding
    // takes it off, because the bet has already been cleared from the table.
    void flyChips(const BaccaratChipFlight& flight) override {
        if (flight.move == BacChipMove::Loss)
            sim_.houseNet_ += flight.amount;
        else if (flight.move == BacChipMove::Payout)
            sim_.houseNet_ -= flight.credit - flight.stake;
        sim_.creditsInFlight_ += flight.credit;
        InstantBaccaratView::flyChips(flight);
    }
    void seatChanged(int seat) override {
        // The player leaving takes its money away; the new one brings its own.
        const std::int64_t money = sim_.rules_->table().others[seat].money;
        // If the seat last held 5000 and the newcomer has 8000, brought_ rises by 3000. A visit
        // starts with lastMoney_ at zero, so a first arrival counts in full.
        sim_.brought_ += money - sim_.lastMoney_[seat];
        sim_.lastMoney_[seat] = money;
    }

protected:
    void chipsLanding(const BaccaratChipFlight& flight) override { sim_.creditsInFlight_ -= flight.credit; }

private:
    BaccaratSimulation& sim_;
};

BaccaratSimulation::BaccaratSimulation(const Settings& settings) : settings_(settings), choices_(settings.seed) {
    set_writable_directory("/nonexistent/"); // no save path is ever built: nothing is written
    // Each seed starts the clock one hour later: 36000 ticks at ten per second are 3600 seconds.
    // Widening the seed first keeps the product from overflowing.
    ticks_ = std::int64_t{settings.seed} * 36000;
    // The clock reads ticks_ through this object, so the destructor has to replace it.
    set_game_clock({[this] { return static_cast<std::time_t>(1700000000 + ticks_ / 10); }, {}});
    fresh_visit();
}

BaccaratSimulation::~BaccaratSimulation() {
    set_game_clock({});
    ex_cPopupType = 0;
    stakes_dealt();
}

void BaccaratSimulation::fresh_visit() {
    const std::int8_t info[8] = {0, 1, 0, 0, 1, 0, 0, 0};
    std::memcpy(ex_cInfo, info, sizeof info);
    stakes_dealt();
    ex_lMyMoney = settings_.money;
    ex_lTmpMyMoney = settings_.money;
    ex_cPopupType = 0;
    ex_bCall = 0;
    ex_cCharge = 0;
    ex_cTmpGradeOffset = 0;
    ex_cTmpChipOffset = 1;
    set_minmax_bet();
    houseNet_ = 0;
    creditsInFlight_ = 0;
    std::memset(lastMoney_, 0, sizeof lastMoney_);
    brought_ = settings_.money;
    // Offset so that career_net less careerStart_ equals the balance. With a record of 500 and
    // 150000 chips it is -149500; after a net win of 950 the difference is 1450 + 149500 = 150950.
    careerStart_ = career_net(CareerTable::Baccarat) - settings_.money;
    // The rules keep a reference to the view, so it is created first, then attached before
    // enter_table can use it.
    view_ = std::make_unique<View>(*this);
    view_->landingTicks = settings_.user == User::Random ? 2 : 0;
    rules_ = std::make_unique<BaccaratRules>(*view_);
    view_->attach(*rules_);
    rules_->enter_table();
    view_->deliver();
}

// Stays level through a whole bet. When 1000 on Banker wins, the bet drops by 1000 and houseNet_
// by 950 while creditsInFlight_ rises by 1950; the landing then moves the 1950 into the balance.
std::int64_t BaccaratSimulation::held() const {
    const BaccaratTable& t = rules_->table();
    // Leaving during the result pays the user at once what its bets and its chips in the air bring.
    std::int64_t sum = ex_lMyMoney + houseNet_ - t.leaveSettlement + creditsInFlight_;
    if (t.leaving)
        sum -= t.userCreditsInFlight;
    for (int s = 0; s < kBacSeatCount; ++s) {
        if (s != kBacUserSeat)
            sum += t.others[s].money;
        for (int z = 0; z < kZoneCount; ++z)
            sum += t.bet[s][z];
    }
    return sum;
}

bool BaccaratSimulation::career_matches() const {
    // Bets not yet dealt are still the user's: the record counts them when the cards go out.
    const bool betting = rules_->table().gameState == BAC_STATE_BETTING;
    const std::int64_t undealt = betting ? rules_->user_bets() : 0;
    return career_net(CareerTable::Baccarat) - careerStart_ == ex_lMyMoney + undealt;
}

// Must follow whatever can change a computer player's money, or seatChanged would book winnings as
// chips brought in.
void BaccaratSimulation::remember_money() {
    for (int seat : kBacComputerSeats)
        lastMoney_[seat] = rules_->table().others[seat].money;
}

void BaccaratSimulation::top_up() {
    // A steady user keeps its bankroll where it started, so that the grade and the limits never change: the
    // difference goes in or out of the books as the user's own.
    const std::int64_t delta = settings_.money - ex_lMyMoney;
    change_money(delta);
    brought_ += delta;
    // After a win of 950 delta is -950, so careerStart_ rises by 950 and career_matches still
    // holds.
    careerStart_ -= delta;
}

bool BaccaratSimulation::play_coup() {
    bool inCoup = false;
    for (int ticks = 0; ticks < 100000; ++ticks) {
        step();
        const BaccaratTable& t = rules_->table();
        if (view_->left) {
            // The visit is over (out of chips, or the user left): the next user sits down.
            reshuffled_ = false;
            // Read before fresh_visit resets the balance. That call also replaces the rules, so t
            // must not be used after it.
            lastReturned_ = ex_lMyMoney - moneyAtDeal_;
            fresh_visit();
            return true;
        }
        // Relies on the state numbers from DEALING to HISTORY holding only the states of a coup in
        // play.
        if (t.gameState >= BAC_STATE_DEALING && t.gameState <= BAC_STATE_HISTORY) {
            inCoup = true;
            if (t.winner != WIN_NONE) {
                // Copied while the coup is still in play, since game_init clears the table's own
                // values for the next one.
                lastWinner_ = t.winner;
                lastCards_ = t.dealStep;
            }
        } else if (inCoup) {
            reshuffled_ = t.gameState == BAC_STATE_RESHUFFLE;
            lastReturned_ = ex_lMyMoney - moneyAtDeal_;
            return true;
        }
    }
    return false;
}

void BaccaratSimulation::step() {
    if (settings_.user == User::Steady)
        steady_user();
    else
        random_user();
    view_->deliver();
    remember_money();
    ++ticks_;
    view_->advance();
    rules_->cb_BaccaratTimer();
    view_->deliver();
    remember_money();
    // Once false it stays false, so a single mismatch at any tick shows in the final answer.
    careerBalanced_ = careerBalanced_ && career_matches();
}

void BaccaratSimulation::steady_user() {
    BaccaratTable& t = rules_->table();
    if (ex_cPopupType != 0) {
        rules_->popupbtn_touched(ex_cPopupType == kBacPopupClassSelect ? kBacPopupOk : kBacPopupNo);
    } else if (t.gameState == BAC_STATE_LEVELUP) {
        rules_->lvlbtn_touched();
    } else if (t.gameState == BAC_STATE_BETTING && t.tick >= 1 && !t.dealRequested) {
        if (rules_->user_bets() == 0) {
            top_up();
            rules_->set_user_bettingMoney(kBacUserSeat, settings_.zone, settings_.unit);
        } else if (t.look.buttons[BAC_BTN_DEAL].enabled) {
            lastStaked_ = rules_->user_bets();
            // Taken after the bet has left the balance, so last_returned includes the stake: 1950
            // for a winning 1000 on Banker, 0 for a loss.
            moneyAtDeal_ = ex_lMyMoney;
            rules_->cb_gamebtn_touched(BAC_BTN_DEAL);
        }
    }
}

// One roll from 0 to 999 picks the action, and a branch whose condition fails passes the roll on.
// With betting open, 8 to 149 places a chip; if betting is closed and Rebet disabled, the same
// rolls can press Deal.
void BaccaratSimulation::random_user() {
    BaccaratTable& t = rules_->table();
    const unsigned roll = choices_() % 1000;
    if (ex_cPopupType == kBacPopupClassSelect) {
        // An even roll selects row 0, an odd one the row lower_chip_row_for_popup returns.
        if (roll < 300)
            ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(lower_chip_row_for_popup(false) * (roll % 2));
        rules_->popupbtn_touched(roll < 800 || t.gameState == BAC_STATE_CLASS_SELECT ? kBacPopupOk : kBacPopupClose);
    } else if (ex_cPopupType == kBacPopupLeaveTable) {
        rules_->popupbtn_touched(roll < 50 ? kBacPopupYes : kBacPopupNo);
    } else if (t.gameState == BAC_STATE_LEVELUP) {
        rules_->lvlbtn_touched();
    } else if (roll < 3) {
        view_->openPopup(kBacPopupLeaveTable, true); // the back key, at any moment
    } else if (roll < 5) {
        ex_bCall = 1; // back from the background
    } else if (roll < 8) {
        rules_->history_touched();
    } else if (t.gameState == BAC_STATE_BETTING && t.tick >= 1 && !t.dealRequested) {
        if (rules_->user_bets() == 0 && ex_lMyMoney < current_chip(0)) {
            view_->openPopup(kBacPopupLeaveTable, true); // nothing left to bet: the user leaves
            rules_->popupbtn_touched(kBacPopupYes);
        } else if (roll < 150 && t.bettingOpen) {
            view_->selected = static_cast<int>(choices_() % 5);
            rules_->zone_touched(static_cast<int>(choices_() % 3));
        } else if (roll < 170 && t.look.buttons[BAC_BTN_REBET].enabled) {
            rules_->cb_gamebtn_touched(BAC_BTN_REBET);
        } else if (roll < 300 && t.look.buttons[BAC_BTN_DEAL].enabled) {
            rules_->cb_gamebtn_touched(BAC_BTN_DEAL);
        }
    }
}
