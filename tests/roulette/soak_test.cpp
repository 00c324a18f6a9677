#include "roulette_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace {

// Spins of the soak: LUMARO_ROULETTE_SOAK_SPINS sets them (100000 for the long run); a short run by default, and
// a shorter one under the sanitizers.
int soak_spins() {
    if (const char* env = std::getenv("LUMARO_ROULETTE_SOAK_SPINS"))
        return std::max(1, std::atoi(env));
#if defined(__SANITIZE_ADDRESS__)
    return 500;
#else
    return 10000;
#endif
}

// What a board returns for a pocket, from the covered numbers of the spot table alone.
std::int64_t board_return(const std::int32_t* bets, int pocket) {
    const int n = pocket_number(pocket);
    std::int64_t back = 0;
    for (int s = 0; s < kSpotCount; ++s) {
        const BetSpot& spot = spot_table()[static_cast<std::size_t>(s)];
        if (bets[s] > 0 && (spot.covers >> n & 1))
            back += std::int64_t{bets[s]} * (spot.multiplier + 1);
    }
    return back;
}

// A random user at a table without save files: drops random chips anywhere (on and off the board), spins,
// switches auto mode, opens popups, changes the chip row and leaves now and then. After every tick the books
// must balance: the balance, the board and the house hold what the user brought; after every spin the balance
// moves by exactly what the board returns for the pocket.
class Soak {
public:
    explicit Soak(std::uint32_t seed) : rng_(seed) { enter(1000000); }

    void run(int spins) {
        int steps = 0;
        while (spins_ < spins) {
            step();
            if (::testing::Test::HasFatalFailure())
                return;
            ASSERT_EQ(ex_lMyMoney + h_->rules.board_total() + house_ + h_->view.houseNet - h_->g().leaveSettlement,
                      brought_)
                << "spin " << spins_ << " state " << int(h_->g().gameState) << " tick " << h_->g().tick;
            ASSERT_GE(ex_lMyMoney, 0);
            ASSERT_LT(++steps, spins * 400) << "the table stuck in state " << int(h_->g().gameState);
        }
    }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    void enter(std::int64_t money) {
        if (h_) {
            // What a left table keeps: the board, less what it paid for a pocket already drawn.
            house_ += h_->view.houseNet + h_->rules.board_total() - h_->g().leaveSettlement;
        }
        h_.reset();
        h_ = std::make_unique<RouletteHarness>(money, grade_for_balance(money), pick(3), false);
        h_->ticks = ticks_;
        h_->rules.enter_table();
        h_->view.deliver();
        h_->view.landingTicks = pick(3);
        inSpin_ = false;
    }

    void step() {
        RouletteGame& g = h_->g();
        if (h_->view.left || ex_lMyMoney < ex_nChipInfo[0]) {
            const std::int64_t topUp = ex_lMyMoney < 100000 ? 1000000 : 0;
            brought_ += topUp;
            enter(ex_lMyMoney + topUp);
            return;
        }
        if (ex_cPopupType == kRoPopupClassSelect) {
            if (pick(4) == 0)
                ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(pick(3));
            h_->answer(pick(5) == 0 && g.gameState != RO_STATE_CLASS_SELECT ? kRoPopupClose : kRoPopupOk);
        } else if (ex_cPopupType == kRoPopupLeaveTable) {
            h_->answer(pick(3) == 0 ? kRoPopupYes : kRoPopupNo);
            if (h_->view.left)
                return;
        } else if (g.gameState == RO_STATE_LEVELUP) {
            h_->rules.lvlbtn_touched();
            h_->view.deliver();
        } else {
            act(g);
        }
        watch_spin(g);
        h_->tick();
        ++ticks_;
        watch_spin(g);
    }

    void act(RouletteGame& g) {
        switch (pick(40)) {
            case 0:
                ex_bCall = 1;
                break;
            case 1:
                if (pick(20) == 0)
                    h_->view.openPopup(kRoPopupLeaveTable, true);
                break;
            case 2:
                h_->press(g.autoMode ? RO_BTN_AUTO_ON : RO_BTN_AUTO_OFF);
                break;
            case 3:
                h_->press(RO_BTN_REBET);
                break;
            case 4:
                h_->rules.history_touched();
                h_->view.deliver();
                break;
            case 5:
                if (pick(50) == 0) {
                    // A purchase credited by the host.
                    change_money(500000);
                    brought_ += 500000;
                    charges_ += 500000;
                    ex_cCharge = 1;
                }
                break;
            default:
                if (g.gameState == RO_STATE_BETTING && pick(3) == 0) {
                    if (h_->rules.pick_up(pick(5))) {
                        const float x = static_cast<float>(pick(4800)) / 10;
                        const float y = static_cast<float>(pick(8000)) / 10;
                        h_->rules.drag_to(x, y);
                        h_->rules.drop_at(x, y);
                    }
                } else if (pick(8) == 0) {
                    h_->press(RO_BTN_SPIN);
                }
                break;
        }
    }

    // Each spin: the stakes at the draw and the balance then; at the credit (or a settlement without one)
    // the balance must have moved by the board's return.
    void watch_spin(const RouletteGame& g) {
        // The board as it was spun: seen at the latest right after the board came back, before tick 5 settles it.
        const bool spun = g.gameState == RO_STATE_SPINNING || (g.gameState == RO_STATE_SETTLEMENT && g.tick < 5);
        if (!inSpin_ && spun) {
            inSpin_ = true;
            std::copy(std::begin(g.bets), std::end(g.bets), std::begin(spinBets_));
            balanceAtSpin_ = ex_lMyMoney;
            charges_ = 0;
        }
        const bool over = g.gameState == RO_STATE_BETTING || g.gameState == RO_STATE_LEVELUP || h_->view.left;
        if (inSpin_ && over) {
            inSpin_ = false;
            ++spins_;
            ASSERT_EQ(ex_lMyMoney - charges_, balanceAtSpin_ + board_return(spinBets_, g.result))
                << "spin " << spins_ << " pocket " << int(g.result);
        }
    }

    std::mt19937 rng_;
    std::unique_ptr<RouletteHarness> h_;
    std::int64_t brought_ = 1000000;
    std::int64_t house_ = 0;
    std::int64_t ticks_ = 0;
    int spins_ = 0;
    bool inSpin_ = false;
    std::int32_t spinBets_[kSpotCount] = {};
    std::int64_t balanceAtSpin_ = 0;
    std::int64_t charges_ = 0;
};

TEST(RouletteSoak, EveryChipIsAccountedForAndTheTableNeverSticks) {
    Soak soak(20261224);
    soak.run(soak_spins());
}

} // namespace
