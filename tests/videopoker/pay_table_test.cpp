/*
 * These tests pin down how five cards become a pay code and how a pay code becomes a multiple of
 * the stake. One test counts the codes over all possible hands, and a list of single hands covers
 * the borders between neighbouring codes. The codes run from 0 for no win to 9 for a royal flush
 * and serve directly as indexes into the pay table, so their order must not change without it.
 */
#include "card_notation.h"
#include "videopoker/rules/pay_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::int8_t pay_code_of(const std::string& text) {
    const std::vector<signed char> cards = cards_from_text(text);
    return get_card_hands(cards.data(), static_cast<int>(cards.size()));
}

TEST(VideoPokerPayCodes, EveryFiveCardHandCountsAsPublished) {
    // Each loop starts above the one outside it, so each of the 2,598,960 hands is built once,
    // with its cards in rising order.
    std::array<std::int64_t, kPayCodeCount> counts{};
    std::int8_t hand[5];
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        hand[0] = static_cast<std::int8_t>(a);
                        hand[1] = static_cast<std::int8_t>(b);
                        hand[2] = static_cast<std::int8_t>(c);
                        hand[3] = static_cast<std::int8_t>(d);
                        hand[4] = static_cast<std::int8_t>(e);
                        ++counts[static_cast<std::size_t>(get_card_hands(hand, 5))];
                    }
    // Code 0 joins two groups: 1,302,540 hands without a pair or better and 760,320 with a pair of
    // tens or lower. The other 337,920 pairs are jacks or better and have a code of their own.
    const std::array<std::int64_t, kPayCodeCount> published = {2062860, 337920, 123552, 54912, 10200,
                                                               5108,    3744,   624,    36,    4};
    EXPECT_EQ(counts, published);
}

struct PayCase {
    const char* hand;
    std::int8_t code;
};

class VideoPokerPayCode : public ::testing::TestWithParam<PayCase> {};

TEST_P(VideoPokerPayCode, MapsTheEvaluatorsCategory) {
    EXPECT_EQ(pay_code_of(GetParam().hand), GetParam().code) << GetParam().hand;
}

// The ace counts low in A-2-3-4-5 and high in 10-J-Q-K-A, but a run may not pass through it, so
// Q-K-A-2-3 wins nothing. For pairs, only the rank of the pair matters: twos do not pay even with
// an ace beside them.
INSTANTIATE_TEST_SUITE_P(
    Hands, VideoPokerPayCode,
    ::testing::Values(PayCase{"Tc Td 2h 5s 9c", PAY_NO_WIN},          // a pair of tens pays nothing
                      PayCase{"2c 2d Ah Ks 9c", PAY_NO_WIN},          // nor a pair of twos with an ace
                      PayCase{"Jc Jd 2h 5s 9c", PAY_JACKS_OR_BETTER}, // jacks return the stake
                      PayCase{"Ac Ad 2h 5s 9c", PAY_JACKS_OR_BETTER}, // aces are the highest pair
                      PayCase{"Kc Kd 2h 5s 9c", PAY_JACKS_OR_BETTER}, PayCase{"9c 9d 4h 4s Ac", PAY_TWO_PAIR},
                      PayCase{"2c 2d 2h 5s 9c", PAY_THREE_OF_A_KIND}, PayCase{"Ac 2d 3h 4s 5c", PAY_STRAIGHT},
                      PayCase{"Tc Jd Qh Ks Ac", PAY_STRAIGHT}, PayCase{"Qc Kd Ah 2s 3c", PAY_NO_WIN},
                      PayCase{"2h 7h 9h Jh Ah", PAY_FLUSH}, PayCase{"Kc Kd Kh Ac As", PAY_FULL_HOUSE},
                      PayCase{"7c 7d 7h 7s Ac", PAY_FOUR_OF_A_KIND}, PayCase{"5s 6s 7s 8s 9s", PAY_STRAIGHT_FLUSH},
                      PayCase{"As 2s 3s 4s 5s", PAY_STRAIGHT_FLUSH}, // the wheel is no royal flush
                      PayCase{"Th Jh Qh Kh Ah", PAY_ROYAL_FLUSH}, PayCase{"Ad Kd Qd Jd Td", PAY_ROYAL_FLUSH}));

TEST(VideoPokerPayTable, PaysByCode) {
    // The position in the list is the pay code, so a full house, code 6, pays 7 times the stake.
    EXPECT_EQ(kMachinePayTable, (PayTable{0, 1, 2, 3, 4, 5, 7, 10, 20, 50}));
    EXPECT_STREQ(pay_code_name(PAY_ROYAL_FLUSH), "ROYAL FLUSH");
    // Code 10 is just past the last one and must give an empty name instead of reading beyond the
    // names.
    EXPECT_STREQ(pay_code_name(10), "");
}

} // namespace
