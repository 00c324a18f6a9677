/*
 * These tests arrange the decks, hold some cards and check what each hand draws and what it pays.
 * The main hand replaces its open positions from deck position 5 onwards, while each extra hand
 * has a full deck of its own, takes over the held cards and fills the other positions from that
 * deck. Wins are settled when the draw ends and added up into one payout, which reaches the
 * player's money some ticks later.
 */
#include "videopoker_harness.h"

#include "card_notation.h"
#include "state/money.h"
#include "state/player_state.h"
#include "videopoker/rules/pay_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

std::string hand_text(const std::int8_t* cards) {
    return cards_to_text(cards, kVpCards);
}

TEST(VideoPokerDraw, RoyalWithTwoExtraHandsPaysFiftyTimesOnTheMainHandAlone) {
    VideoPokerHarness h(100000, 0, 0); // row 0: the bet unit is 1,000
    h.open_table();
    h.bet_to(3);
    h.buy(1);
    h.buy(2);
    h.arrange("Ah Kh Qh Jh 2c", "Th");
    // The first four cards listed give way to the held ones, so only the fifth is drawn.
    arrange_deck(h.m().deck[1], "3c 4c 5c 6c 9s"); // extra hand 1 draws the nine of spades
    arrange_deck(h.m().deck[2], "3d 4d 5d 6d Jc"); // extra hand 2 the jack of clubs
    h.deal();
    h.hold_and_draw({0, 1, 2, 3});
    EXPECT_EQ(hand_text(h.m().deck[0]), "Ah Kh Qh Jh Th");
    EXPECT_EQ(hand_text(h.m().deck[1]), "Ah Kh Qh Jh 9s");
    EXPECT_EQ(hand_text(h.m().deck[2]), "Ah Kh Qh Jh Jc");
    EXPECT_EQ(h.m().result[0], PAY_ROYAL_FLUSH);
    EXPECT_EQ(h.m().result[1], PAY_NO_WIN);
    EXPECT_EQ(h.m().result[2], PAY_JACKS_OR_BETTER);
    // The stake is 3,000 a hand: the royal pays 50 times that, the pair of jacks pays it back
    // once, and the nine of spades wins nothing.
    EXPECT_EQ(h.m().win[0], 150000);
    EXPECT_EQ(h.m().win[2], 3000);
    h.tick_until([&] { return h.m().paid; });
    EXPECT_EQ(ex_lMyMoney, 100000 - 9000 + 153000);
    EXPECT_EQ(h.saved_money(), ex_lMyMoney);
    // Both wins arrive as one amount of 153,000, shown in steps of a tenth.
    EXPECT_EQ(h.view.wins, (std::vector<std::int64_t>{153000}));
    EXPECT_EQ(h.view.winSteps, (std::vector<std::int64_t>{15300}));
}

TEST(VideoPokerDraw, ExtraHandsNeverRepeatAHeldCardAndCanDrawTheMainHandsDiscards) {
    VideoPokerHarness h(1000000000, 5, 0, false);
    h.open_table();
    // Five hands at 500,000 cost 2,500,000 a game, so even 200 losing games would use only half
    // the balance. The loop places no bets itself and relies on the stakes carrying over.
    h.bet_to(1);
    for (int r = 1; r <= 4; ++r)
        h.buy(r);
    // Fixes the choice of held positions made below.
    std::srand(7);
    int discardsDrawn = 0;
    for (int game = 0; game < 200; ++game) {
        h.deal();
        // Copied before the draw, which replaces the cards in deck[0] that are not held.
        const std::int8_t dealt[5] = {h.m().deck[0][0], h.m().deck[0][1], h.m().deck[0][2], h.m().deck[0][3],
                                      h.m().deck[0][4]};
        std::vector<int> held;
        for (int i = 0; i < 5; ++i)
            if (std::rand() % 2)
                held.push_back(i);
        // With all five held there would be no draw to check, so one is let go.
        if (held.size() == 5)
            held.pop_back();
        h.hold_and_draw(held);
        for (int hand = 1; hand <= 4; ++hand) {
            const std::int8_t* cards = h.m().deck[hand];
            const std::string text = hand_text(cards);
            EXPECT_EQ(std::set<std::int8_t>(cards, cards + 5).size(), 5u) << text;
            for (int i = 0; i < 5; ++i) {
                const bool isHeld = std::find(held.begin(), held.end(), i) != held.end();
                if (isHeld) {
                    EXPECT_EQ(cards[i], dealt[i]) << text;
                    continue;
                }
                for (int j : held)
                    EXPECT_NE(cards[i], dealt[j]) << text;
                for (int j = 0; j < 5; ++j)
                    discardsDrawn += std::find(held.begin(), held.end(), j) == held.end() && cards[i] == dealt[j];
            }
            // The deck is still the whole pack.
            std::int8_t sorted[52];
            // A sorted copy must read 0 to 51. Writing a held card into an extra deck without
            // moving the card it displaces would leave one card twice and lose another, and later
            // draws would come from a damaged pack.
            std::copy(cards, cards + 52, sorted);
            std::sort(sorted, sorted + 52);
            for (int c = 0; c < 52; ++c)
                ASSERT_EQ(sorted[c], c);
        }
        h.finish_game();
        ASSERT_EQ(h.m().gameState, VP_STATE_BETTING);
    }
    EXPECT_GT(discardsDrawn, 0) << "an extra deck holds the main hand's discards like any other card";
}

TEST(VideoPokerDraw, AllFiveHeldSettlesEveryHandAtOnceAlike) {
    VideoPokerHarness h;
    h.open_table();
    h.bet_to(1);
    h.buy(2);
    h.buy(4);
    h.arrange("9c 9d 4h 4s Ac");
    h.deal();
    // The deal has turned cards as well, so only turns added after this point count against the
    // draw.
    const std::size_t turnsBefore = h.view.turns.size();
    for (int pos = 0; pos < 5; ++pos)
        h.rules.card_touched(pos);
    EXPECT_EQ(hand_text(h.m().look.card[2]), "9c 9d 4h 4s Ac") << "the held cards show on the extra hands";
    h.press(VP_BTN_CHANGE);
    EXPECT_EQ(h.m().gameState, VP_STATE_RESULT) << "no drawing state";
    EXPECT_EQ(h.view.turns.size(), turnsBefore) << "no card turns over";
    for (int hand : {0, 2, 4}) {
        EXPECT_EQ(h.m().result[hand], PAY_TWO_PAIR) << hand;
        EXPECT_EQ(hand_text(h.m().deck[hand]), "9c 9d 4h 4s Ac");
    }
    // Hands 1 and 3 were not bought and keep an empty result, which is different from a lost hand.
    EXPECT_EQ(h.m().result[1], 0);
    EXPECT_EQ(h.m().result[3], 0);
}

TEST(VideoPokerDraw, MainReplacementsComeFromDeckPositionFiveOnInOrder) {
    VideoPokerHarness h;
    h.open_table();
    h.bet_to(1);
    // The second text sets the deck from position 5. With positions 1 and 3 held, the three kings
    // go to positions 0, 2 and 4 in that order.
    h.arrange("2c 7d 9h Js 4c", "Kd Kh Ks");
    h.deal();
    h.hold_and_draw({1, 3});
    EXPECT_EQ(hand_text(h.m().deck[0]), "Kd 7d Kh Js Ks");
    EXPECT_EQ(h.m().result[0], PAY_THREE_OF_A_KIND);
    // Each non-held card turned one after another, left to right.
    std::vector<int> drawn;
    for (const CardTurn& t : h.view.turns)
        if (t.phase == CardTurn::Draw)
            drawn.push_back(t.pos);
    EXPECT_EQ(drawn, (std::vector<int>{0, 2, 4}));
}

TEST(VideoPokerDraw, ARoyalOnAHundredMillionHandReturnsFiveBillion) {
    VideoPokerHarness h(1000000000, 5, 2); // grade SS, row 2: unit 5,000,000, maximum 100,000,000
    h.open_table();
    // Twenty units of 5,000,000 reach the table maximum.
    h.bet_to(20);
    ASSERT_EQ(h.m().bet[0], 100000000);
    h.arrange("As Ks Qs Js Ts");
    h.deal();
    h.hold_and_draw({0, 1, 2, 3, 4});
    h.tick_until([&] { return h.m().paid; });
    // Fifty times 100,000,000 is more than 32 bits can hold, so the win, the balance, the saved
    // money and the shown steps all need 64 bits. The balance was 900,000,000 after the stake.
    EXPECT_EQ(h.m().payoutTotal, 5000000000LL);
    EXPECT_EQ(ex_lMyMoney, 5900000000LL);
    EXPECT_EQ(h.saved_money(), 5900000000LL);
    EXPECT_EQ(h.view.wins, (std::vector<std::int64_t>{5000000000LL}));
    EXPECT_EQ(h.view.winSteps, (std::vector<std::int64_t>{500000000LL}));
}

} // namespace
