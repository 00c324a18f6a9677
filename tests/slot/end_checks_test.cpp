#include "slot_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Ends a spin with no win and runs the result to its end checks.
void lose_spin(SlotHarness& h) {
    h.arrange_stops(0, 0, 2);
    h.spin_and_settle(1);
    h.tick(kResultEndTick - kNoWinJumpTick);
}

TEST(SlotEndChecks, ABalanceBelowTheSelectedChipLeavesForTheOutOfChipsScreen) {
    SlotHarness h{1500, 0, 0};
    h.open_table();
    h.stake_lines(1);
    lose_spin(h);
    EXPECT_EQ(ex_lMyMoney, 500);
    EXPECT_TRUE(h.view.left);
    EXPECT_TRUE(h.m().leaving);
    EXPECT_EQ(h.saved_money(), 500);
}

TEST(SlotEndChecks, AWinReachingTheNextGradeCelebratesAndDisablesTheMachine) {
    SlotHarness h{199000, 0, 0};
    h.open_table();
    h.stake_lines(1);
    h.press(SLOT_BTN_AUTO_ON);
    h.press(SLOT_BTN_BET_PLUS);
    h.arrange_stops(0, 6, 2); // oranges on line 2
    h.spin_and_settle(kResultEndTick);
    ASSERT_EQ(ex_lMyMoney, 197000 + 5000);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_LEVELUP);
    EXPECT_EQ(current_grade(), 1);
    EXPECT_EQ(h.view.levelUps, 1);
    EXPECT_EQ(h.host->count("doGradeChange"), 1);
    EXPECT_FALSE(h.m().autoOn);
    EXPECT_EQ(h.m().lines, 0);
    h.tick(50);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_LEVELUP);
    h.rules.lvlbtn_touched();
    EXPECT_EQ(h.m().gameState, SLOT_STATE_CLASS_SELECT);
    EXPECT_EQ(ex_cPopupType, kSlotPopupClassSelect);
    EXPECT_EQ(ex_nMaxBet, 500000);
    h.answer(kSlotPopupOk);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_BETTING);
}

// The end checks open the class popup when the balance is below the row's third chip. However that popup is
// closed, and whatever the balance is by then, the next game follows.
struct PopupExit {
    const char* name;
    std::int64_t purchase; // credited while the popup is open
    int button;
};

class SlotEndCheckPopup : public ::testing::TestWithParam<PopupExit> {};

TEST_P(SlotEndCheckPopup, AnyClosingLeadsOnToTheNextGame) {
    const PopupExit& p = GetParam();
    SlotHarness h{8000, 0, 1}; // row 1: 500, 1,000, 5,000 ...
    h.open_table();
    ASSERT_EQ(h.rules.bet_unit(), 5000);
    h.stake_lines(1);
    lose_spin(h);
    ASSERT_EQ(ex_lMyMoney, 3000);
    ASSERT_EQ(ex_cPopupType, kSlotPopupClassSelect);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_RESULT);
    EXPECT_EQ(h.m().look.buttons[SLOT_BTN_SPIN], SlotButtonMode::Grey);
    if (p.purchase > 0) {
        change_money(p.purchase);
        ex_cCharge = 1;
        h.tick(3); // the popup keeps the machine still
    }
    h.answer(p.button);
    EXPECT_EQ(ex_cPopupType, 0);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_BETTING);
    EXPECT_FALSE(h.m().controlsLocked);
    EXPECT_EQ(h.m().look.buttons[SLOT_BTN_BET_PLUS],
              ex_lMyMoney >= h.rules.bet_unit() ? SlotButtonMode::Live : SlotButtonMode::Grey);
    h.tick(40);
    EXPECT_EQ(h.m().gameState, SLOT_STATE_BETTING);
    EXPECT_EQ(ex_lMyMoney, 3000 + p.purchase);
}

INSTANTIATE_TEST_SUITE_P(Exits, SlotEndCheckPopup,
                         ::testing::Values(PopupExit{"Ok", 0, kSlotPopupOk}, PopupExit{"Close", 0, kSlotPopupClose},
                                           PopupExit{"OkAfterAPurchase", 50000, kSlotPopupOk},
                                           PopupExit{"CloseAfterAPurchase", 50000, kSlotPopupClose}),
                         [](const ::testing::TestParamInfo<PopupExit>& info) { return std::string(info.param.name); });

// One line at 5,000 with 1,000 left; the app comes back from the background during the spin, so the class
// popup opens; the reels stop on three crowns under it. Confirming the popup (which lowers the row: the
// balance is below the row's third chip) must not drop the 150,000 owed.
struct OwedCase {
    const char* name;
    int button;
};

class SlotPopupDuringSpin : public ::testing::TestWithParam<OwedCase> {};

TEST_P(SlotPopupDuringSpin, ThePayoutOwedIsCreditedBeforeTheNextGame) {
    SlotHarness h{6000, 0, 1};
    h.open_table();
    h.view.reelTicks = 20;
    h.stake_lines(1);
    ASSERT_EQ(ex_lMyMoney, 1000);
    h.arrange_stops(0, 0, 0);
    h.press(SLOT_BTN_SPIN);
    h.tick(6);
    ASSERT_EQ(h.m().gameState, SLOT_STATE_RUNNING);
    ex_bCall = 1;
    h.tick();
    ASSERT_EQ(ex_cPopupType, kSlotPopupClassSelect);
    ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_RESULT; }, 100));
    EXPECT_EQ(h.m().tick, 0);
    EXPECT_EQ(ex_cInfo[kInfoChipRow], 0) << "the popup lowered the row";
    h.answer(GetParam().button);
    ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_BETTING; }, 100));
    EXPECT_EQ(saved_balance(), 151000) << "the next game may have staked the line again";
    EXPECT_EQ(h.saved_money(), 151000);
    EXPECT_EQ(h.view.wins, (std::vector<std::int64_t>{150000}));
}

INSTANTIATE_TEST_SUITE_P(Answers, SlotPopupDuringSpin,
                         ::testing::Values(OwedCase{"Ok", kSlotPopupOk}, OwedCase{"Close", kSlotPopupClose}),
                         [](const ::testing::TestParamInfo<OwedCase>& info) { return std::string(info.param.name); });

// An automatic spin does not save when it starts; when the class popup holds the ticks as its reels stop on a
// loss, the file must still stop counting its stakes as the player's.
TEST(SlotAutoSpin, AReturnFromTheBackgroundDuringTheSpinLeavesTheFileAtTheBalance) {
    SlotHarness h{40000, 0, 1};
    h.open_table();
    h.stake_lines(1);
    h.press(SLOT_BTN_AUTO_ON);
    h.arrange_stops(0, 0, 2);
    h.spin_and_settle(1);
    ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_BETTING; }, 100));
    h.view.reelTicks = 20;
    h.arrange_stops(0, 6, 2);
    ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_RUNNING; }, 100));
    const std::int64_t balance = ex_lMyMoney;
    ex_bCall = 1;
    h.tick();
    ASSERT_EQ(ex_cPopupType, kSlotPopupClassSelect);
    ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_RESULT; }, 100));
    ASSERT_EQ(h.m().tick, 0) << "the popup holds the result's ticks";
    ASSERT_EQ(h.m().payoutTotal, 0);
    EXPECT_EQ(ex_lMyMoney, balance);
    EXPECT_EQ(h.saved_money(), balance);
}

TEST(SlotEndChecks, AChipRowChangeDuringASpinClearsTheStakesAfterTheResult) {
    SlotHarness h{40000, 0, 1};
    h.open_table();
    h.view.reelTicks = 20;
    h.stake_lines(2);
    h.press(SLOT_BTN_AUTO_ON);
    h.arrange_stops(0, 0, 0);
    h.press(SLOT_BTN_SPIN);
    h.tick(6);
    h.view.openPopup(kSlotPopupClassSelect, true);
    ex_cInfo[kInfoChipRow] = 0;
    h.answer(kSlotPopupOk);
    ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_BETTING; }, 200));
    EXPECT_EQ(ex_lMyMoney, 30000 + 150000) << "the crowns on line 1 at 5,000 were paid";
    EXPECT_EQ(h.m().lines, 0);
    EXPECT_FALSE(h.m().autoOn);
    EXPECT_EQ(h.rules.bet_unit(), 1000);
    EXPECT_EQ(held_stakes(), 0);
}

TEST(SlotEndChecks, LeavingDuringASpinKeepsTheStakesSpentAndSavesTheBalance) {
    SlotHarness h{100000, 0, 0};
    h.open_table();
    h.view.reelTicks = 20;
    h.stake_lines(3);
    h.press(SLOT_BTN_AUTO_ON);
    h.arrange_stops(0, 0, 2);
    h.spin_and_settle(kResultEndTick - kNoWinJumpTick + 1);
    ASSERT_EQ(h.m().gameState, SLOT_STATE_BETTING);
    h.tick(kAutoSpinTick);
    ASSERT_EQ(h.m().gameState, SLOT_STATE_STARTING) << "the automatic spin";
    h.view.openPopup(kSlotPopupLeaveTable, true);
    h.answer(kSlotPopupYes);
    EXPECT_EQ(ex_lMyMoney, 94000);
    EXPECT_EQ(h.saved_money(), 94000);
}

// The stops are drawn at the spin, so leaving before the win is credited pays it, once, wherever the reels
// stood: one line at 5,000 and three crowns on it bring 150,000.
TEST(SlotEndChecks, LeavingBeforeAWinIsCreditedPaysItOnce) {
    enum class Leave { BeforeAnyReelStarts, WhileTheReelsTurn, AfterTheyStopUnderTheQuestion };
    struct Case {
        const char* name;
        Leave when;
        bool crowns;
        std::int64_t balance;
    } cases[] = {
        {"before any reel starts", Leave::BeforeAnyReelStarts, true, 245000},
        {"while the reels turn", Leave::WhileTheReelsTurn, true, 245000},
        {"the reels stop under the question", Leave::AfterTheyStopUnderTheQuestion, true, 245000},
        {"a losing spin", Leave::AfterTheyStopUnderTheQuestion, false, 95000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotHarness h;
        h.open_table();
        h.view.reelTicks = 20;
        h.stake_lines(1);
        ASSERT_EQ(h.m().lineBet[0], 5000);
        h.arrange_stops(0, 0, c.crowns ? 0 : 2);
        h.press(SLOT_BTN_SPIN);
        if (c.when != Leave::BeforeAnyReelStarts) {
            ASSERT_TRUE(h.tick_until([&] { return h.m().gameState == SLOT_STATE_RUNNING; }, 20));
        }
        h.view.openPopup(kSlotPopupLeaveTable, true);
        if (c.when == Leave::AfterTheyStopUnderTheQuestion) {
            h.tick(30);
            ASSERT_EQ(h.m().gameState, SLOT_STATE_RESULT);
        }
        h.answer(kSlotPopupYes);
        ASSERT_TRUE(h.view.left);
        EXPECT_EQ(ex_lMyMoney, c.balance);
        EXPECT_EQ(h.saved_money(), c.balance);
        EXPECT_EQ(h.host->firstArgs("doSlotmachineResult"), (std::vector<long long>{c.crowns ? 1 : 0}));
        h.tick(60);
        EXPECT_EQ(ex_lMyMoney, c.balance) << "paid once";
        EXPECT_EQ(held_stakes(), 0);
    }
}

// The largest line bet at the top grade: row 2's third chip, 5,000,000, doubled. Three crowns pay 30 times
// it; every product and the credit are 64-bit.
TEST(SlotTopGrade, TheLargestLineBetOnThreeCrownsIsPaidExactly) {
    const std::int64_t start = 1000000000;
    SlotHarness h{start, 5, 2};
    h.open_table();
    ASSERT_EQ(h.rules.bet_unit(), 5000000);
    h.stake_lines(1);
    h.press(SLOT_BTN_DOUBLE);
    ASSERT_EQ(h.m().lineBet[0], 10000000);
    EXPECT_EQ(h.m().look.buttons[SLOT_BTN_DOUBLE], SlotButtonMode::Live) << "undo only; no line exceeds this";
    h.arrange_stops(0, 0, 0);
    h.spin_and_settle(1);
    EXPECT_EQ(h.view.wins, (std::vector<std::int64_t>{300000000}));
    EXPECT_EQ(ex_lMyMoney, start - 10000000 + 300000000);
    EXPECT_EQ(h.saved_money(), ex_lMyMoney);
}

TEST(SlotTopGrade, ACreditNearTheTopOfTheBalanceStopsThere) {
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    SlotHarness h{top - 1000, 5, 0};
    h.open_table();
    h.stake_lines(1);
    h.arrange_stops(0, 0, 0);
    h.spin_and_settle(1);
    EXPECT_EQ(ex_lMyMoney, top);
    EXPECT_EQ(h.saved_money(), top);
}

} // namespace
