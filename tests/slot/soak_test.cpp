// Random play at an instant view: lines, doubles, auto, spins, popups from the top bar and from the return to
// the foreground, chip-row changes, purchases and leaving at every state. After every step every chip is
// accounted for, and the machine always comes back to betting. LUMARO_SLOT_SOAK_SPINS sets the length.

#include "slot_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>

namespace {

int soak_spins() {
    const char* text = std::getenv("LUMARO_SLOT_SOAK_SPINS");
    if (text)
        return std::atoi(text);
#if defined(__SANITIZE_ADDRESS__)
    return 20000; // the sanitizers' build runs every test too, several times slower
#else
    return 100000;
#endif
}

struct Visit {
    Visit() { view.attach(rules); }
    SlotTestView view;
    SlotRules rules{view};
};

class Soak {
public:
    explicit Soak(unsigned seed) : rng_(seed), seed_(seed) {}

    void run(int spins) {
        enter();
        while (spins_ < spins && !failed_) {
            step();
            check();
        }
    }
    bool failed() const { return failed_; }
    const std::string& why() const { return why_; }
    int spins() const { return spins_; }
    int visits() const { return visits_; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }

    void enter() {
        if (ex_lMyMoney < ex_nChipInfo[0]) {
            change_money(100000); // the out-of-chips screen's grant
            purchases_ += 100000;
        }
        ex_cPopupType = 0;
        check_level();
        visit_ = std::make_unique<Visit>();
        visit_->view.reelTicks = pick(30);
        visit_->rules.enter_table();
        sinceProgress_ = 0;
        ++visits_;
    }

    SlotMachine& m() { return visit_->rules.machine(); }

    void tick() {
        ++h_.ticks;
        visit_->view.advance();
        visit_->rules.cb_SlotmachineTimer();
        visit_->view.deliver();
    }

    void answer_popup() {
        SlotRules& rules = visit_->rules;
        if (ex_cPopupType == kSlotPopupLeaveTable) {
            rules.popupbtn_touched(chance(30) ? kSlotPopupYes : kSlotPopupNo);
            return;
        }
        if (ex_cPopupType == kSlotPopupClassSelect && chance(40)) {
            const int row = pick(3);
            if (chip_row_affordable(row, true))
                ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(row);
        }
        if (chance(20)) {
            // A purchase credited while the popup is open.
            change_money(20000);
            purchases_ += 20000;
            ex_cCharge = 1;
        }
        rules.popupbtn_touched(chance(60) ? kSlotPopupOk : kSlotPopupClose);
    }

    void step() {
        SlotRules& rules = visit_->rules;
        const std::int8_t before = m().gameState;
        const std::int64_t staked = rules.total_bet();
        if (ex_cPopupType != 0 && chance(50)) {
            answer_popup();
        } else if (m().gameState == SLOT_STATE_LEVELUP && chance(20)) {
            rules.lvlbtn_touched();
        } else {
            const int what = pick(100);
            if (what < 25)
                rules.cb_gamebtn_touched(pick(kSlotButtonCount));
            else if (what < 26)
                ex_bCall = 1;
            else if (what < 27 && ex_cPopupType == 0 && visit_->view.isTopMenuEnabled())
                visit_->view.openPopup(chance(50) ? kSlotPopupClassSelect : kSlotPopupLeaveTable, true);
            else if (what < 28 && ex_cPopupType == 0 && m().gameState >= SLOT_STATE_BETTING)
                visit_->view.openPopup(kSlotPopupLeaveTable, true); // the back key: also while spinning
            else
                tick();
        }
        visit_->view.deliver();
        if (before == SLOT_STATE_BETTING && m().gameState == SLOT_STATE_STARTING) {
            spent_ += staked;
            ++spins_;
            sinceProgress_ = 0;
        }
        credited_ = std::accumulate(visit_->view.wins.begin(), visit_->view.wins.end(), creditedBefore_);
        if (visit_->view.left) {
            creditedBefore_ = credited_;
            enter();
        }
    }

    void fail(const std::string& why) {
        failed_ = true;
        why_ = why + " (spin " + std::to_string(spins_) + ", visit " + std::to_string(visits_) + ", seed " +
               std::to_string(seed_) + ")";
    }

    void check() {
        const std::int64_t expected = start_ + purchases_ + credited_ - spent_;
        if (saved_balance() != expected) {
            fail("balance " + std::to_string(ex_lMyMoney) + " + held " + std::to_string(held_stakes()) +
                 " != " + std::to_string(expected));
            return;
        }
        const bool stakesHeld = m().gameState == SLOT_STATE_BETTING && !m().leaving;
        if (held_stakes() != (stakesHeld ? visit_->rules.total_bet() : 0)) {
            fail("held stakes " + std::to_string(held_stakes()) + " in state " + std::to_string(m().gameState));
            return;
        }
        if (ex_lMyMoney < 0) {
            fail("negative balance");
            return;
        }
        if (++sinceProgress_ > 20000)
            fail("no spin for 20000 steps in state " + std::to_string(m().gameState) + " tick " +
                 std::to_string(m().tick) + " popup " + std::to_string(ex_cPopupType));
    }

    SlotHarness h_{100000, 0, 1, false};
    std::mt19937 rng_;
    unsigned seed_;
    std::unique_ptr<Visit> visit_;
    std::int64_t start_ = 100000;
    std::int64_t purchases_ = 0;
    std::int64_t credited_ = 0;
    std::int64_t creditedBefore_ = 0;
    std::int64_t spent_ = 0;
    int spins_ = 0;
    int visits_ = 0;
    int sinceProgress_ = 0;
    bool failed_ = false;
    std::string why_;
};

TEST(SlotSoak, RandomPlayAccountsForEveryChipAndNeverSticks) {
    for (unsigned seed : {1u, 2u}) {
        Soak soak(seed);
        soak.run(soak_spins() / 2);
        ASSERT_FALSE(soak.failed()) << soak.why();
        EXPECT_GT(soak.visits(), 1) << "seed " << seed << ": the machine was never left";
    }
}

} // namespace
