/*
 * Plays the slot rules at random and keeps a separate account of the money to hold against theirs.
 * run() alternates step(), which makes one random move, with check(), which compares balance,
 * career record and held stakes with that account. While a visit lasts its view counts the wins;
 * enter() adds them to the running totals before it puts a fresh visit in place. Player state and
 * clock are global, so two soaks must not overlap.
 */
#include "slot/rules/slot_soak.h"

#include "slot/rules/instant_view.h"
#include "state/career.h"
#include "state/game_clock.h"
#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

namespace {

constexpr std::int64_t kStartMoney = 100000;
constexpr std::int64_t kGrant = 100000;     // what the out-of-chips screen gives back
constexpr std::int64_t kPurchase = 20000;   // a purchase credited while a popup is open
constexpr std::int64_t kStuckSteps = 20000; // steps without a spin that count as stuck

} // namespace

// One visit to the machine; the view counts what it credits.
struct SlotSoak::Visit {
    class View : public InstantSlotView {
    public:
        void showWin(std::int64_t amount, std::int64_t) override {
            credited += amount;
            ++wins;
        }
        std::int64_t credited = 0;
        std::int64_t wins = 0;
    };
    Visit() { view.attach(rules); }
    // Declared before the rules because they keep a reference to it, and members are built in this
    // order; attach() runs once both exist.
    View view;
    SlotRules rules{view};
};

SlotSoak::SlotSoak(unsigned seed) : rng_(seed), seed_(seed) {
    reset_player_state();
    stakes_dealt();
    ex_cInfo[kInfoChipRow] = 1;
    ex_lMyMoney = kStartMoney;
    start_ = kStartMoney;
    careerStart_ = career_net(CareerTable::Slot);
    set_minmax_bet();
    // Game time follows the seed and the tick count, ten ticks to a second: seed 2 after 50 ticks
    // gives 1600000000 + 15838 + 5.
    set_game_clock({[this] { return static_cast<std::time_t>(1600000000 + 7919LL * seed_ + ticks_ / 10); }, {}});
}

SlotSoak::~SlotSoak() {
    visit_.reset();
    // The clock function captures this object, so it has to be replaced before the object is gone.
    set_game_clock({});
    stakes_dealt();
    ex_cPopupType = 0;
}

// Gives 0 to n - 1; n must be at least 1, since the distribution needs an upper bound no lower
// than its lower one.
int SlotSoak::pick(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng_);
}

// The target is a running total: run(100) followed by run(150) plays 50 more spins in the visit
// already open.
bool SlotSoak::run(std::int64_t spins, const std::function<void(std::int64_t)>& progress) {
    if (!visit_)
        enter();
    while (spins_ < spins) {
        const std::int64_t before = spins_;
        step();
        if (!check())
            return false;
        if (progress && spins_ != before)
            progress(spins_);
    }
    return true;
}

void SlotSoak::enter() {
    if (visit_) {
        // leavePaid is added separately because pre_replaceScene() pays that win straight into the
        // balance, without showWin().
        credited_ += visit_->view.credited + visit_->rules.machine().leavePaid;
        wins_ += visit_->view.wins;
    }
    if (ex_lMyMoney < ex_nChipInfo[0]) {
        change_money(kGrant);
        purchases_ += kGrant;
    }
    ex_cPopupType = 0;
    check_level(); // leaving a table runs the general grade check
    // enter_table() does not reset the leaving flag, so a new visit needs a new machine.
    visit_ = std::make_unique<Visit>();
    visit_->view.reelTicks = pick(30);
    visit_->rules.enter_table();
    sinceProgress_ = 0;
    ++visits_;
}

void SlotSoak::tick() {
    ++ticks_;
    visit_->view.advance();
    visit_->rules.cb_SlotmachineTimer();
    visit_->view.deliver();
}

void SlotSoak::answer_popup() {
    SlotRules& rules = visit_->rules;
    if (ex_cPopupType == kSlotPopupLeaveTable) {
        rules.popupbtn_touched(chance(25) ? kSlotPopupYes : kSlotPopupNo);
        return;
    }
    if (ex_cPopupType == kSlotPopupClassSelect && chance(40)) {
        const int row = pick(3);
        // The row is written before the button is touched, because the OK answer compares it with
        // the previous row to see a change.
        if (chip_row_affordable(row, true))
            ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(row);
    }
    // The money arrives before the answer, so when that answer leads on to the next game,
    // lead_on() already judges the larger balance.
    if (chance(20)) {
        change_money(kPurchase);
        purchases_ += kPurchase;
        ex_cCharge = 1;
    }
    rules.popupbtn_touched(chance(60) ? kSlotPopupOk : kSlotPopupClose);
}

void SlotSoak::step() {
    SlotRules& rules = visit_->rules;
    SlotMachine& m = rules.machine();
    const std::int8_t before = m.gameState;
    // Read before the move, since the move itself may start the spin that takes these stakes.
    const std::int64_t staked = rules.total_bet();
    if (ex_cPopupType != 0 && chance(50)) {
        answer_popup();
    } else if (m.gameState == SLOT_STATE_LEVELUP && chance(20)) {
        rules.lvlbtn_touched();
    } else {
        const int what = pick(1000);
        if (what < 250) {
            rules.cb_gamebtn_touched(pick(kSlotButtonCount));
        } else if (what < 260) {
            ex_bCall = 1; // back from the background
        } else if (what < 266 && ex_cPopupType == 0 && visit_->view.isTopMenuEnabled()) {
            // With the top menu off, 260 to 265 fall through to the next branch, which needs a
            // state of at least betting; with a popup open they end as a tick.
            visit_->view.openPopup(chance(70) ? kSlotPopupClassSelect : kSlotPopupLeaveTable, true);
        } else if (what < 268 && ex_cPopupType == 0 && m.gameState >= SLOT_STATE_BETTING) {
            visit_->view.openPopup(kSlotPopupLeaveTable, true); // the back key, also while spinning
        } else {
            tick();
        }
    }
    visit_->view.deliver();
    if (before == SLOT_STATE_BETTING && m.gameState == SLOT_STATE_STARTING) {
        spent_ += staked;
        ++spins_;
        sinceProgress_ = 0;
    }
    // Comes last: enter() destroys the visit that rules and m refer to.
    if (visit_->view.left)
        enter();
}

void SlotSoak::fail(const std::string& why) {
    why_ = why + " (spin " + std::to_string(spins_) + ", visit " + std::to_string(visits_) + ", seed " +
           std::to_string(seed_) + ")";
}

bool SlotSoak::check() {
    const SlotMachine& m = visit_->rules.machine();
    // From 100000, with 20000 bought, 5000 won and 3000 spun, 122000 is expected, and the career
    // record must have moved by 2000.
    const std::int64_t expected = start_ + purchases_ + credited_ + visit_->view.credited + m.leavePaid - spent_;
    if (career_net(CareerTable::Slot) - careerStart_ != credited_ + visit_->view.credited + m.leavePaid - spent_) {
        fail("the career record's payouts less stakes are not what the machine paid and took");
        return false;
    }
    if (saved_balance() != expected) {
        fail("balance " + std::to_string(ex_lMyMoney) + " + held " + std::to_string(held_stakes()) + " is not " +
             std::to_string(expected));
        return false;
    }
    // Leaving returns the stakes but keeps the betting state, so the state alone does not tell
    // whether any are held.
    const bool stakesHeld = m.gameState == SLOT_STATE_BETTING && !m.leaving;
    if (held_stakes() != (stakesHeld ? visit_->rules.total_bet() : 0)) {
        fail("stakes held " + std::to_string(held_stakes()) + " in state " + std::to_string(m.gameState));
        return false;
    }
    // Both a spin and a new visit restart this count, so the limit applies within one visit.
    if (++sinceProgress_ > kStuckSteps) {
        fail("no spin for " + std::to_string(kStuckSteps) + " steps in state " + std::to_string(m.gameState) +
             " tick " + std::to_string(m.tick) + " popup " + std::to_string(ex_cPopupType));
        return false;
    }
    return true;
}
