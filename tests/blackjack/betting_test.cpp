/*
 * Follows the blackjack user's stake from the first chip to the payout, comparing the balance in
 * play (ex_lMyMoney), the saved file and the figure reported to the host. A chip leaves the
 * balance at once, but until Deal a save still counts it as the user's; from Deal on it is spent.
 * The tests drive the table with touches, buttons, popup answers and ticks. Where a hand must be
 * played out, its cards are arranged before the bet is dealt. Unless a test passes its own amount,
 * a harness starts with 100,000.
 */
#include "blackjack_harness.h"

#include "host/host_callbacks.h"
#include "state/grades.h"
#include "state/player_state.h"
#include "state/save_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hands for the other seats, with the user's place left empty. None is a pair or a blackjack, so
// no seat can split or finish on its first two cards.
const std::vector<std::string> kStanders = {"T7", "T8", "", "T9", "97"};

// Works on a copy, so one test's hand never leaks into another's.
std::vector<std::string> with_user(const std::string& user) {
    std::vector<std::string> seats = kStanders;
    seats[kUserSeat] = user;
    return seats;
}

// Both parts are needed: a button can look Active and still be disabled.
bool live(const BlackjackHarness& h, int tag) {
    const ButtonLook& button = h.rules.table().look.buttons[tag];
    return button.mode == ButtonMode::Active && button.enabled;
}

// Stand going live marks the user's turn. A failed ASSERT returns only from this helper, so the
// calling test carries on after it.
void reach_user_turn(BlackjackHarness& h) {
    ASSERT_TRUE(h.tick_until([&] { return live(h, BTN_STAND); }, 500));
}

// At grade 0 with chip row 1 the rack holds 500, 1000, 5000, 10000, 50000.
class BlackjackBetting : public testing::Test {
protected:
    // Without the write there would be no 100,000 on file, and a test could not tell an unchanged
    // save from one never made.
    void SetUp() override {
        h.open_table();
        h.tick();
        moneyInfoWrite(); // the balance on disk before any stake
    }
    BlackjackHarness h;
};

// The shown balance drops to 90,000 while the file stays at 100,000, so reloading before Deal
// would give the stake back. X2 is live because doubling to 20,000 stays within both the limit and
// the balance.
TEST_F(BlackjackBetting, AChipTakesItsValueFromTheBalanceWithoutSaving) {
    h.view.selected = 3; // 10,000
    h.touch_circle();
    EXPECT_EQ(h.t().bet[kUserSeat][0], 10000);
    EXPECT_EQ(ex_lMyMoney, 90000);
    EXPECT_EQ(h.saved_money(), 100000);
    EXPECT_FALSE(h.t().look.fingerHint) << "the first chip removes the hint for good";
    EXPECT_TRUE(live(h, BTN_REBET));
    EXPECT_TRUE(live(h, BTN_DEAL));
    EXPECT_TRUE(live(h, BTN_X2));
    EXPECT_EQ(h.t().look.stacks[kUserSeat][0][0], 10000);
}

// Two chips reach exactly 100,000, so the limit itself is allowed. The balance is then 0 and the
// third chip fails both checks; the single message shows that the maximum is checked first.
TEST_F(BlackjackBetting, ChipsOverTheMaximumOrTheBalanceAreRefused) {
    h.view.selected = 4; // 50,000
    h.touch_circle();
    h.touch_circle();
    EXPECT_TRUE(h.view.messageBars.empty());
    h.touch_circle(); // 150,000 > 100,000
    ASSERT_EQ(h.view.messageBars.size(), 1u);
    EXPECT_EQ(h.view.messageBars[0], kMessageMaxBet);
    EXPECT_EQ(h.t().bet[kUserSeat][0], 100000);

    // Here 5,000 is well under the limit and only the balance of 4,000 stands in the way.
    BlackjackHarness poor(4000);
    poor.open_table();
    poor.tick();
    poor.view.selected = 2; // 5,000
    poor.touch_circle();
    ASSERT_EQ(poor.view.messageBars.size(), 1u);
    EXPECT_EQ(poor.view.messageBars[0], kMessageNoMoney);
    EXPECT_EQ(poor.t().bet[kUserSeat][0], 0);
    EXPECT_EQ(ex_lMyMoney, 4000);
}

// The first case touches both bounds at once: doubling 50,000 uses up the remaining 50,000 and
// lands exactly on the maximum. In the second, 60,000 is down and only 40,000 is left, so the
// balance could not cover it either.
TEST_F(BlackjackBetting, TimesTwoDoublesTheStakeOnlyWithinLimitAndBalance) {
    struct {
        int chip;
        int touches;
        bool offered;
    } cases[] = {{4, 1, true}, {3, 6, false}}; // 50,000 doubles to 100,000; 60,000 would pass the limit
    for (const auto& c : cases) {
        BlackjackHarness t;
        t.open_table();
        t.tick();
        t.view.selected = c.chip;
        for (int i = 0; i < c.touches; ++i)
            t.touch_circle();
        EXPECT_EQ(live(t, BTN_X2), c.offered) << c.chip;
        const std::int32_t stake = t.t().bet[kUserSeat][0];
        // Pressed in both cases, so the second also shows that a button not on offer leaves the
        // stake alone.
        t.press(BTN_X2);
        EXPECT_EQ(t.t().bet[kUserSeat][0], c.offered ? 2 * stake : stake);
    }
}

// No save is needed, because the file never counted the stake as gone.
TEST_F(BlackjackBetting, RebetGivesTheStakeBackWithoutSaving) {
    h.view.selected = 3;
    h.touch_circle();
    h.press(BTN_REBET);
    EXPECT_EQ(h.t().bet[kUserSeat][0], 0);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.saved_money(), 100000);
    EXPECT_EQ(h.t().look.buttons[BTN_DEAL].mode, ButtonMode::Inactive);
    EXPECT_TRUE(h.t().look.circleEnabled) << "enabled again once the chips are home";
}

TEST_F(BlackjackBetting, DealSavesTheBalanceAfterTheStakes) {
    h.view.selected = 3;
    h.touch_circle();
    h.press(BTN_DEAL);
    EXPECT_EQ(h.saved_money(), 90000);
    // The stake is remembered here so that the next game can put it down again.
    EXPECT_EQ(h.t().rebetAmount, 10000);
    EXPECT_FALSE(h.t().look.circleEnabled);
    EXPECT_FALSE(h.view.rackEnabled);
    for (int tag : {BTN_REBET, BTN_X2, BTN_DEAL})
        EXPECT_EQ(h.t().look.buttons[tag].mode, ButtonMode::Hidden);
}

// The pulse begins on the fiftieth tick exactly, and taking the bet back ends it at once.
TEST_F(BlackjackBetting, DealButtonPulsesAfterFiftyTicks) {
    h.view.selected = 1;
    h.touch_circle();
    h.tick(49);
    EXPECT_FALSE(h.t().look.dealPulse);
    h.tick();
    EXPECT_TRUE(h.t().look.dealPulse);
    h.press(BTN_REBET);
    EXPECT_FALSE(h.t().look.dealPulse);
}

TEST_F(BlackjackBetting, TheDealPulseCountStartsOnlyTheFirstTimeDealShowsInAGame) {
    h.view.selected = 1;
    h.touch_circle();
    h.tick(30);
    h.press(BTN_REBET); // Deal goes grey: the count stands
    h.tick(5);
    h.touch_circle();
    // The count is 30 + 19 = 49 here, and the next tick makes fifty. Counting the five grey ticks
    // would start the pulse too early, and starting afresh after the Rebet would delay it.
    h.tick(19);
    EXPECT_FALSE(h.t().look.dealPulse);
    h.tick();
    EXPECT_TRUE(h.t().look.dealPulse) << "fifty ticks with Deal offered, counted across the Rebet";
}

// Deal pressed while the computer players still bet: the stake has not reached the cards. A chip-row change
// then takes it back, as leaving does, and the refund is saved.
TEST_F(BlackjackBetting, AChipRowChangeAfterDealButBeforeTheCardsRefundsAndSavesTheStake) {
    h.view.selected = 3;
    h.touch_circle();
    h.press(BTN_DEAL);
    ASSERT_EQ(h.t().gameState, BJ_STATE_BETTING);
    ASSERT_EQ(h.saved_money(), 90000);
    h.view.openPopup(kPopupTypeClassSelect, true);
    // The popup's choice travels in ex_cInfo, so it has to be set before OK is answered.
    ex_cInfo[kInfoChipRow] = 0;
    h.answer(kPopupOk);
    EXPECT_EQ(h.t().bet[kUserSeat][0], 0);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.saved_money(), 100000);
    EXPECT_EQ(h.reported_money(), 100000);
    // The request to deal must fall together with the stake; otherwise the table would go on to a
    // hand in which the user has no bet.
    h.tick(40);
    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING) << "no deal without the user's stake";
    EXPECT_TRUE(h.t().look.circleEnabled);
}

TEST_F(BlackjackBetting, TheNextGameStartsWithTheLastStakeDown) {
    // The user's 19 beats the dealer's 17, so the 5,000 bet wins 5,000. The next stake then comes
    // off that new balance.
    h.arrange_deal(with_user("T9"), "T7");
    h.bet_and_deal(5000);
    // The condition plays the hand as well as watching it: it presses Stand whenever that is live,
    // until the table is back at betting.
    ASSERT_TRUE(h.tick_until([&] {
        if (live(h, BTN_STAND))
            h.press(BTN_STAND);
        return h.t().gameState == BJ_STATE_BETTING;
    }));
    EXPECT_EQ(h.t().bet[kUserSeat][0], 0);
    h.tick(); // betting tick 1
    EXPECT_EQ(h.t().bet[kUserSeat][0], 5000);
    EXPECT_EQ(ex_lMyMoney, 100000 + 5000 - 5000);
    EXPECT_FALSE(h.t().look.betPointer);
}

TEST_F(BlackjackBetting, NoAutomaticStakeTheBalanceCannotCover) {
    // The user stands on 16 against 17 and loses 60,000, leaving 40,000. The old stake is then
    // dropped altogether, not cut down to what is left, and the pointer asks for a new bet.
    h.arrange_deal(with_user("T6"), "T7");
    h.bet_and_deal(60000);
    ASSERT_TRUE(h.tick_until([&] {
        if (live(h, BTN_STAND))
            h.press(BTN_STAND);
        return h.t().gameState == BJ_STATE_BETTING;
    }));
    ASSERT_EQ(ex_lMyMoney, 40000);
    h.tick();
    EXPECT_EQ(h.t().bet[kUserSeat][0], 0);
    EXPECT_EQ(h.t().rebetAmount, 0);
    EXPECT_TRUE(h.t().look.betPointer);
}

// A purchase credited while a stake lies on the circle saves the balance with the stake still counted as the
// player's; however the stake is taken back afterwards, the file, the host and the shown balance agree.
enum class TakeBack { Rebet, ChipRowChange, Leaving };

// Runs the same purchase once for each way of taking the stake back.
class BlackjackHeldStake : public testing::TestWithParam<TakeBack> {
protected:
    void SetUp() override {
        h.open_table();
        h.tick();
    }
    BlackjackHarness h;
};

TEST_P(BlackjackHeldStake, ASaveDuringBettingNeverCountsTheStakeAsSpent) {
    h.view.selected = 2; // 5,000
    h.touch_circle();
    ASSERT_EQ(ex_lMyMoney, 95000);
    setCharge(1000); // no frame poster: applied at once, as on the frame thread
    // The purchase is added to the balance without the stake, 95,000 + 1,000, while the save and
    // the report add the 5,000 on the circle and come to 101,000.
    EXPECT_EQ(ex_lMyMoney, 96000);
    EXPECT_EQ(h.saved_money(), 101000);
    EXPECT_EQ(h.reported_money(), 101000);
    switch (GetParam()) {
        case TakeBack::Rebet:
            h.press(BTN_REBET);
            break;
        case TakeBack::ChipRowChange:
            h.view.openPopup(kPopupTypeClassSelect, true);
            ex_cInfo[kInfoChipRow] = 0;
            h.answer(kPopupOk);
            break;
        case TakeBack::Leaving:
            h.rules.pre_replaceScene();
            break;
    }
    // The save already counted the stake, so its return must not be added to the file again; that
    // would give 106,000.
    EXPECT_EQ(h.t().bet[kUserSeat][0], 0);
    EXPECT_EQ(ex_lMyMoney, 101000);
    EXPECT_EQ(h.saved_money(), 101000);
    EXPECT_EQ(h.reported_money(), 101000);
}

std::string take_back_name(const testing::TestParamInfo<TakeBack>& info) {
    // Indexed by the enum's value, so the names must stay in the order of TakeBack.
    static const char* const kNames[] = {"Rebet", "ChipRowChange", "Leaving"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, BlackjackHeldStake,
                         testing::Values(TakeBack::Rebet, TakeBack::ChipRowChange, TakeBack::Leaving), take_back_name);

// Deal moves the 5,000 from held to spent, which lowers the file from 101,000 to 96,000. The
// second purchase then adds just its own 1,000; a stake still held would make it 102,000.
TEST_F(BlackjackBetting, AStakeCountsAsSpentFromTheDealOn) {
    h.view.selected = 2;
    h.touch_circle();
    setCharge(1000);
    ASSERT_EQ(h.saved_money(), 101000);
    h.press(BTN_DEAL);
    EXPECT_EQ(h.saved_money(), 96000);
    EXPECT_EQ(h.reported_money(), 96000);
    setCharge(1000);
    EXPECT_EQ(h.saved_money(), 97000) << "the dealt stake is no longer held";
}

TEST(BlackjackBalance, EveryFurtherStakeOfPlayIsSavedAtOnce) {
    struct {
        const char* name;
        std::string user;
        std::string dealer;
        std::vector<std::string> play;
        int action;
        // The balance after the further stake and before any payout: Double and Split each add
        // another 1,000, and insurance costs half the stake, 500.
        std::int64_t moneyAfter;
    } cases[] = {
        {"Double", "65", "T7", {"9"}, BTN_DOUBLE, 100000 - 2000},
        {"Split", "88", "T7", {"T", "T"}, BTN_SPLIT, 100000 - 2000},
        {"Insurance", "T9", "A7", {}, -1, 100000 - 1500},
    };
    for (const auto& c : cases) {
        BlackjackHarness h;
        h.open_table();
        h.arrange_deal(with_user(c.user), c.dealer, c.play);
        h.bet_and_deal(1000);
        // Insurance is offered in a popup and not by a button, so a negative action marks it. It
        // is also asked before the user's turn, so there is no wait for Stand.
        if (c.action < 0) {
            ASSERT_TRUE(h.tick_until([&] { return ex_cPopupType == kPopupTypeInsurance; }, 10));
            h.answer(kPopupYes);
        } else {
            reach_user_turn(h);
            h.press(c.action);
            if (c.action == BTN_SPLIT)
                h.tick(5); // the split itself follows at tick 5
        }
        EXPECT_EQ(ex_lMyMoney, c.moneyAfter) << c.name;
        EXPECT_EQ(h.saved_money(), c.moneyAfter) << c.name;
    }
}

TEST(BlackjackBalance, AWinIsCreditedAndSavedWhenItsPayoutLands) {
    BlackjackHarness h;
    // With payouts landing at once, the balance before the credit could not be seen.
    h.view.landingTicks = 3;
    h.open_table();
    h.arrange_deal(with_user("T9"), "T7");
    h.bet_and_deal(1000);
    ASSERT_TRUE(h.tick_until([&] {
        if (live(h, BTN_STAND))
            h.press(BTN_STAND);
        return h.t().gameState == BJ_STATE_SETTLEMENT;
    }));
    // Stops while the payout is in the air. The emptiness test must come first, since back() on an
    // empty list is undefined.
    ASSERT_TRUE(h.tick_until([&] { return !h.view.chips.empty() && h.view.chips.back().move == ChipMove::Payout; }));
    EXPECT_EQ(ex_lMyMoney, 99000) << "not before the payout lands";
    EXPECT_EQ(h.saved_money(), 99000);
    h.tick(3);
    // The payout brings the stake and an equal win, 2,000 in all, on top of the 99,000.
    EXPECT_EQ(ex_lMyMoney, 101000);
    EXPECT_EQ(h.saved_money(), 101000);
    EXPECT_EQ(ex_lTmpMyMoney, 99000) << "the count-up starts from the balance before the win";
}

} // namespace
