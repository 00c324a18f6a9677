/*
 * Checks the hold advice against a ranking made by dealing out every draw of all 32 holds, and
 * checks that its shared odds tables are built once. Each named deal gives the expected hold as
 * text, and the advice, the text and the exhaustive ranking must all agree.
 */
#include "card_notation.h"
#include "dealt_out.h"
#include "videopoker/rules/hold_advice.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct Deal {
    const char* name;
    const char* cards;
    const char* best; // the best hold as the machine shows it
};

// The exhaustive ranking: every draw of every hold dealt out; the first of equal values wins.
struct Exhaustive {
    double value[32] = {};
    int best = 0;
};
// Over the 32 masks this deals 2,598,960 hands for one deal, so each case added to the suite has a
// noticeable cost. Sums stay whole numbers until the one division at the end.
Exhaustive exhaustive_ranking(const std::int8_t* dealt) {
    Exhaustive e;
    for (int mask = 0; mask < 32; ++mask) {
        const DrawOdds::Counts counts = dealt_out(dealt, mask, false);
        std::int64_t paid = 0, draws = 0;
        for (int code = 0; code < kPayCodeCount; ++code) {
            paid += counts[static_cast<std::size_t>(code)] * kMachinePayTable[static_cast<std::size_t>(code)];
            draws += counts[static_cast<std::size_t>(code)];
        }
        e.value[mask] = static_cast<double>(paid) / static_cast<double>(draws);
        // The strict comparison keeps the lower mask when two holds are worth the same, and the
        // advice must settle ties the same way to match.
        if (e.value[mask] > e.value[e.best])
            e.best = mask;
    }
    return e;
}

class CoachHold : public testing::TestWithParam<Deal> {};

TEST_P(CoachHold, IsTheBestOfTheExhaustiveRanking) {
    const Deal& d = GetParam();
    const std::vector<signed char> cards = cards_from_text(d.cards);
    const std::int8_t* dealt = cards.data();
    const HoldAdvice advice(shared_draw_odds(), dealt);
    const Exhaustive e = exhaustive_ranking(dealt);
    EXPECT_EQ(hold_text(dealt, advice.best_mask()), d.best);
    EXPECT_EQ(advice.best_mask(), e.best) << hold_text(dealt, e.best);
    EXPECT_NEAR(advice.best_return(), e.value[e.best], 1e-12);
    // Whatever the player holds, its figure is that hold's exact expected pay.
    for (int mask = 0; mask < 32; ++mask)
        EXPECT_NEAR(advice.return_of(mask), e.value[mask], 1e-12) << hold_text(dealt, mask);
    EXPECT_TRUE(advice.is_for(dealt));
}

// The cases sit where two good holds compete. The made flush pays 5, while dropping the nine for
// the royal gives (50 + 7 x 5 + 3 x 4 + 12) / 47, about 2.32. The open straight is worth 8 x 4 /
// 47, about 0.68. Each name becomes part of a test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Deals, CoachHold,
    testing::Values(Deal{"RoyalDraw", "As Ks Qs Js 2d", "AS KS QS JS --"},
                    Deal{"LowPairAgainstFourToAFlush", "2h 2c 7h 9h Kh", "2H -- 7H 9H KH"},
                    Deal{"HighPairAgainstFourToAFlush", "Jh Jc 4h 8h 2h", "JH JC -- -- --"},
                    Deal{"FourCardStraightFlush", "5d 6d 7d 8d Kc", "5D 6D 7D 8D --"},
                    // A royal pays only 50 here: the made flush is kept rather than drawing to the royal.
                    Deal{"PatFlushOverFourToARoyal", "As Ks Qs Js 9s", "AS KS QS JS 9S"},
                    Deal{"PatFullHouse", "3c 3d 3h 9s 9c", "3C 3D 3H 9S 9C"},
                    Deal{"FourOfAKindDropsTheFifth", "7c 7d 7h 7s 2c", "7C 7D 7H 7S --"},
                    Deal{"TwoPairDropsTheFifth", "4c 4d Qh Qs 9c", "4C 4D QH QS --"},
                    Deal{"OpenStraightWithNoHighCard", "3c 4d 5h 6s Tc", "3C 4D 5H 6S --"}),
    [](const testing::TestParamInfo<Deal>& info) { return std::string(info.param.name); });

TEST(CoachHoldAdvice, TheTablesAreBuiltOnceWhoeverAsksFirst) {
    // Sized before the threads start: each writes its own slot and nothing is resized, so no lock
    // is needed. The slots are read after all threads have been joined.
    std::vector<const DrawOdds*> seen(4, nullptr);
    std::vector<std::thread> askers;
    for (std::size_t i = 0; i < seen.size(); ++i)
        askers.emplace_back([&seen, i] {
            // Half of the threads prepare the tables first and half ask for them directly, so both
            // ways in can meet in a race to build them.
            if (i % 2 == 0)
                prepare_draw_odds();
            seen[i] = &shared_draw_odds();
        });
    for (std::thread& asker : askers)
        asker.join();
    for (const DrawOdds* odds : seen)
        EXPECT_EQ(odds, &shared_draw_odds());
    EXPECT_EQ(ready_draw_odds(), &shared_draw_odds()) << "ready once built";
}

TEST(CoachHoldAdvice, KnowsWhichHandItRanked) {
    // The two hands differ in the fifth card alone, which the best hold drops, so comparing the
    // held cards would not be enough.
    const std::vector<signed char> a = cards_from_text("As Ks Qs Js 2d");
    const std::vector<signed char> b = cards_from_text("As Ks Qs Js 3d");
    const HoldAdvice advice(shared_draw_odds(), a.data());
    EXPECT_TRUE(advice.is_for(a.data()));
    EXPECT_FALSE(advice.is_for(b.data()));
}

} // namespace
