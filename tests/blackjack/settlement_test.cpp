/*
 * Plays blackjack games with arranged cards and checks what reaches the user's balance, the saved
 * money, the host calls and the recorded view. The table is opened first, then the deal is
 * arranged, then the bet is placed, and the harness plays the user's listed actions. The balance
 * lives in the global ex_lMyMoney, so tests read it directly before and after play. Some tests
 * stop in the middle of a game to look at settlement or at the dealer's turn.
 */
#include "blackjack_harness.h"

#include "state/player_state.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

namespace {

// ASSERT_TRUE needs a function returning void, hence this wrapper. A failure returns from the
// wrapper only, with the state and tick in the message to show where the game stood.
void play_to_end(BlackjackHarness& h, const std::vector<int>& actions, int insuranceAnswer = kPopupNo) {
    ASSERT_TRUE(h.play_to_end(actions, insuranceAnswer)) << "state " << int(h.t().gameState) << " tick " << h.t().tick;
}

struct SettlementCase {
    const char* name;
    std::vector<std::string> seats; // two cards per seat; the computer seats hold hands they stand on
    std::string dealer;             // up card, hole card
    std::vector<std::string> play;  // the cards of play, in the order they are dealt
    std::int32_t stake;
    std::vector<int> actions;
    int insurance;
    // A doubled stake of 2000 puts down 4000 and gets 8000 back, so net is 4000.
    std::int64_t net;   // the user's balance after the game less before the stake
    int blackjackCalls; // doBlackjack(1, 1)
    int winCalls;       // doBlackjack(1, 0)
};

class BlackjackSettlement : public testing::TestWithParam<SettlementCase> {};

TEST_P(BlackjackSettlement, ReturnsWhatTheHandEarned) {
    const SettlementCase& c = GetParam();
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal(c.seats, c.dealer, c.play);
    // Read before the bet, so that the stake leaving the balance is part of the net.
    const std::int64_t before = ex_lMyMoney;
    h.bet_and_deal(c.stake);
    play_to_end(h, c.actions, c.insurance);

    EXPECT_EQ(ex_lMyMoney - before, c.net);
    EXPECT_EQ(h.saved_money(), ex_lMyMoney) << "every credit is saved";
    int blackjacks = 0, wins = 0;
    for (const HostCall& call : h.host->calls) {
        if (call.name != "doBlackjack")
            continue;
        ASSERT_EQ(call.args.size(), 2u);
        // The second argument tells the two reports apart: 1 counts as a blackjack, other values
        // as a plain win. std::get throws if the host call carried another type.
        const auto second = std::get<long long>(call.args[1]);
        (second == 1 ? blackjacks : wins) += 1;
    }
    EXPECT_EQ(blackjacks, c.blackjackCalls);
    EXPECT_EQ(wins, c.winCalls);
}

// These count 17, 18, 19 and 16. As the computer seats draw nothing, the cards of play go to the
// user first and then to the dealer. The user's own entry is filled in by with_user().
const std::vector<std::string> kStanders = {"T7", "T8", "", "T9", "97"};

std::vector<std::string> with_user(const std::string& user) {
    std::vector<std::string> seats = kStanders;
    seats[kUserSeat] = user;
    return seats;
}

// In the split case the hands become T K = 20 and T 9 = 19 against 19: 2000 comes back for the win
// and 1000 for the push, less 2000 staked, which nets 1000. Insurance costs half the stake: 1500
// put down and 1500 returned nets 0, while a lost insurance takes 500 off a win of 1000. In the
// double bust the first K makes the user 26 and the second makes the dealer 26, yet the stake
// stays lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackjackSettlement,
    testing::Values(
        SettlementCase{"BlackjackAgainstDealerBlackjackPushes", with_user("AK"), "AK", {}, 1000, {}, kPopupNo, 0, 0, 0},
        SettlementCase{"BlackjackOf1001Returns2502", with_user("AQ"), "97", {}, 1001, {}, kPopupNo, 1501, 1, 0},
        SettlementCase{
            "DoubledWinOf2000Returns8000", with_user("65"), "T7", {"9"}, 2000, {BTN_DOUBLE}, kPopupNo, 4000, 0, 1},
        SettlementCase{"SplitHandsWinAndPushAgainstNineteen",
                       with_user("TT"),
                       "T9",
                       {"K", "9"},
                       1000,
                       {BTN_SPLIT, BTN_STAND, BTN_STAND},
                       kPopupNo,
                       1000,
                       0,
                       1},
        SettlementCase{
            "InsuranceOnDealerBlackjackReturnsThreeTimes", with_user("T9"), "AK", {}, 1000, {}, kPopupYes, 0, 0, 0},
        SettlementCase{
            "InsuranceLostWhenTheHoleCardIsNoTen", with_user("T9"), "A7", {}, 1000, {}, kPopupYes, 500, 0, 1},
        SettlementCase{"InsuranceDeclinedOnDealerBlackjackLosesTheStake",
                       with_user("T9"),
                       "AK",
                       {},
                       1000,
                       {},
                       kPopupNo,
                       -1000,
                       0,
                       0},
        SettlementCase{"DealerSoftSeventeenStands", with_user("T8"), "6A", {"5"}, 1000, {}, kPopupNo, 1000, 0, 1},
        SettlementCase{"DealerSixteenDraws", with_user("T8"), "T6", {"5"}, 1000, {}, kPopupNo, -1000, 0, 0},
        SettlementCase{"EqualCountPushes", with_user("T8"), "99", {}, 1000, {}, kPopupNo, 0, 0, 0},
        SettlementCase{"UserBustLosesEvenWhenTheDealerBusts",
                       with_user("T6"),
                       "T6",
                       {"K", "K"},
                       1000,
                       {BTN_HIT},
                       kPopupNo,
                       -1000,
                       0,
                       0},
        SettlementCase{
            "DealerBustPaysEveryStandingHand", with_user("T2"), "T6", {"K"}, 1000, {}, kPopupNo, 1000, 0, 1}),
    [](const testing::TestParamInfo<SettlementCase>& info) { return std::string(info.param.name); });

// The flight carries two figures: amount is the winnings alone, 1001 * 3 / 2 = 1501 in whole
// chips, and credit adds the stake, 1501 + 1001 = 2502.
TEST(BlackjackSettlement, BlackjackPayoutStackShowsOneAndAHalfStakes) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal(with_user("AK"), "97");
    h.bet_and_deal(1001);
    play_to_end(h, {});
    // Without this flag the test would pass if no payout flight had been recorded at all.
    bool found = false;
    for (const ChipFlight& f : h.view.chips) {
        if (f.move == ChipMove::BlackjackPayout && f.seat == kUserSeat) {
            EXPECT_EQ(f.amount, 1501);
            EXPECT_EQ(f.credit, 2502);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    ASSERT_FALSE(h.view.wins.empty());
    EXPECT_EQ(h.view.wins.front(), 2502);
}

// The winning hand is hand 0 (T K = 20) and the pushed one is hand 1 (T 9 = 19), so the credits do
// not follow the order of the hands.
TEST(BlackjackSettlement, PushIsCreditedBeforeTheWin) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal(with_user("TT"), "T9", {"K", "9"});
    h.bet_and_deal(1000);
    play_to_end(h, {BTN_SPLIT, BTN_STAND, BTN_STAND});
    // The pushed hand's stake at once, then the winning hand's stake and its win when the payout lands.
    ASSERT_EQ(h.view.wins.size(), 2u);
    EXPECT_EQ(h.view.wins[0], 1000);
    EXPECT_EQ(h.view.wins[1], 2000);
}

TEST(BlackjackSettlement, EverySeatBustingStartsTheNextGameWithoutSettlement) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal(with_user("T6"), "T7", {"K", "5"});
    h.bet_and_deal(1000);
    // Read after the stake has gone, so an unchanged balance later means that nothing was
    // returned.
    const std::int64_t afterStake = ex_lMyMoney;
    // The user hits and busts; the computer seats are made to have bust by the dealer's turn.
    ASSERT_TRUE(h.tick_until([&] {
        // The condition also acts for the user: it presses Hit as soon as the button can be used,
        // and the K turns T6 into 26.
        const ButtonLook& hit = h.t().look.buttons[BTN_HIT];
        if (h.t().curSeat == kUserSeat && hit.mode == ButtonMode::Active && hit.enabled)
            h.press(BTN_HIT);
        return h.t().curSeat == kDealerSeat;
    }));
    // A total of 22 with an empty bet stands for a bust hand. It is written once the turn has
    // reached the dealer, because these hands would otherwise stand and force a settlement.
    for (int seat : kComputerSeats) {
        h.t().total[seat][0] = 22;
        h.t().bet[seat][0] = 0;
    }
    // Marks taken here leave the sounds and cards of the deal and of the user's turn out of the
    // checks below.
    const std::size_t soundsBefore = h.view.sounds.size();
    const std::size_t cardsBefore = h.view.cards.size();
    ASSERT_TRUE(h.tick_until([&] { return h.t().gameState != BJ_STATE_PLAY; }, 100));

    EXPECT_EQ(h.t().gameState, BJ_STATE_BETTING);
    EXPECT_EQ(h.t().tick, 0);
    EXPECT_EQ(ex_lMyMoney, afterStake);
    EXPECT_EQ(h.view.cards.size(), cardsBefore) << "the dealer draws nothing";
    EXPECT_TRUE(h.t().look.holeRevealed == false && h.t().bet[kUserSeat][0] == 0) << "a fresh game";
    const std::vector<std::string> after(h.view.sounds.begin() + static_cast<long>(soundsBefore), h.view.sounds.end());
    for (const char* settlementSound : {"snd/win.ogg", "snd/lose.ogg", "snd/push.ogg"})
        EXPECT_EQ(std::count(after.begin(), after.end(), settlementSound), 0) << settlementSound;
}

// The count includes the two cards of the deal. A5 is soft 16, draws the A to soft 17 and leaves
// the 9 in the shoe; 22 goes 4, 6, 8 and then soft 19 with the A, five cards in all; T2 goes 12,
// 16, 26.
TEST(BlackjackSettlement, DealerDrawsToSixteenAndStandsOnSoftSeventeen) {
    struct {
        const char* dealer;
        std::vector<std::string> play;
        int cards;
    } cases[] = {{"6A", {"5"}, 2},
                 {"T6", {"5"}, 3},
                 {"A5", {"A", "9"}, 3},
                 {"22", {"2", "2", "A", "T"}, 5},
                 {"T2", {"4", "K"}, 4}};
    for (const auto& c : cases) {
        BlackjackHarness h;
        h.open_table();
        // A dealer ace up asks for insurance first; the user declines.
        h.arrange_deal(with_user("T9"), c.dealer, c.play);
        h.bet_and_deal(1000);
        play_to_end(h, {});
        int dealt = 0;
        for (const CardFlight& f : h.view.cards)
            dealt += f.seat == kDealerSeat;
        EXPECT_EQ(dealt, c.cards) << c.dealer;
    }
}

} // namespace

namespace {

// The hand lost to the dealer's blackjack; the insurance paid 2 to 1 is credited, but it is not a win.
TEST(BlackjackSettlement, InsuranceAloneShowsTheLossAndSendsNoReport) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal(with_user("A5"), "AQ");
    h.bet_and_deal(1000);
    // Settlement is looked at twice, just after it begins and again past tick 45, to show that the
    // credited insurance does not turn the loss into a win.
    ASSERT_TRUE(h.tick_until([&] {
        if (ex_cPopupType == kPopupTypeInsurance)
            h.answer(kPopupYes);
        return h.t().gameState == BJ_STATE_SETTLEMENT && h.t().tick > 5;
    }));
    EXPECT_EQ(h.t().look.result[kUserSeat], SeatResult::Lose);
    // The label holds the stake and the insurance together: 1000 + 500.
    EXPECT_EQ(h.t().look.stakeLabel[kUserSeat], 1500) << "the insured seat's label stays as it was";
    ASSERT_TRUE(h.tick_until([&] { return h.t().tick > 45; }, 100));
    EXPECT_EQ(h.t().look.result[kUserSeat], SeatResult::Lose);
    // The insurance of 500 comes back with 1000 on top, and this single credit is the whole list.
    EXPECT_EQ(h.view.wins, std::vector<std::int64_t>{1500});
    EXPECT_EQ(h.host->count("doBlackjack"), 0);
    play_to_end(h, {});
    // 100000 - 1000 - 500 + 1500 leaves the balance where it started.
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(h.saved_money(), 100000);
}

// At the top grade the table maximum is 100,000,000: a stake of half of it doubled, or split into two hands,
// puts the whole maximum on the table, and a win returns twice that.
TEST(BlackjackSettlement, LargestDoubledSplitAndBlackjackWinsAtTheTopGradeAreExact) {
    struct Case {
        const char* name;
        std::string user, dealer;
        std::vector<std::string> play;
        std::int32_t stake;
        std::vector<int> actions;
        std::int64_t returned;
    } cases[] = {
        {"doubled", "65", "T7", {"9"}, 50000000, {BTN_DOUBLE}, 200000000},
        {"split", "TT", "T9", {"K", "K"}, 50000000, {BTN_SPLIT, BTN_STAND, BTN_STAND}, 200000000},
        {"blackjack", "AK", "97", {}, 100000000, {}, 250000000},
    };
    for (const Case& c : cases) {
        BlackjackHarness h(1000000000, 5, 2);
        // The stakes above are chosen for this maximum, so the test stops here if the grade gives
        // another.
        ASSERT_EQ(ex_nMaxBet, 100000000);
        h.open_table();
        h.arrange_deal(with_user(c.user), c.dealer, c.play);
        h.bet_and_deal(c.stake);
        play_to_end(h, c.actions);
        // An empty action list marks the blackjack case with its single stake; the other two add a
        // second, equal one. For the doubled hand 1,000,000,000 - 100,000,000 + 200,000,000 gives
        // 1,100,000,000.
        const std::int64_t staked = c.actions.empty() ? c.stake : 2 * std::int64_t{c.stake};
        EXPECT_EQ(ex_lMyMoney, 1000000000 - staked + c.returned) << c.name;
        EXPECT_EQ(h.saved_money(), ex_lMyMoney) << c.name;
        EXPECT_EQ(h.reported_money(), ex_lMyMoney) << c.name;
    }
}

// A win on a balance near the top of the 64-bit range stops at the top instead of wrapping below zero.
TEST(BlackjackSettlement, AWinPastTheTopOfTheBalanceStopsThere) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    // The stake of 1,000,000 returns 2,000,000, so the plain sum would be 999,500 past the top.
    BlackjackHarness h(kTop - 500, 5, 0);
    h.open_table();
    h.arrange_deal(with_user("T9"), "T7");
    h.bet_and_deal(1000000);
    play_to_end(h, {});
    EXPECT_EQ(ex_lMyMoney, kTop);
    EXPECT_EQ(h.saved_money(), kTop);
    EXPECT_EQ(h.reported_money(), kTop);
}

TEST(BlackjackSettlement, BlackjackPayoutIsExactForLargeStakes) {
    // 33,333,333 is not a 32-bit float: any float step would lose chips here.
    BlackjackHarness h(500000000, 5, 2);
    h.open_table();
    h.arrange_deal(with_user("KA"), "97");
    const std::int64_t before = ex_lMyMoney;
    h.bet_and_deal(33333333);
    play_to_end(h, {});
    // One and a half times the stake is 49,999,999.5, paid as 49,999,999; with the stake that
    // makes 83,333,332. Floats of this size hold only even whole numbers, so the odd stake itself
    // would already be rounded.
    EXPECT_EQ(ex_lMyMoney - before, 83333332 - 33333333);
}

} // namespace
