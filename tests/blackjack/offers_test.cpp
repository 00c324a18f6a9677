/*
 * Plays arranged hands through the harness and checks which actions the table lets the user take.
 * A test stacks the shoe, stakes and deals, then ticks until Stand is live before it reads the
 * buttons, because a look taken earlier would see the table between turns. The cards of play are
 * consumed in dealing order, so a split fills hand 0 first and a later hand gets its second card
 * when its own turn comes. Limit cases compare the sum of the user's hands with the table maximum.
 */
#include "blackjack_harness.h"

#include "state/player_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The filled entries count 17, 18, 19 and 16. The computer seats must draw nothing, or they would
// use up cards of play meant for the user.
const std::vector<std::string> kStanders = {"T7", "T8", "", "T9", "97"};

std::vector<std::string> with_user(const std::string& user) {
    std::vector<std::string> seats = kStanders;
    seats[kUserSeat] = user;
    return seats;
}

bool is_pair_of_aces(BlackjackHarness& h) {
    const std::int8_t* hand = h.t().card[kUserSeat][h.t().curHand];
    return hand[0] == kAceValue && hand[1] == kAceValue;
}

// A grey button can still be visible, so both the mode and the enabled flag have to agree before
// it counts as an offer.
bool offered(const BlackjackHarness& h, int tag) {
    const ButtonLook& button = h.rules.table().look.buttons[tag];
    return button.mode == ButtonMode::Active && button.enabled;
}

// Ticks until the user is asked to act (Hit and Stand offered).
void reach_user_turn(BlackjackHarness& h) {
    // A fatal assertion leaves only this helper, so after a timeout the calling test goes on and
    // may report further failures. The first message, with the state number, is the one to read.
    ASSERT_TRUE(h.tick_until([&] { return offered(h, BTN_STAND); }, 500)) << "state " << int(h.t().gameState);
}

struct OfferCase {
    const char* name;
    std::string cards;
    std::int32_t stake;
    std::int64_t moneyAfterStake;
    // Needs the stake doubled to fit the maximum and the balance to cover a second stake: 50,000
    // makes exactly 100,000 and passes, 50,100 makes 100,200 and fails.
    bool doubleOffered;
    // Needs the same room as a double and a pair by count, so K and Q may split while T and 6 may
    // not.
    bool splitOffered;
};

class BlackjackOffers : public testing::TestWithParam<OfferCase> {};

TEST_P(BlackjackOffers, DoubleAndSplitFollowTheLimitAndTheBalance) {
    const OfferCase& c = GetParam();
    // The opening balance is built from both parts so that exactly moneyAfterStake is left once
    // the stake is down. With 40,000 staked, 39,999 left is one short of a second stake and 40,000
    // is just enough.
    BlackjackHarness h(c.stake + c.moneyAfterStake);
    h.open_table();
    h.arrange_deal(with_user(c.cards), "T7");
    h.bet_and_deal(c.stake);
    reach_user_turn(h);
    EXPECT_EQ(offered(h, BTN_DOUBLE), c.doubleOffered);
    EXPECT_EQ(offered(h, BTN_SPLIT), c.splitOffered);
    // What is not offered shows its grey copy, never nothing.
    for (int tag : {BTN_DOUBLE, BTN_SPLIT})
        EXPECT_NE(h.t().look.buttons[tag].mode, ButtonMode::Hidden);
}

// Grade 0: the table maximum is 100,000.
INSTANTIATE_TEST_SUITE_P(Cases, BlackjackOffers,
                         testing::Values(OfferCase{"AtTheLimit", "88", 50000, 50000, true, true},
                                         OfferCase{"JustOverTheLimit", "88", 50100, 50100, false, false},
                                         OfferCase{"BalanceOneShort", "88", 40000, 39999, false, false},
                                         OfferCase{"BalanceExact", "88", 40000, 40000, true, true},
                                         OfferCase{"TenValuesPair", "KQ", 1000, 90000, true, true},
                                         OfferCase{"KingAndAceIsNoPair", "9A", 1000, 90000, true, false},
                                         OfferCase{"NoPair", "T6", 1000, 90000, true, false}),
                         [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST(BlackjackOffers, SplitAcesOnHandOneAreRefused) {
    BlackjackHarness h;
    h.open_table();
    // After the split the 5 goes to hand 0 and the ace to hand 1, which makes hand 1 a pair of
    // aces again.
    h.arrange_deal(with_user("AA"), "T7", {"5", "A"});
    h.bet_and_deal(1000);
    reach_user_turn(h);
    ASSERT_TRUE(offered(h, BTN_SPLIT));
    h.press(BTN_SPLIT);
    reach_user_turn(h);
    // Hand 1 still holds a single ace here, as its second card is dealt only once hand 0 has
    // stood.
    EXPECT_STREQ(h.t().look.handLabel[kUserSeat][1], "1/11");
    EXPECT_EQ(h.t().curHand, 0);
    h.press(BTN_STAND);
    reach_user_turn(h);
    ASSERT_EQ(h.t().curHand, 1);
    EXPECT_TRUE(is_pair_of_aces(h));
    EXPECT_FALSE(offered(h, BTN_SPLIT)) << "a second pair of aces stays one hand";
    EXPECT_TRUE(offered(h, BTN_DOUBLE));
}

TEST(BlackjackOffers, SplitAcesShowOneOrElevenOnBothHands) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal(with_user("AA"), "T7", {"5", "A"});
    h.bet_and_deal(1000);
    reach_user_turn(h);
    h.press(BTN_SPLIT);
    // The wait stops as soon as the split is seen, while both hands are still lone aces; a few
    // ticks later the 5 would change the label of hand 0. The size check below also catches a wait
    // that ran out.
    h.tick_until([&] { return !h.view.splitPlaces.empty(); }, 20);
    EXPECT_STREQ(h.t().look.handLabel[kUserSeat][0], "1/11");
    EXPECT_STREQ(h.t().look.handLabel[kUserSeat][1], "1/11");
    ASSERT_EQ(h.view.splitPlaces.size(), 1u);
    EXPECT_EQ(h.view.splitPlaces[0], kUserSeat + 6) << "the user's second card of the first deal moves";
}

TEST(BlackjackOffers, HandOneSplitsIntoHandTwoWhichNeverSplits) {
    BlackjackHarness h;
    h.open_table();
    // In dealing order: T to hand 0, 8 to hand 1, then after the second split T to hand 1 and 8 to
    // hand 2.
    h.arrange_deal(with_user("88"), "T7", {"T", "8", "T", "8"});
    h.bet_and_deal(10000);
    reach_user_turn(h);
    h.press(BTN_SPLIT);
    reach_user_turn(h); // hand 0: 8 T
    h.press(BTN_STAND);
    reach_user_turn(h); // hand 1: 8 8
    ASSERT_TRUE(offered(h, BTN_SPLIT));
    h.press(BTN_SPLIT);
    reach_user_turn(h); // hand 1: 8 T
    h.press(BTN_STAND);
    reach_user_turn(h); // hand 2: 8 8
    EXPECT_EQ(h.t().curHand, 2);
    // Money is no obstacle here: a fourth stake would bring the table to 40,000 of 100,000 and the
    // balance is 70,000. The refusal therefore comes from the number of hands.
    EXPECT_FALSE(offered(h, BTN_SPLIT));
    EXPECT_EQ(h.t().bet[kUserSeat][2], 10000);
    EXPECT_EQ(ex_lMyMoney, 100000 - 3 * 10000);
}

TEST(BlackjackOffers, SplitOnHandOneStopsAtTheLimit) {
    struct {
        std::int32_t stake;
        bool offered;
    } cases[] = {{33000, true}, {34000, false}}; // stake + 2 x stake against 100,000
    // 33,000 three times is 99,000 and fits. 34,000 three times is 102,000, and the 32,000 left
    // after two stakes is also less than a third one.
    for (const auto& c : cases) {
        BlackjackHarness h;
        h.open_table();
        h.arrange_deal(with_user("88"), "T7", {"T", "8"});
        h.bet_and_deal(c.stake);
        reach_user_turn(h);
        h.press(BTN_SPLIT);
        reach_user_turn(h);
        h.press(BTN_STAND);
        reach_user_turn(h);
        EXPECT_EQ(offered(h, BTN_SPLIT), c.offered) << c.stake;
    }
}

TEST(BlackjackOffers, DoubleAfterSplitCountsEveryHandAgainstTheLimit) {
    // Hands of 30,000 and 30,000: doubling one makes 90,000 on the table; 40,000 each would make 120,000.
    struct {
        std::int32_t stake;
        bool offered;
    } cases[] = {{30000, true}, {40000, false}};
    for (const auto& c : cases) {
        BlackjackHarness h;
        h.open_table();
        h.arrange_deal(with_user("88"), "T7", {"3"});
        h.bet_and_deal(c.stake);
        reach_user_turn(h);
        h.press(BTN_SPLIT);
        reach_user_turn(h);
        EXPECT_EQ(offered(h, BTN_DOUBLE), c.offered) << c.stake;
    }
}

TEST(BlackjackOffers, TwentyOneOrSevenCardsStandByThemselves) {
    struct {
        const char* cards;
        std::vector<std::string> hits;
    } cases[] = {{"T5", {"6"}}, {"A2", {"A", "2", "2", "2", "2"}}};
    // T 5 6 reaches 21 with one hit. A 2 A 2 2 2 2 passes through 14, 16, 18 and 20 and ends on 12
    // with seven cards, so there the number of cards ends the turn. Stand is never pressed.
    for (const auto& c : cases) {
        BlackjackHarness h;
        h.open_table();
        h.arrange_deal(with_user(c.cards), "T7", c.hits);
        h.bet_and_deal(1000);
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            reach_user_turn(h);
            h.press(BTN_HIT);
        }
        ASSERT_TRUE(h.tick_until([&] { return h.t().curSeat != kUserSeat; }, 200));
        // The opening deal uses 12 cards, two for five seats and the dealer. The count shows that
        // no card beyond the listed hits was dealt.
        EXPECT_EQ(h.t().cardSpriteIndex, 12 + static_cast<int>(c.hits.size())) << c.cards;
        EXPECT_EQ(h.t().bet[kUserSeat][0], 1000) << "the hand stood, it did not bust";
    }
}

TEST(BlackjackOffers, StandingOnSoftSixteenSettlesSixteen) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal(with_user("A5"), "T7");
    h.bet_and_deal(1000);
    reach_user_turn(h);
    // While an ace can still count as 1 or 11 the total stays at kNoCard and only the label shows
    // both counts. Code that reads the total must allow for this until the hand stands.
    EXPECT_EQ(h.t().total[kUserSeat][0], kNoCard);
    EXPECT_STREQ(h.t().look.handLabel[kUserSeat][0], "6/16");
    h.press(BTN_STAND);
    EXPECT_EQ(h.t().total[kUserSeat][0], 16);
}

TEST(BlackjackOffers, NoActionWithoutItsOffer) {
    BlackjackHarness h;
    h.open_table();
    h.arrange_deal(with_user("T6"), "T7", {"5"});
    h.bet_and_deal(1000);
    reach_user_turn(h);
    // Taken after the stake has left the balance, so any change from here on would come from the
    // refused press.
    const std::int64_t money = ex_lMyMoney;
    h.press(BTN_SPLIT); // grey: not a pair
    EXPECT_EQ(h.t().bet[kUserSeat][1], 0);
    EXPECT_EQ(ex_lMyMoney, money);
    EXPECT_FALSE(h.t().look.markers[static_cast<int>(Marker::Split)].shown);
    h.press(BTN_DEAL); // hidden during play
    EXPECT_EQ(h.t().gameState, BJ_STATE_PLAY);
}

} // namespace
