/*
 * Checks the odds tables against three yardsticks: a hand counted on paper, the brute-force
 * dealing of dealt_out, and the known return of a standard pay table. The tests of the fixture
 * share one DrawOdds, built before the first and freed after the last. The final test stands apart
 * and covers reading and writing hands as text.
 */
#include "card_notation.h"
#include "dealt_out.h"
#include "videopoker/rules/draw_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// 9/6 jacks or better, a pay table of published return (99.54%), in this machine's pay codes.
constexpr PayTable kNineSixJacks = {0, 1, 2, 3, 4, 6, 9, 25, 50, 800};

// The tables are built once for the suite and not once per test, so tests must treat them as
// read-only.
class VideoPokerDrawOdds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { odds_ = std::make_unique<DrawOdds>(); }
    static void TearDownTestSuite() { odds_.reset(); }

    static std::vector<std::int8_t> hand(const std::string& text) {
        const std::vector<signed char> cards = cards_from_text(text);
        return {cards.begin(), cards.end()};
    }

    static std::unique_ptr<DrawOdds> odds_;
};

std::unique_ptr<DrawOdds> VideoPokerDrawOdds::odds_;

TEST_F(VideoPokerDrawOdds, FourToARoyalDrawsEachFinishOnce) {
    const auto dealt = hand("As Ks Qs Js 2d");
    const std::vector<DrawOdds::Hold> holds = odds_->rank_holds(dealt.data(), kMachinePayTable);
    ASSERT_EQ(holds.size(), 32u);
    // Bit i of a mask stands for the card at position i, so 0b01111 keeps the first four and drops
    // the two of diamonds.
    EXPECT_EQ(holds.front().mask, 0b01111);
    EXPECT_EQ(hold_text(dealt.data(), holds.front().mask), "AS KS QS JS --");
    // Of the 47 cards: the ten of spades, eight more spades, three other tens, twelve pairing cards.
    const DrawOdds::Counts expected = {23, 12, 0, 0, 3, 8, 0, 0, 0, 1};
    EXPECT_EQ(holds.front().counts, expected);
    EXPECT_EQ(holds.front().draws, 47);
    // The paying draws add up to 12 + 12 + 40 + 50 = 114, so the hold returns about 2.43 times the
    // stake.
    EXPECT_DOUBLE_EQ(holds.front().value, (12 + 3 * 4 + 8 * 5 + 50) / 47.0);
    for (std::size_t i = 1; i < holds.size(); ++i)
        EXPECT_GE(holds[i - 1].value, holds[i].value);
}

TEST_F(VideoPokerDrawOdds, CountsEqualEveryDrawDealtOut) {
    // A fixed seed gives the same deals on every run, so a failure can be repeated.
    std::mt19937 rng(5);
    for (int round = 0; round < 12; ++round) {
        std::vector<std::int8_t> deck(52);
        for (int c = 0; c < 52; ++c)
            deck[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c);
        std::shuffle(deck.begin(), deck.end(), rng);
        const std::int8_t* dealt = deck.data();
        // Up to three cards drawn keeps the dealing quick; every hold size appears.
        const int mask = static_cast<int>(rng() % 32) | (round % 4 == 0 ? 0b11100 : 0b00011);
        // The same mask is checked with both decks, because the main hand can't draw its discards
        // again and an extra hand can.
        EXPECT_EQ(odds_->draw_counts(dealt, mask), dealt_out(dealt, mask, false)) << hold_text(dealt, mask);
        EXPECT_EQ(odds_->extra_counts(dealt, mask), dealt_out(dealt, mask, true)) << hold_text(dealt, mask);
    }
}

TEST_F(VideoPokerDrawOdds, NineSixJacksReturnsItsPublishedFigureAndOurTableItsOwn) {
    const DrawOdds::Return known = odds_->exact_return(kNineSixJacks);
    // 2,598,960 is the number of five-card hands from 52 cards. They fall into 134,459 classes
    // once hands that differ only by swapping suits count as one.
    EXPECT_EQ(known.deals, 2598960);
    EXPECT_EQ(known.classes, 134459);
    EXPECT_NEAR(known.main, 0.995439, 0.0000005);

    const DrawOdds::Return ours = odds_->exact_return(kMachinePayTable);
    double mainSum = 0, extraSum = 0;
    for (int code = 0; code < kPayCodeCount; ++code) {
        mainSum += ours.mainFrequency[static_cast<std::size_t>(code)];
        extraSum += ours.extraFrequency[static_cast<std::size_t>(code)];
    }
    // Every deal must end in exactly one pay code, so the frequencies add up to 1; the tolerance
    // covers rounding in the sums.
    EXPECT_NEAR(mainSum, 1.0, 1e-12);
    EXPECT_NEAR(extraSum, 1.0, 1e-12);
    // A lower pay table returns less, and an extra hand, whose deck may give back the discards, less again.
    EXPECT_LT(ours.main, known.main);
    EXPECT_LT(ours.extra, ours.main);
    EXPECT_GT(ours.extra, 0.5);
}

TEST(VideoPokerHandText, ReadsFiveCardsAndRefusesAnythingElse) {
    std::int8_t hand[5];
    ASSERT_TRUE(parse_hand("AS KS QS JS 2D", hand));
    EXPECT_EQ(hold_text(hand, 31), "AS KS QS JS 2D");
    // "10h" and "th" are two spellings of the same card, so this fails as a duplicate and not as
    // bad text.
    ASSERT_TRUE(parse_hand("10h th 2c 3c 4c", hand) == false) << "a card twice";
    ASSERT_TRUE(parse_hand("10h jh 2c 3c 4c", hand));
    EXPECT_EQ(hold_text(hand, 0b00011), "TH JH -- -- --");
    for (const char* bad : {"", "AS KS QS JS", "AS KS QS JS 2D 3D", "AS KS QS JS 1D", "AS KS QS JS 2X"})
        EXPECT_FALSE(parse_hand(bad, hand)) << bad;
}

} // namespace
