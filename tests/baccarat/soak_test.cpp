#include "../support/visit_soak.h"
#include "baccarat_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>

namespace {

#if LUMARO_SANITIZED
constexpr int kDefaultCoups = 10000;
#else
constexpr int kDefaultCoups = 100000;
#endif

// LUMARO_BACCARAT_SOAK sets the number of coups for a longer run.
int soak_coups() {
    const char* env = std::getenv("LUMARO_BACCARAT_SOAK");
    return env ? std::max(1, std::atoi(env)) : kDefaultCoups;
}

bool live(const BaccaratTable& t, int tag) {
    return t.look.buttons[tag].mode == BacButtonMode::Active && t.look.buttons[tag].enabled;
}

// One visit to the table by an automatic user making random legal choices (bets on every zone, rebets, chip
// sets, popups in every state, the app going to the background), with the books kept from the outside: what
// every player holds, plus what lies on the table, plus what the house took, equals what they brought.
class Visit : public SeatedVisit<BaccaratHarness, kBacSeatCount, kBacComputerSeats> {
public:
    Visit(std::mt19937& choices, std::int64_t money) : SeatedVisit(money), choices_(choices) {
        h.view.landingTicks = 2;
    }

    std::int64_t held() const {
        const BaccaratTable& t = h.rules.table();
        // Leaving during the result pays the user at once what its bets and its chips in the air bring.
        std::int64_t sum = ex_lMyMoney + h.view.houseNet - t.leaveSettlement + h.view.creditsInFlight;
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

    void step() {
        BaccaratTable& t = h.t();
        const unsigned roll = choices_() % 1000;
        if (ex_cPopupType == kBacPopupClassSelect) {
            if (roll < 300)
                ex_cInfo[kInfoChipRow] = static_cast<std::int8_t>(lower_chip_row_for_popup(false) * (roll % 2));
            h.answer(roll < 800 || t.gameState == BAC_STATE_CLASS_SELECT ? kBacPopupOk : kBacPopupClose);
        } else if (ex_cPopupType == kBacPopupLeaveTable) {
            h.answer(roll < 50 ? kBacPopupYes : kBacPopupNo); // now and then the user really leaves
        } else if (t.gameState == BAC_STATE_LEVELUP) {
            h.rules.lvlbtn_touched();
            h.view.deliver();
        } else if (roll < 3) {
            h.view.openPopup(kBacPopupLeaveTable, true); // the back key, at any moment
        } else if (roll < 5) {
            ex_bCall = 1; // back from the background
        } else if (roll < 8) {
            h.rules.history_touched();
            h.view.deliver();
        } else if (t.gameState == BAC_STATE_BETTING && t.tick >= 1) {
            bet(t, roll);
        }
        remember_money();
        h.tick();
        remember_money();
    }

private:
    void bet(BaccaratTable& t, unsigned roll) {
        if (t.dealRequested)
            return;
        if (h.rules.user_bets() == 0 && ex_lMyMoney < current_chip(0)) {
            // Nothing left to bet: the user leaves the table.
            h.view.openPopup(kBacPopupLeaveTable, true);
            h.answer(kBacPopupYes);
            return;
        }
        if (roll < 150 && t.bettingOpen) {
            h.view.selected = static_cast<int>(choices_() % 5);
            h.touch_zone(static_cast<int>(choices_() % 3));
        } else if (roll < 170 && live(t, BAC_BTN_REBET)) {
            h.press(BAC_BTN_REBET);
        } else if (roll < 300 && live(t, BAC_BTN_DEAL)) {
            h.press(BAC_BTN_DEAL);
        }
    }

    std::mt19937& choices_;
};

TEST(BaccaratSoak, EveryChipIsAccountedForAndTheSequenceNeverSticks) {
    std::mt19937 choices(20261224);
    std::map<int, int> endings, winners;
    VisitSoak<Visit> soak("coup", 20000, BAC_STATE_DEALING, BAC_STATE_HISTORY,
                          {BAC_STATE_BETTING, BAC_STATE_RESHUFFLE, BAC_STATE_LEVELUP});
    soak.career = CareerTable::Baccarat;
    soak.userBooks = [](const Visit& visit) {
        const bool betting = visit.h.rules.table().gameState == BAC_STATE_BETTING;
        return ex_lMyMoney + (betting ? visit.h.rules.user_bets() : 0);
    };
    soak.ended = [&](Visit& visit) {
        const BaccaratTable& t = visit.h.t();
        if (!visit.h.view.left) {
            ASSERT_EQ(t.chipFlightsOut, 0);
            ASSERT_EQ(t.cardFlightsOut, 0);
        }
        ASSERT_LE(t.shoePos, kBacShoeSize);
        ++endings[t.gameState];
        ++winners[t.history.cell[t.history.last]];
    };
    soak.waiting = [](const Visit& visit) {
        const BaccaratTable& t = visit.h.rules.table();
        return t.gameState == BAC_STATE_BETTING && t.tick == 0;
    };
    int visits = 0;
    ASSERT_NO_FATAL_FAILURE(soak.run(choices, soak_coups(), visits));
    EXPECT_GT(endings[BAC_STATE_RESHUFFLE], 0);
    EXPECT_GT(visits, 1) << "the user ran out of chips and came back";
    for (int w : {WIN_PLAYER, WIN_BANKER, WIN_TIE})
        EXPECT_GT(winners[w], 0);
}

} // namespace
