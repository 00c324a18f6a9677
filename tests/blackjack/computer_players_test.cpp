/*
 * These tests check the computer players: their stakes, starting money, names, leaving, card play,
 * insurance and hurry-up bubbles. Most of them work by replaying std::rand. A test finds a seed
 * with the draws it wants, works out the result from that sequence, seeds again and lets the rules
 * take the same draws. This ties the tests to the number and order of draws in the rules, so an
 * extra or moved rand call there changes the results. Table tests use a fresh BlackjackHarness,
 * write the situation straight into its table and then tick it. Calls such as set_minmax_bet work
 * on shared globals, so tests set the grade first.
 */
#include "blackjack/rules/hand_count.h"
#include "blackjack_harness.h"
#include "players/computer_players.h"

#include "state/grades.h"
#include "state/player_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The first seed whose opening draws satisfy `wanted` (called right after srand).
unsigned seed_where(const std::function<bool()>& wanted) {
    // Each candidate seed is set afresh before the predicate runs, so the predicate sees exactly
    // the draws the rules will see after srand(k). The search leaves the generator moved on by
    // those draws, and callers therefore seed again with the result.
    for (unsigned k = 1; k < 100000; ++k) {
        std::srand(k);
        if (wanted())
            return k;
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so a seed still has to be
    // returned.
    ADD_FAILURE() << "no seed found";
    return 1;
}

// The stake a player draws, worked out from glibc's sequence after srand(seed): the form, then its terms from
// left to right.
std::int64_t expected_stake(unsigned seed, std::int64_t money) {
    // Reseeds and uses up draws, so a caller must call srand again before running the code under
    // test. The result is not limited to the cap, except where the form itself stakes the cap;
    // callers handle larger stakes themselves.
    std::srand(seed);
    const std::int64_t mb = ex_nMinBet;
    auto chip = [](int n) { return std::int64_t{current_chip(n)}; };
    const std::int64_t cap = std::min<std::int64_t>(ex_nMaxBet, money);
    // Each term takes its draw in a statement of its own. C++ leaves the order of operands of +
    // open, so two rand calls in one sum could be taken in either order and give another stake.
    auto form3 = [&] {
        std::int64_t a = chip(3) * (std::rand() % 6 + 1);
        a += chip(2) * (std::rand() % 5);
        a += chip(1) * (std::rand() % 4);
        return a + mb * (std::rand() % 2);
    };
    std::int64_t stake = 0;
    switch (std::rand() % 5) {
        case 0:
            stake = mb * (std::rand() % 10 + 1);
            break;
        case 1:
            stake = chip(1) * (std::rand() % 4 + 1);
            stake += mb * (std::rand() % 5);
            break;
        case 2:
            stake = chip(2) * (std::rand() % 5 + 1);
            stake += chip(1) * (std::rand() % 4);
            stake += mb * (std::rand() % 2);
            break;
        case 3:
            stake = form3();
            break;
        default:
            // This form takes a second draw: 0 and 1 stake the cap with no further draw, while 2,
            // 3 and 4 go on to the four draws of form3. In the cap case only two draws are used in
            // all.
            stake = std::rand() % 5 < 2 ? cap : form3();
            break;
    }
    return stake;
}

class StakeForms : public testing::Test {
protected:
    // The grade and chip row are set before set_minmax_bet, so that the bet limits belong to the
    // grade these tests assume and not to one left by an earlier test.
    void SetUp() override {
        ex_cInfo[kInfoGrade] = 0;
        ex_cInfo[kInfoChipRow] = 1; // 500, 1000, 5000, 10000, 50000
        set_minmax_bet();
    }
};

TEST_F(StakeForms, EveryFormDrawsItsTermsFromLeftToRight) {
    struct Form {
        const char* name;
        std::function<bool()> draws;
    };
    // Form 4 appears twice because its second draw decides between two outcomes. In those
    // predicates && takes the second draw only after the first has matched, which is the order the
    // rules use.
    const Form forms[] = {
        {"d0", [] { return std::rand() % 5 == 0; }},
        {"d1", [] { return std::rand() % 5 == 1; }},
        {"d2", [] { return std::rand() % 5 == 2; }},
        {"d3", [] { return std::rand() % 5 == 3; }},
        {"d4 cap", [] { return std::rand() % 5 == 4 && std::rand() % 5 < 2; }},
        {"d4 like d3", [] { return std::rand() % 5 == 4 && std::rand() % 5 >= 2; }},
    };
    const std::int64_t money = 10000000; // the cap is the table maximum
    for (const Form& form : forms) {
        const unsigned seed = seed_where(form.draws);
        // The expected stake is worked out before the seeding below, because expected_stake uses
        // the same generator. It can exceed the table maximum, so it is cut here in the way
        // OverCapStake::Cap does.
        const std::int64_t expected = std::min<std::int64_t>(expected_stake(seed, money), ex_nMaxBet);
        std::srand(seed);
        EXPECT_EQ(get_others_bettingMoney(money, OverCapStake::Cap), expected) << form.name;
    }
    // The loop compares against a recomputed stake; this last check pins the cap form to the table
    // maximum itself.
    const unsigned capSeed = seed_where([] { return std::rand() % 5 == 4 && std::rand() % 5 < 2; });
    std::srand(capSeed);
    EXPECT_EQ(get_others_bettingMoney(money, OverCapStake::Cap), ex_nMaxBet);
}

TEST_F(StakeForms, AStakeOverTheCapIsTheCapAtBlackjackAndTheMinimumAtBaccarat) {
    // A poor player: the cap is its money, well below most forms.
    const std::int64_t money = 3000;
    // Counts the seeds whose stake exceeds the money, so that the test fails if the over-cap
    // branch was never reached.
    int overCap = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const std::int64_t drawn = expected_stake(seed, money);
        // The same seed is set before each call, so both modes draw the same stake and differ only
        // in what they do when it is too large.
        std::srand(seed);
        const std::int32_t blackjack = get_others_bettingMoney(money, OverCapStake::Cap);
        std::srand(seed);
        const std::int32_t baccarat = get_others_bettingMoney(money, OverCapStake::MinimumBet);
        // A stake equal to the money still fits: a draw of exactly 3000 is kept in both modes,
        // while 3500 becomes 3000 in one and the minimum bet in the other.
        if (drawn > money) {
            ++overCap;
            EXPECT_EQ(blackjack, money) << seed;
            EXPECT_EQ(baccarat, ex_nMinBet) << seed;
        } else {
            EXPECT_EQ(blackjack, drawn) << seed;
            EXPECT_EQ(baccarat, drawn) << seed;
        }
    }
    EXPECT_GT(overCap, 0);
}

// Checks both ends of the draw r, which runs from 0 to 8. In grades 0 to 4 the money falls as r
// rises, as from 190000 to 110000 in grade 0. In grade 5 it rises with r, from 1700000000 to
// 15300000000.
TEST(OtherStartMoney, AlwaysALittleLessThanTheNextGrade) {
    struct {
        int grade;
        std::int64_t most;  // r = 0
        std::int64_t least; // r = 8
    } cases[] = {{0, 190000, 110000},     {1, 1449000, 1041000},     {2, 4880000, 3920000},
                 {3, 46500000, 18500000}, {4, 286500000, 178500000}, {5, 1700000000, 15300000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(other_start_money(c.grade, 0), c.most) << c.grade;
        EXPECT_EQ(other_start_money(c.grade, 8), c.least) << c.grade;
    }
}

// The threshold is exclusive and the minimum rule inclusive: 27500 stays and 27499 leaves. In this
// table 201 and 200 leave because they are below the threshold.
TEST(OtherLeaving, AtTwiceTheMinimumOrBelowAQuarterOfTheStart) {
    ex_cInfo[kInfoGrade] = 0;
    set_minmax_bet(); // minimum 100
    OtherPlayer player;
    player.leaveThreshold = 110000 / 4; // 27,500
    const struct {
        std::int64_t money;
        bool leaves;
    } cases[] = {{27500, false}, {27499, true}, {201, true}, {200, true}, {190000, false}};
    for (const auto& c : cases) {
        player.money = c.money;
        EXPECT_EQ(other_must_leave(player), c.leaves) << c.money;
    }
    // With the threshold at 0 only the minimum rule can apply, which shows its edge: 200 is twice
    // the minimum of 100 and leaves, 201 stays.
    player.leaveThreshold = 0;
    player.money = 201;
    EXPECT_FALSE(other_must_leave(player));
    player.money = 200;
    EXPECT_TRUE(other_must_leave(player));
}

TEST(OtherSeating, DrawsTheMoneyThenThePicture) {
    ex_cInfo[kInfoGrade] = 0;
    // The predicate throws the first draw away because it belongs to the money; the second must be
    // a multiple of five to give the default picture.
    const unsigned seed = seed_where([] {
        std::rand();
        return std::rand() % 5 == 0;
    });
    // Reads the money draw ahead, then seeds again so that seating takes the same one. With r = 0
    // the player gets 190000 and a threshold of 47500.
    std::srand(seed);
    const int r = std::rand() % 9;
    std::srand(seed);
    OtherPlayer player;
    seat_other_player(player, 17);
    EXPECT_EQ(player.money, 200000 - 10000 * (r + 1));
    EXPECT_EQ(player.leaveThreshold, player.money / 4);
    EXPECT_STREQ(player.name, "Caden");
    EXPECT_TRUE(player.defaultPicture);
}

TEST(NameDeck, IsAPermutationDealtFromTheNamesLeft) {
    std::srand(42);
    std::vector<int> left(60);
    for (int i = 0; i < 60; ++i)
        left[i] = i;
    std::vector<int> expected;
    // Each draw picks a position among the names still left, and erase keeps the others in order.
    // If the first k is 5, name 5 is dealt and position 5 then holds name 6. A shuffle by swapping
    // would give another order from the same draws.
    for (int i = 0; i < 60; ++i) {
        const int k = std::rand() % (60 - i);
        expected.push_back(left[k]);
        left.erase(left.begin() + k);
    }
    std::srand(42);
    std::int8_t deck[60];
    deal_name_deck(deck);
    EXPECT_EQ(std::vector<int>(deck, deck + 60), expected);
}

// Opening the table deals four names and fourteen rounds deal 56 more, which uses up the deck of
// sixty. The next newcomer, at seat 0, must start again at the front of the deck.
TEST(NameDeck, TheSixtyFirstNewPlayerTakesTheFirstName) {
    BlackjackHarness h;
    h.open_table();
    const std::int8_t first = h.t().others[0].nameIndex;
    EXPECT_EQ(first, h.t().nameDeck[0]);
    std::set<int> seen;
    for (int seat : kComputerSeats)
        seen.insert(h.t().others[seat].nameIndex);
    // Every computer player leaves at each first betting tick: four new players a round.
    for (int round = 0; round < 14; ++round) {
        for (int seat : kComputerSeats)
            h.t().others[seat].money = 0;
        // Putting the tick back to 0 makes the next tick the first of betting, when players
        // without money are replaced.
        h.t().tick = 0;
        h.tick();
        for (int seat : kComputerSeats)
            seen.insert(h.t().others[seat].nameIndex);
    }
    // A set keeps one copy of each name, so a size of sixty proves that no name came twice before
    // the deck ran out.
    EXPECT_EQ(seen.size(), 60u) << "sixty players, sixty different names";
    for (int seat : kComputerSeats)
        h.t().others[seat].money = 0;
    h.t().tick = 0;
    h.tick();
    EXPECT_EQ(h.t().others[0].nameIndex, first);
    EXPECT_STREQ(h.t().others[0].name, ex_szOtherName[first]);
}

// The seat at place k of the order has ticks 11 + 5k to 15 + 5k for its bet: 11 to 15 for the
// first seat, 26 to 30 for the last.
TEST(OtherBetting, EachPlayerBetsOnceWithinItsTurn) {
    BlackjackHarness h;
    h.open_table();
    // The second game: seat order[1] has a new player, whose first tick only shows its panel.
    const int fresh = h.t().order[1];
    // Ticks are counted from 1, so 0 can stand for a seat that has not bet yet.
    int betTick[kSeatCount] = {};
    for (int t = 1; t <= 30; ++t) {
        h.tick();
        for (int seat : kComputerSeats)
            if (betTick[seat] == 0 && h.t().bet[seat][0] > 0)
                betTick[seat] = t;
    }
    for (int k = 0; k < 4; ++k) {
        const int seat = h.t().order[k];
        EXPECT_GE(betTick[seat], 11 + 5 * k) << seat;
        EXPECT_LE(betTick[seat], 15 + 5 * k) << seat;
    }
    // The tick record notes only the first bet of a seat. Counting the stake flights shows that no
    // seat bet a second time.
    int stakes = 0;
    for (const ChipFlight& f : h.view.chips)
        stakes += f.move == ChipMove::Stake && f.seat != kUserSeat;
    EXPECT_EQ(stakes, 4);
    (void)fresh;
}

TEST(OtherBetting, ANewPlayersFirstTickOnlyShowsItsPanel) {
    BlackjackHarness h;
    h.open_table();
    const int seat = h.t().order[0];
    h.t().look.panelShown[seat] = false;
    // Tick 10 is the last one before the turn of the first seat in the order.
    h.t().tick = 10;
    h.tick(); // tick 11, the first of its turn
    EXPECT_TRUE(h.t().look.panelShown[seat]);
    EXPECT_EQ(h.t().bet[seat][0], 0);
    h.tick(4); // ticks 12..15: it bets at the latest on 15
    EXPECT_GT(h.t().bet[seat][0], 0);
}

// Puts seat `seat` at its turn with the given hand, one tick before the step.
void put_turn(BlackjackHarness& h, int seat, int hand, const std::vector<std::string>& cards, std::int32_t stake,
              std::int64_t money) {
    BlackjackTable& t = h.t();
    t.gameState = BJ_STATE_PLAY;
    t.curSeat = static_cast<std::int8_t>(seat);
    t.curHand = static_cast<std::int8_t>(hand);
    t.curCards = static_cast<std::int8_t>(cards.size());
    t.tick = 4;
    // Places after the given cards are set to kNoCard, because counting stops at the first empty
    // place and cards from an earlier deal would otherwise be counted.
    for (int i = 0; i < kCardsPerHand; ++i)
        t.card[seat][hand][i] = i < static_cast<int>(cards.size()) ? card_value(rank_code(cards[i])) : kNoCard;
    // A later hand exists only after a split, so the hands before it also get the stake and a
    // first card.
    for (int hh = 0; hh <= hand; ++hh) {
        t.bet[seat][hh] = stake;
        if (hh < hand)
            t.card[seat][hh][0] = card_value(rank_code("5"));
    }
    t.others[seat].money = money;
    char text[kLabelSize];
    // The total is counted without resolving, as for a hand still in play, so a soft 16 starts out
    // undecided.
    t.total[seat][hand] = get_card_num(t, seat, hand, t.curCards, false, text);
}

bool marker(const BlackjackHarness& h, Marker m) {
    return h.rules.table().look.markers[static_cast<int>(m)].shown;
}

// Each predicate spells out the draws that lead to one choice. A pair of eights takes one draw for
// the split and, if that fails, a second one as an ordinary 16, which is why its last case asks
// for two draws.
TEST(OtherPlay, ChoicesFollowTheDraws) {
    struct PlayCase {
        const char* name;
        std::vector<std::string> cards;
        std::function<bool()> draws;
        Marker expected;
    };
    const PlayCase cases[] = {
        {"SixteenHitsOnAThird", {"T", "6"}, [] { return std::rand() % 3 == 0; }, Marker::Hit},
        {"SixteenStandsOtherwise", {"T", "6"}, [] { return std::rand() % 3 == 1; }, Marker::Stand},
        {"ThirteenHitsTwiceInThree", {"T", "3"}, [] { return std::rand() % 3 == 1; }, Marker::Hit},
        {"FifteenStandsOnTheThird", {"9", "6"}, [] { return std::rand() % 3 == 2; }, Marker::Stand},
        {"ElevenDoublesOnAnEvenDraw", {"6", "5"}, [] { return std::rand() % 2 == 0; }, Marker::Double},
        {"TwelveHitsOnAnOddDraw", {"T", "2"}, [] { return std::rand() % 2 == 1; }, Marker::Hit},
        {"SoftSixteenAlwaysHits", {"A", "5"}, [] { return true; }, Marker::Hit},
        {"SeventeenAlwaysStands", {"T", "7"}, [] { return true; }, Marker::Stand},
        {"PairOfEightsSplitsOnAThird", {"8", "8"}, [] { return std::rand() % 3 == 0; }, Marker::Split},
        {"PairOfEightsPlaysOnOtherwise",
         {"8", "8"},
         [] { return std::rand() % 3 == 1 && std::rand() % 3 == 0; },
         Marker::Hit},
        {"FiveCardSoftSixteenStands", {"A", "A", "A", "A", "2"}, [] { return true; }, Marker::Stand},
    };
    for (const PlayCase& c : cases) {
        BlackjackHarness h;
        h.open_table();
        // With 50000 against a stake of 1000, money never rules out a double or a split here.
        put_turn(h, 1, 0, c.cards, 1000, 50000);
        const unsigned seed = seed_where(c.draws);
        // Seeding comes after the table is opened and the hand is placed, since opening the table
        // draws from the generator too.
        std::srand(seed);
        h.tick();
        // All four markers are checked, so a case also fails if a second marker is shown beside
        // the right one.
        for (Marker m : {Marker::Hit, Marker::Stand, Marker::Double, Marker::Split})
            EXPECT_EQ(marker(h, m), m == c.expected) << c.name << " marker " << static_cast<int>(m);
    }
}

// Doubling a stake of 1000 takes only 1000 more, yet the player must hold 2000. With 1999 the same
// even draw does not double.
TEST(OtherPlay, DoubleNeedsMoneyForEveryStakeAfterIt) {
    struct {
        std::int64_t money;
        bool doubles;
    } cases[] = {{2000, true}, {1999, false}};
    for (const auto& c : cases) {
        BlackjackHarness h;
        h.open_table();
        put_turn(h, 3, 0, {"6", "5"}, 1000, c.money);
        std::srand(seed_where([] { return std::rand() % 2 == 0; }));
        h.tick();
        EXPECT_EQ(marker(h, Marker::Double), c.doubles) << c.money;
        if (c.doubles) {
            EXPECT_EQ(h.t().bet[3][0], 2000);
            EXPECT_EQ(h.t().others[3].money, c.money - 1000);
            EXPECT_EQ(h.t().doubled[3][0], 1);
        }
    }
}

// Every seat gets the same pair and the same splitting draw, so the seat number alone makes the
// difference.
TEST(OtherPlay, SeatZeroNeverSplitsItsSecondHand) {
    for (int seat : {0, 1, 3, 4}) {
        BlackjackHarness h;
        h.open_table();
        put_turn(h, seat, 1, {"8", "8"}, 1000, 50000);
        std::srand(seed_where([] { return std::rand() % 3 == 0; }));
        h.tick();
        EXPECT_EQ(marker(h, Marker::Split), seat != 0) << seat;
    }
}

// Uses the seat, hand and draw that split a pair of eights in the test above, so only the aces can
// stop the split.
TEST(OtherPlay, SplitAcesOnHandOneAreNeverSplitAgain) {
    BlackjackHarness h;
    h.open_table();
    put_turn(h, 1, 1, {"A", "A"}, 1000, 50000);
    std::srand(seed_where([] { return std::rand() % 3 == 0; }));
    h.tick();
    EXPECT_FALSE(marker(h, Marker::Split));
}

// The total starts as kNoCard because 6 and 16 are both still open; standing settles it at the
// higher count.
TEST(OtherPlay, FiveCardSoftSixteenStandsAtSixteen) {
    BlackjackHarness h;
    h.open_table();
    put_turn(h, 4, 0, {"A", "A", "A", "A", "2"}, 1000, 50000);
    h.tick();
    EXPECT_EQ(h.t().total[4][0], 16);
}

// Half of the 1000 stake is 500, so 500 is just enough and 499 is not. A player who cannot pay or
// holds a blackjack decides without a draw, and draws_once records that.
TEST(OtherInsurance, TakenOnAnEvenDrawWhenHalfTheStakeIsCovered) {
    struct {
        const char* name;
        std::int64_t money;
        bool blackjack;
        std::function<bool()> draws;
        bool insures;
        bool draws_once;
    } cases[] = {
        {"EvenDraw", 50000, false, [] { return std::rand() % 2 == 0; }, true, true},
        {"OddDraw", 50000, false, [] { return std::rand() % 2 == 1; }, false, true},
        {"JustCovered", 500, false, [] { return std::rand() % 2 == 0; }, true, true},
        {"CannotCoverHalf", 499, false, [] { return std::rand() % 2 == 0; }, false, false},
        {"HoldsABlackjack", 50000, true, [] { return std::rand() % 2 == 0; }, false, false},
    };
    for (const auto& c : cases) {
        BlackjackHarness h;
        h.open_table();
        const int seat = 3;
        h.t().gameState = BJ_STATE_INSURANCE;
        h.t().tick = 4;
        // Seat 3 goes first in the order so that the single tick below is its turn to decide.
        h.t().order[0] = static_cast<std::int8_t>(seat);
        h.t().bet[seat][0] = 1000;
        h.t().others[seat].money = c.money;
        h.t().blackjack[seat] = c.blackjack;
        const unsigned seed = seed_where(c.draws);
        std::srand(seed);
        // The first two draws are noted before the tick. Whichever of them comes next afterwards
        // tells whether the rules took one draw or none.
        const int firstDraw = std::rand();
        const int secondDraw = std::rand();
        std::srand(seed);
        h.tick();
        EXPECT_EQ(h.t().insurance[seat], c.insures ? 500 : 0) << c.name;
        EXPECT_EQ(h.t().others[seat].money, c.money - (c.insures ? 500 : 0)) << c.name;
        // The seat counts as decided whether or not it insured.
        EXPECT_EQ(h.t().insuranceDecided[seat], 1) << c.name;
        EXPECT_EQ(std::rand(), c.draws_once ? secondDraw : firstDraw) << c.name << ": draws taken";
    }
}

// The first 100 ticks must pass without a bubble. In the 400 after them, a shown bubble must hold
// a word from 1 to 3 and have a counter below 10, which is one second of ticks.
TEST(HurryUp, BubblesOnlyAfterTheWaitAndGoneAfterOneSecond) {
    OtherPlayer players[kSeatCount];
    std::int8_t bubbles[kSeatCount] = {};
    std::srand(7);
    for (int tick = 0; tick < 100; ++tick)
        run_hurryup(players, bubbles, kHurryBetting);
    for (int seat : kComputerSeats)
        EXPECT_EQ(bubbles[seat], 0) << "no seat has waited past 100 ticks yet";
    int shown = 0;
    for (int tick = 0; tick < 400; ++tick) {
        run_hurryup(players, bubbles, kHurryBetting);
        for (int seat : kComputerSeats) {
            if (bubbles[seat] != 0) {
                ++shown;
                EXPECT_GE(bubbles[seat], 1);
                EXPECT_LE(bubbles[seat], 3);
                EXPECT_LT(players[seat].hurryBubble, 10);
            }
        }
    }
    // Without this check the test would also pass if no bubble had ever appeared.
    EXPECT_GT(shown, 0);
}

} // namespace
