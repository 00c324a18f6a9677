/*
 * Follows whole games of the machine tick by tick: holding, drawing, the result with its payout,
 * and the checks that lead to the next game, a level-up or leaving. The harness arranges the cards
 * and advances the ticks, and the tests read the state, the look, the sounds and the calls made to
 * the host. Many of them turn on when the payout falls: it comes at tick 10 of the result, and
 * leaving or a popup before that must neither lose nor double it. Stakes carry into the next game
 * unless the balance, the grade or the chip row has changed in the way.
 */
#include "videopoker_harness.h"

#include "state/grades.h"
#include "state/money.h"
#include "state/player_state.h"
#include "videopoker/rules/pay_table.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The expected pair holds the two arguments of doVideoPokerResult: 1 for a win, then 1 if the hand
// is some kind of flush, straight and royal included. Without a value, no report may be made.
struct Report {
    const char* hand; // held whole
    std::optional<std::pair<int, int>> expected;
};

class VideoPokerHostReport : public ::testing::TestWithParam<Report> {};

TEST_P(VideoPokerHostReport, TellsTheHostOfAWinAndWhetherItWasAFlush) {
    VideoPokerHarness h;
    h.open_table();
    h.bet_to(1);
    h.buy(1); // the extra hand holds the same five cards
    h.arrange(GetParam().hand);
    h.deal();
    h.hold_and_draw({0, 1, 2, 3, 4});
    // The result state has just begun, so the losing sound can be timed from here: it must come
    // exactly five ticks later.
    const std::int64_t entered = h.ticks;
    h.tick(30);
    std::vector<std::pair<int, int>> reports;
    for (const HostCall& call : h.host->calls)
        if (call.name == "doVideoPokerResult")
            reports.emplace_back(static_cast<int>(std::get<long long>(call.args.at(0))),
                                 static_cast<int>(std::get<long long>(call.args.at(1))));
    // Two hands win here, yet a single report is expected, because the host is told once for the
    // game and not once for each hand.
    if (GetParam().expected) {
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{*GetParam().expected}));
        EXPECT_FALSE(h.view.played("snd/no_pair.ogg"));
    } else {
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(h.view.played_at("snd/no_pair.ogg"), entered + 5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, VideoPokerHostReport,
    ::testing::Values(Report{"2h 7h 9h Jh Ah", std::pair{1, 1}}, Report{"5s 6s 7s 8s 9s", std::pair{1, 1}},
                      Report{"Th Jh Qh Kh Ah", std::pair{1, 1}}, Report{"9c 9d 4h 4s Ac", std::pair{1, 0}},
                      Report{"Kc Kd Kh Ac As", std::pair{1, 0}}, Report{"Tc Td 2h 5s 9c", std::nullopt}));

class VideoPokerCycle : public ::testing::Test {
protected:
    void SetUp() override {
        h.open_table();
        h.bet_to(2); // 10,000
    }
    // Plays a game of jacks (pays 10,000 on the main hand) to the result state.
    void win_jacks() {
        h.arrange("Jc Jd 2h 5s 9c");
        h.deal();
        h.hold_and_draw({0, 1, 2, 3, 4});
    }
    VideoPokerHarness h{100000};
};

TEST_F(VideoPokerCycle, HoldingOffersTheHintAndAnyToggleHidesIt) {
    h.arrange("Jc Jd 2h 5s 9c");
    h.press(VP_BTN_DEAL);
    // Touches are still off when the state changes and come on within two ticks, so a test that
    // touches a card at once would have no effect.
    h.tick_until([&] { return h.m().gameState == VP_STATE_HOLDING; });
    EXPECT_FALSE(h.m().look.controls.touches);
    h.tick(2);
    EXPECT_TRUE(h.m().look.controls.touches);
    EXPECT_EQ(h.m().look.controls.game[VP_BTN_CHANGE].mode, Control::Live);
    EXPECT_EQ(h.m().look.rankCode[0], PAY_JACKS_OR_BETTER);
    EXPECT_TRUE(h.m().look.rankShown[0]);
    // The card and its hold button toggle the same hold: the first touch sets position 3 and the
    // button clears it again.
    h.rules.card_touched(3);
    EXPECT_TRUE(h.m().look.held[3]);
    EXPECT_FALSE(h.m().look.rankShown[0]);
    h.rules.cb_holdbtn_touched(3);
    EXPECT_FALSE(h.m().hold[3]);
}

// The hint names the dealt hand; once its cards are changed it no longer does, also when Change came with no
// toggle first and the drawn hand wins nothing.
TEST_F(VideoPokerCycle, TheHintIsHiddenWhenTheCardsAreChanged) {
    // Nothing is held, so all five cards are replaced by the second list, which has no pair,
    // straight or flush.
    h.arrange("Jc Jd 2h 5s 9c", "3c 4d 6h 8s Tc");
    h.deal();
    ASSERT_TRUE(h.m().look.rankShown[0]);
    h.press(VP_BTN_CHANGE);
    // The limit of 200 ticks ends the loop even if OK never goes live; the state check after it
    // then tells whether the result was reached. The hint is looked at before every tick, so a
    // single tick of it showing would fail.
    for (int t = 0; t < 200 && h.m().look.controls.game[VP_BTN_OK].mode != Control::Live; ++t) {
        ASSERT_FALSE(h.m().look.rankShown[0]) << "state " << int{h.m().gameState} << " tick " << h.m().tick;
        h.tick();
    }
    EXPECT_EQ(h.m().gameState, VP_STATE_RESULT);
    EXPECT_EQ(h.m().result[0], 0);
    EXPECT_FALSE(h.m().look.rankShown[0]);
}

// The stake left 90,000. The jacks bring it to 100,000 at tick 10, and placing the same stake for
// the next game brings it back to 90,000.
TEST_F(VideoPokerCycle, ResultShowsBlinksPaysAtTickTenAndOffersOkAtThirty) {
    win_jacks();
    ASSERT_EQ(h.m().tick, 0);
    const std::int64_t before = ex_lMyMoney;
    h.tick(5);
    EXPECT_TRUE(h.m().look.rankShown[0]);
    h.tick(4); // tick 9
    EXPECT_EQ(ex_lMyMoney, before);
    h.tick(); // tick 10: paid, and the blink's hidden half
    EXPECT_EQ(ex_lMyMoney, before + 10000);
    EXPECT_EQ(h.saved_money(), before + 10000);
    EXPECT_EQ(h.m().look.totalBet, 0);
    EXPECT_FALSE(h.m().look.rankShown[0]);
    h.tick(5); // 15
    EXPECT_TRUE(h.m().look.rankShown[0]);
    h.tick(5); // 20
    EXPECT_FALSE(h.m().look.rankShown[0]);
    h.tick(9); // 29: the blink ended shown at 26
    EXPECT_TRUE(h.m().look.rankShown[0]);
    EXPECT_NE(h.m().look.controls.game[VP_BTN_OK].mode, Control::Live);
    h.tick(); // 30
    EXPECT_EQ(h.m().look.controls.game[VP_BTN_OK].mode, Control::Live);
    h.press(VP_BTN_OK);
    // OK does not start the next game itself: it moves the tick to the point where the cards go
    // down, and five more ticks lead to betting.
    EXPECT_EQ(h.m().tick, kVpCardsDownTick);
    EXPECT_EQ(h.m().result[0], 0);
    EXPECT_FALSE(h.m().look.rankShown[0]);
    for (std::int8_t place : h.m().look.card[0])
        EXPECT_EQ(place, kCardPlaceBack);
    h.tick(4);
    EXPECT_EQ(h.m().gameState, VP_STATE_RESULT);
    h.tick();
    EXPECT_EQ(h.m().gameState, VP_STATE_BETTING) << "the next game at 10,000,005";
    EXPECT_EQ(ex_lMyMoney, before + 10000 - 10000) << "with the same stake placed again";
}

TEST_F(VideoPokerCycle, LeavingBeforeThePayoutPaysTheSettledWin) {
    win_jacks();
    h.tick(3);
    const std::int64_t before = ex_lMyMoney;
    h.rules.pre_replaceScene();
    EXPECT_EQ(ex_lMyMoney, before + 10000);
    EXPECT_EQ(h.saved_money(), before + 10000);
    // These ticks run past tick 10, where the payout would normally fall, so a second payment
    // would show in the balance.
    h.tick(20);
    EXPECT_EQ(ex_lMyMoney, before + 10000) << "paid once";
}

TEST_F(VideoPokerCycle, LeavingDuringTheDrawSettlesAndPaysEveryHand) {
    // With instant turns the draw could be over after the single tick below, and leaving would no
    // longer fall in the middle of it.
    h.view.turnTicks = 3; // each card turn takes three ticks
    h.buy(1);
    h.arrange("Jc Jd 2h 5s 9c", "Js");
    arrange_deck(h.m().deck[1], "3c 4c Jh 6c 7d"); // extra hand 1 draws the jack of hearts
    h.deal();
    const std::int64_t before = ex_lMyMoney;
    // Position 2 is the one not held. The main hand gets the jack of spades there and the extra
    // hand the third card of its own deck, so both make three jacks: 2 hands x 3 x 10,000 =
    // 60,000.
    for (int pos : {0, 1, 3, 4})
        h.rules.card_touched(pos);
    h.press(VP_BTN_CHANGE);
    h.tick();
    ASSERT_EQ(h.m().gameState, VP_STATE_DRAWING);
    h.rules.pre_replaceScene();
    EXPECT_EQ(h.m().result[0], PAY_THREE_OF_A_KIND);
    EXPECT_EQ(h.m().result[1], PAY_THREE_OF_A_KIND);
    EXPECT_EQ(ex_lMyMoney, before + 2 * 3 * 10000);
    EXPECT_EQ(h.saved_money(), ex_lMyMoney);
}

TEST_F(VideoPokerCycle, EndChecksLeaveWhenTheBalanceIsBelowTheSmallestChip) {
    VideoPokerHarness poor(20000, 0, 1);
    poor.open_table();
    // Four units of 5,000 use up the whole 20,000, and the hand loses, so the end checks find a
    // balance of 0.
    poor.bet_to(4); // everything on the hand
    poor.arrange("2c 7d 9h Js 4c");
    poor.deal();
    poor.hold_and_draw({0, 1, 2, 3, 4});
    poor.finish_game();
    EXPECT_TRUE(poor.view.left);
    EXPECT_EQ(ex_lMyMoney, 0);
}

TEST_F(VideoPokerCycle, EndChecksStartTheLevelUpOnANewGrade) {
    // The bet leaves 190,000 and the two pair pay 10,000, so the game ends at 200,000, and with
    // that the grade goes from 0 to 1.
    VideoPokerHarness near(195000, 0, 1);
    near.open_table();
    near.bet_to(1);
    near.arrange("9c 9d 4h 4s Ac"); // two pair: 10,000 on a 5,000 stake
    near.deal();
    near.hold_and_draw({0, 1, 2, 3, 4});
    near.finish_game();
    EXPECT_EQ(near.m().gameState, VP_STATE_LEVELUP);
    EXPECT_EQ(near.view.levelUps, 1);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 1);
    EXPECT_EQ(near.host->count("doGradeChange"), 1);
    EXPECT_EQ(near.rules.bet_sum(), 0) << "the carried stakes are dropped";
    // The level-up leads on in steps: its button opens the class popup, and the answer to that
    // popup starts betting.
    near.rules.lvlbtn_touched();
    EXPECT_EQ(near.m().gameState, VP_STATE_CLASS_SELECT);
    EXPECT_EQ(ex_cPopupType, kVpPopupClassSelect);
    near.answer(kVpPopupOk);
    EXPECT_EQ(near.m().gameState, VP_STATE_BETTING);
    EXPECT_EQ(ex_lMyMoney, 200000) << "a fresh game with no stakes";
}

// However the class popup opened by the end checks closes, the next game comes.
enum class Closing { Ok, Close, OkAfterPurchase, ReplacedByShop };

// Each case closes the popup in another way, and all must end in the same state: betting, no popup
// open, no stakes and a live Bet+.
class VideoPokerEndCheckPopup : public ::testing::TestWithParam<Closing> {};

TEST_P(VideoPokerEndCheckPopup, AnyClosingLeadsToTheNextGame) {
    VideoPokerHarness h(10000, 0, 2); // row 2: unit 10,000; its third chip is 10,000
    h.open_table();
    ASSERT_EQ(ex_cInfo[kInfoChipRow], 2);
    h.bet_to(1);
    h.arrange("Tc Td 2h 5s 9c");
    h.deal();
    h.hold_and_draw({0, 1, 2, 3, 4});
    // Set after the draw and before the end checks, which are what read it. The single unit staked
    // the whole 10,000 and the pair of tens pays nothing.
    ex_lMyMoney = 3000; // as if it had been 13,000: below row 2's third chip, above the smallest chip
    h.finish_game();
    ASSERT_EQ(ex_cPopupType, kVpPopupClassSelect);
    ASSERT_EQ(h.m().gameState, VP_STATE_RESULT);
    switch (GetParam()) {
        case Closing::Ok:
            h.answer(kVpPopupOk);
            break;
        case Closing::Close:
            h.answer(kVpPopupClose);
            break;
        case Closing::OkAfterPurchase:
            change_money(500000);
            h.answer(kVpPopupOk);
            break;
        case Closing::ReplacedByShop:
            // The class popup goes away without an answer and another takes its place, so the next
            // game cannot depend on an answer arriving. It has to come from the ticks once no
            // popup is open.
            h.view.closePopup();
            h.view.openPopup(2, true);
            h.tick(3);
            EXPECT_EQ(h.m().gameState, VP_STATE_RESULT) << "the machine waits behind the shop";
            h.view.closePopup();
            break;
    }
    h.tick(2);
    EXPECT_EQ(h.m().gameState, VP_STATE_BETTING);
    EXPECT_EQ(ex_cPopupType, 0);
    EXPECT_EQ(h.rules.bet_sum(), 0);
    EXPECT_EQ(h.m().look.controls.game[VP_BTN_BET_PLUS].mode, Control::Live);
}

INSTANTIATE_TEST_SUITE_P(Closings, VideoPokerEndCheckPopup,
                         ::testing::Values(Closing::Ok, Closing::Close, Closing::OkAfterPurchase,
                                           Closing::ReplacedByShop));

TEST_F(VideoPokerCycle, ConfirmingTheClassPopupBeforeThePayoutKeepsTheWin) {
    win_jacks();
    h.tick(3);
    // The class popup opens at tick 4 of the result, before the payout. Its OK would normally
    // begin a new game, which here would wipe out the win still owed.
    ex_bCall = 1; // back from the background
    h.tick();
    ASSERT_EQ(ex_cPopupType, kVpPopupClassSelect);
    ex_cInfo[kInfoChipRow] = 0; // another chip row
    h.answer(kVpPopupOk);
    EXPECT_EQ(h.m().gameState, VP_STATE_RESULT) << "no new game while the win is owed";
    const std::int64_t before = ex_lMyMoney;
    // The win is worth 10,000, the stake placed under the old row, although the chip row has
    // changed since.
    h.tick_until([&] { return h.m().paid; }, 20);
    EXPECT_EQ(ex_lMyMoney, before + 10000);
    h.finish_game();
    EXPECT_EQ(h.m().gameState, VP_STATE_BETTING);
    EXPECT_EQ(h.rules.bet_sum(), 0) << "the new row's game starts without the old stakes";
    EXPECT_EQ(ex_lMyMoney, before + 10000);
}

TEST_F(VideoPokerCycle, APopupWhileHoldingKeepsTheHoldsAndTheLiveControls) {
    h.buy(1);
    h.deal();
    h.rules.card_touched(1);
    h.rules.card_touched(4);
    // A copy and not a reference, since the popup switches off the very controls that are compared
    // with it afterwards.
    const MachineControls before = h.m().look.controls;
    h.view.openPopup(4, true);
    for (const ControlLook& c : h.m().look.controls.game)
        EXPECT_FALSE(c.enabled);
    EXPECT_FALSE(h.m().look.controls.touches);
    h.rules.card_touched(2);
    EXPECT_FALSE(h.m().hold[2]) << "no touch while the popup is open";
    h.tick(20);
    EXPECT_EQ(h.m().gameState, VP_STATE_HOLDING);
    h.view.closePopup();
    for (int tag = 0; tag < kVpButtonCount; ++tag)
        EXPECT_EQ(h.m().look.controls.game[tag].enabled, before.game[tag].enabled) << tag;
    for (int i = 0; i < kVpCards; ++i)
        EXPECT_EQ(h.m().look.controls.hold[i].enabled, before.hold[i].enabled) << i;
    EXPECT_TRUE(h.m().look.controls.touches);
    EXPECT_TRUE(h.m().hold[1] && h.m().hold[4] && !h.m().hold[0]);
    // Extra hand 1 shows the held card of the main hand in the same position, and a card back
    // where nothing is held.
    EXPECT_EQ(h.m().look.card[1][1], h.m().deck[0][1]);
    EXPECT_EQ(h.m().look.card[1][0], kCardPlaceBack);
}

TEST_F(VideoPokerCycle, TheFirstGameIsSilentAndTheNextOnesAnnounceThemselves) {
    EXPECT_TRUE(h.view.played("snd/start.ogg"));
    EXPECT_FALSE(h.view.played("snd/next_game.ogg"));
    win_jacks();
    h.finish_game();
    h.tick();
    EXPECT_TRUE(h.view.played("snd/next_game.ogg"));
}

// 49 ticks are one short and the fiftieth starts the pulse, which any change of the bet must end.
TEST_F(VideoPokerCycle, TheDealButtonPulsesAfterFiveIdleSeconds) {
    h.tick(49);
    EXPECT_FALSE(h.m().look.dealPulse);
    h.tick();
    EXPECT_TRUE(h.m().look.dealPulse);
    h.press(VP_BTN_BET_PLUS);
    EXPECT_FALSE(h.m().look.dealPulse) << "a betting action starts the count again";
}

} // namespace
