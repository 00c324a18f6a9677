/*
 * Plays the betting phase of the slot table through button presses and checks where the chips
 * stand afterwards. Staked chips leave ex_lMyMoney at once but are counted by held_stakes(), and
 * saved_balance() still includes them until Spin spends them. Undoing a double, dropping a line,
 * changing the chip row or leaving the table returns them to the balance. Other cases set the
 * money or ex_nMaxBet too low for a press, to pin the grey buttons and the messages.
 */
#include "slot_harness.h"

#include "host/host_callbacks.h"
#include "state/money.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Bets = std::vector<std::int64_t>;

Bets line_bets(const SlotMachine& m) {
    return Bets(std::begin(m.lineBet), std::end(m.lineBet));
}

std::vector<bool> doubled_markers(const SlotMachine& m) {
    return std::vector<bool>(std::begin(m.look.markerDoubled), std::end(m.look.markerDoubled));
}

std::vector<bool> lit_markers(const SlotMachine& m) {
    return std::vector<bool>(std::begin(m.look.markerLit), std::end(m.look.markerLit));
}

// Grade 0, chip row 0: the bet unit is the row's third chip, 1,000; the table maximum 100,000.
class SlotBetting : public ::testing::Test {
protected:
    SlotHarness h{100000, 0, 0};
    void SetUp() override { h.open_table(); }
};

TEST_F(SlotBetting, DoubleThenAFourthLineThenDoubleAgainHalvesOnlyTheDoubledLines) {
    ASSERT_EQ(h.rules.bet_unit(), 1000);
    h.stake_lines(3);
    h.press(SLOT_BTN_DOUBLE);
    EXPECT_EQ(line_bets(h.m()), (Bets{2000, 2000, 2000, 0, 0}));
    EXPECT_EQ(ex_lMyMoney, 94000);
    EXPECT_EQ(doubled_markers(h.m()), (std::vector<bool>{true, true, true, false, false}));

    // The new line joins at the plain 1,000, which leaves doubled and undoubled lines side by
    // side.
    h.press(SLOT_BTN_BET_PLUS);
    EXPECT_EQ(line_bets(h.m()), (Bets{2000, 2000, 2000, 1000, 0}));
    EXPECT_EQ(ex_lMyMoney, 93000);
    EXPECT_EQ(lit_markers(h.m()), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(doubled_markers(h.m()), (std::vector<bool>{true, true, true, false, false}));

    // With doubled lines present, Double works as an undo: the three lines at 2,000 give back
    // 1,000 each, 93,000 to 96,000, and the fourth stays as it is.
    h.press(SLOT_BTN_DOUBLE);
    EXPECT_EQ(line_bets(h.m()), (Bets{1000, 1000, 1000, 1000, 0}));
    EXPECT_EQ(ex_lMyMoney, 96000);
    EXPECT_EQ(doubled_markers(h.m()), (std::vector<bool>(5, false)));
    EXPECT_EQ(h.m().look.totalBet, 4000);
}

TEST_F(SlotBetting, StakesAreHeldAsThePlayersUntilTheSpin) {
    h.stake_lines(2);
    EXPECT_EQ(ex_lMyMoney, 98000);
    EXPECT_EQ(held_stakes(), 2000);
    EXPECT_EQ(saved_balance(), 100000);
    h.press(SLOT_BTN_BET_MINUS);
    EXPECT_EQ(ex_lMyMoney, 99000);
    EXPECT_EQ(held_stakes(), 1000);
    EXPECT_EQ(h.m().lines, 1);
    // The 1,000 left the balance when the line was staked, so Spin takes nothing more and only
    // stops holding it for the player.
    h.press(SLOT_BTN_SPIN);
    EXPECT_EQ(held_stakes(), 0);
    EXPECT_EQ(h.saved_money(), 99000) << "Spin saves the balance after the stakes";
}

TEST_F(SlotBetting, ButtonsFollowTheStakedLines) {
    const auto mode = [&](int tag) { return h.m().look.buttons[tag]; };
    EXPECT_EQ(mode(SLOT_BTN_BET_PLUS), SlotButtonMode::Live);
    EXPECT_EQ(mode(SLOT_BTN_BET_MINUS), SlotButtonMode::Grey);
    EXPECT_EQ(mode(SLOT_BTN_DOUBLE), SlotButtonMode::Grey);
    EXPECT_EQ(mode(SLOT_BTN_SPIN), SlotButtonMode::Grey);
    EXPECT_EQ(mode(SLOT_BTN_AUTO_ON), SlotButtonMode::Live);
    EXPECT_EQ(mode(SLOT_BTN_AUTO_OFF), SlotButtonMode::Hidden);
    h.stake_lines(1);
    EXPECT_EQ(mode(SLOT_BTN_BET_MINUS), SlotButtonMode::Live);
    EXPECT_EQ(mode(SLOT_BTN_DOUBLE), SlotButtonMode::Live);
    EXPECT_EQ(mode(SLOT_BTN_SPIN), SlotButtonMode::Live);
    h.stake_lines(4);
    EXPECT_EQ(h.m().lines, 5);
    EXPECT_EQ(mode(SLOT_BTN_BET_PLUS), SlotButtonMode::Grey);
    h.press(SLOT_BTN_BET_PLUS);
    EXPECT_EQ(h.m().lines, 5) << "a sixth line does not exist";
    // Bet+ is grey here for want of a line, not of chips, so the press shows no message, unlike
    // the refusals below.
    EXPECT_TRUE(h.view.messageBars.empty());
}

struct Refusal {
    const char* name;
    std::int64_t money;
    int lines;           // staked first with Bet+
    std::int32_t maxBet; // 0 keeps the grade's
    int press;
    int message;
};

class SlotRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(SlotRefusals, LeaveTheStakesAsTheyWereAndShowTheirMessage) {
    const Refusal& p = GetParam();
    SlotHarness h{p.money, 0, 0};
    h.open_table();
    h.stake_lines(p.lines);
    if (p.maxBet > 0)
        ex_nMaxBet = p.maxBet;
    // The maximum was written directly, without a press, so the button modes are worked out again
    // here.
    h.rules.bettingClickAfterProc();
    const Bets before = line_bets(h.m());
    const std::int64_t balance = ex_lMyMoney;
    // Grey does not swallow the press, which still has to produce its message.
    EXPECT_EQ(h.m().look.buttons[p.press], SlotButtonMode::Grey);
    h.press(p.press);
    EXPECT_EQ(line_bets(h.m()), before);
    EXPECT_EQ(ex_lMyMoney, balance);
    EXPECT_EQ(h.view.messageBars, (std::vector<int>{p.message}));
}

// At 1,000 a line, 4,500 less four lines leaves 500 for a fifth; a fourth line makes 4,000 against
// 3,500; 5,000 less three lines leaves 2,000 where Double needs 3,000; doubling three lines makes
// 6,000 against 5,000. A line over the maximum gives the no-money message, while a double over it
// gives the maximum-bet one.
INSTANTIATE_TEST_SUITE_P(
    Refused, SlotRefusals,
    ::testing::Values(Refusal{"FirstLineAboveTheBalance", 900, 0, 0, SLOT_BTN_BET_PLUS, kSlotMessageNoMoney},
                      Refusal{"FifthLineAboveTheBalance", 4500, 4, 0, SLOT_BTN_BET_PLUS, kSlotMessageNoMoney},
                      Refusal{"LineAboveTheMaximum", 100000, 3, 3500, SLOT_BTN_BET_PLUS, kSlotMessageNoMoney},
                      Refusal{"DoubleAboveTheBalance", 5000, 3, 0, SLOT_BTN_DOUBLE, kSlotMessageNoMoney},
                      Refusal{"DoubleAboveTheMaximum", 100000, 3, 5000, SLOT_BTN_DOUBLE, kSlotMessageMaxBet}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Undoing lowers the total, here from 4,000 to 2,000, so the maximum must not block it or the
// player would be stuck with the larger stake.
TEST_F(SlotBetting, UndoingADoubleIsAlwaysAllowed) {
    h.stake_lines(2);
    h.press(SLOT_BTN_DOUBLE);
    ex_nMaxBet = 1000; // even below what is staked
    h.rules.bettingClickAfterProc();
    EXPECT_EQ(h.m().look.buttons[SLOT_BTN_DOUBLE], SlotButtonMode::Live);
    h.press(SLOT_BTN_DOUBLE);
    EXPECT_EQ(line_bets(h.m()), (Bets{1000, 1000, 0, 0, 0}));
}

TEST_F(SlotBetting, AChipRowChangeWhileBettingReturnsEveryStake) {
    h.stake_lines(3);
    h.press(SLOT_BTN_DOUBLE);
    h.view.openPopup(kSlotPopupClassSelect, true);
    // Picks row 1 as the popup would; the lines were staked at 1,000 and the new unit is 5,000, so
    // they are handed back, not converted.
    ex_cInfo[kInfoChipRow] = 1;
    h.answer(kSlotPopupOk);
    EXPECT_EQ(h.m().lines, 0);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(held_stakes(), 0);
    EXPECT_EQ(h.rules.bet_unit(), 5000);
}

TEST_F(SlotBetting, LeavingWhileBettingRefundsAndSavesTheStakes) {
    h.stake_lines(4);
    h.press(SLOT_BTN_DOUBLE);
    h.view.openPopup(kSlotPopupLeaveTable, true);
    h.answer(kSlotPopupYes);
    EXPECT_TRUE(h.view.left);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(held_stakes(), 0);
    EXPECT_EQ(h.saved_money(), 100000);
    // Once leaving has started the machine takes nothing more.
    h.press(SLOT_BTN_BET_PLUS);
    h.tick(20);
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.m().lines, 0);
}

// At the top of the balance a purchase arrives while lines are staked: the stakes stay whole, and Bet+ and
// Double still add the balance and the stakes without overflowing.
TEST(SlotAtTheTop, ACreditWhileLinesAreStakedKeepsEveryChip) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    SlotHarness h{kTop, 0, 0};
    h.open_table();
    h.stake_lines(2);
    // Balance and stakes already add up to the maximum, kTop - 2,000 plus 2,000, so the credit has
    // no room; adding it to the balance alone would push the sum past the 64-bit range.
    setCharge(50000);
    EXPECT_EQ(saved_balance(), kTop);
    h.press(SLOT_BTN_BET_PLUS);
    EXPECT_EQ(h.m().lines, 3);
    h.press(SLOT_BTN_DOUBLE);
    EXPECT_EQ(line_bets(h.m()), (Bets{2000, 2000, 2000, 0, 0}));
    EXPECT_EQ(held_stakes(), 6000);
    EXPECT_EQ(ex_lMyMoney, kTop - 6000);
}

} // namespace
