/*
 * Checks that Shuffle_Card deals complete decks, repeats itself for equal seeds and uses the C
 * generator exactly as expected. The main comparison rebuilds the shoe by a second method from the
 * same seed; known prefixes then pin both the riffle and the draws. Since std::rand is one state
 * shared by the whole program, each comparison has to seed again before the second run. Tests of
 * reseeding hold the game clock still, because the seed is its time in whole seconds.
 */
#include "cards/card.h"
#include "cards/shuffle.h"
#include "state/game_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

// The shuffle written a second way, for comparison: the list after the two riffles is computed position by
// position, and each draw picks the k-th card not yet taken instead of removing it from the list.
std::vector<int> reference_shoe(int count) {
    // A riffle takes even positions from the first half and odd ones from the second. Applied
    // twice to 52 cards, it makes the list begin 0, 13, 26, 39: position 1 reads position 26 of
    // the first riffle, which holds 13.
    const int half = count / 2;
    auto firstRiffle = [half](int p) { return p % 2 == 0 ? p / 2 : half + p / 2; };
    std::vector<int> list(count);
    for (int p = 0; p < count; ++p)
        list[p] = p % 2 == 0 ? firstRiffle(p / 2) : firstRiffle(half + p / 2);

    std::vector<bool> taken(count, false);
    std::vector<int> shoe;
    for (int i = 0; i < count; ++i) {
        // k is below the number of cards still free, so the search that follows always finds one.
        int k = std::rand() % (count - i);
        int p = 0;
        // k drops only at free positions, because the test of taken comes first and skips the
        // decrement.
        for (;; ++p)
            if (!taken[p] && k-- == 0)
                break;
        taken[p] = true;
        // Six decks are positions 0 to 311, and the remainder turns them into card codes: 295
        // becomes 35.
        shoe.push_back(list[p] % 52);
    }
    return shoe;
}

// Slots start at -1, so one that the shuffle leaves unfilled shows up as an invalid code.
std::vector<int> shuffled(int count, bool reseed) {
    std::vector<signed char> shoe(count, -1);
    EXPECT_EQ(Shuffle_Card(shoe.data(), static_cast<short>(count), reseed), count);
    return std::vector<int>(shoe.begin(), shoe.end());
}

std::array<int, 52> code_counts(const std::vector<int>& shoe) {
    std::array<int, 52> counts{};
    for (int code : shoe) {
        EXPECT_TRUE(is_card_code(code)) << code;
        // EXPECT_TRUE does not stop the function, so the index needs its own guard.
        if (is_card_code(code))
            ++counts[code];
    }
    return counts;
}

// Pins the game clock to one second for the life of the object.
class FixedGameClock {
public:
    explicit FixedGameClock(std::time_t now) : now_(now) {
        // The lambda reads now_ through this at each call, so set() takes effect at once and the
        // object has to stay where it is while installed.
        set_game_clock({[this] { return now_; }, {}});
    }
    // Replaces the hooks before now_ disappears, since the installed lambda still points to it.
    ~FixedGameClock() { set_game_clock({}); }
    void set(std::time_t now) { now_ = now; }

private:
    std::time_t now_;
};

} // namespace

TEST(ShuffleCard, OneDeckIsAPermutation) {
    for (unsigned seed : {1u, 7u, 4242u}) {
        std::srand(seed);
        for (int count : code_counts(shuffled(52, false)))
            EXPECT_EQ(count, 1) << "seed " << seed;
    }
}

TEST(ShuffleCard, SixDeckShoeHoldsEveryCodeSixTimes) {
    for (unsigned seed : {1u, 99u}) {
        std::srand(seed);
        for (int count : code_counts(shuffled(312, false)))
            EXPECT_EQ(count, 6) << "seed " << seed;
    }
}

TEST(ShuffleCard, IdenticalSeedsGiveIdenticalShoes) {
    std::srand(555);
    const std::vector<int> first = shuffled(312, false);
    std::srand(555);
    EXPECT_EQ(shuffled(312, false), first);
    std::srand(556);
    EXPECT_NE(shuffled(312, false), first);
}

TEST(ShuffleCard, MatchesTheRiffledListDrawnWithTheRunningGenerator) {
    for (int count : {2, 52, 312}) {
        for (unsigned seed : {1u, 12345u, 20240601u}) {
            std::srand(seed);
            const std::vector<int> expected = reference_shoe(count);
            // reference_shoe has used up count numbers, so the shuffle needs the seed again to see
            // the same ones.
            std::srand(seed);
            EXPECT_EQ(shuffled(count, false), expected) << "count " << count << " seed " << seed;
        }
    }
}

TEST(ShuffleCard, KnownSeedGivesTheKnownShoePrefix) {
    // Worked out separately with glibc's rand() for these seeds.
    struct Case {
        unsigned seed;
        int count;
        std::vector<int> prefix;
    };
    // With seed 1 the first number is 1804289383. For 52 cards the remainder is 39, and position
    // 39 of the riffled list holds 48; for 312 it is 247, which holds 295, or code 35. A C library
    // with another rand() gives other prefixes.
    const Case cases[] = {
        {1, 52, {48, 38, 45, 14, 30, 20, 42, 16, 46, 33, 26, 2}},
        {1, 312, {35, 34, 5, 34, 26, 38, 22, 10, 12, 49, 11, 39}},
        {12345, 52, {50, 11, 44, 12, 34, 2, 20, 6, 16, 37, 14, 29}},
        {20240601, 312, {21, 27, 20, 36, 16, 13, 11, 7, 31, 31, 30, 5}},
    };
    for (const Case& c : cases) {
        std::srand(c.seed);
        const std::vector<int> shoe = shuffled(c.count, false);
        EXPECT_EQ(std::vector<int>(shoe.begin(), shoe.begin() + c.prefix.size()), c.prefix)
            << "seed " << c.seed << " count " << c.count;
    }
}

// The last card has no alternative but still costs one draw. Skipping it would shift each later
// use of the generator.
TEST(ShuffleCard, DrawsExactlyOneRandPerCardIncludingTheLast) {
    for (int count : {2, 52, 312}) {
        std::srand(31337);
        for (int i = 0; i < count; ++i)
            std::rand();
        const int following = std::rand();

        std::srand(31337);
        shuffled(count, false);
        EXPECT_EQ(std::rand(), following) << "count " << count;
    }
}

TEST(ShuffleCard, ReseedTakesTheGameClockInWholeSeconds) {
    FixedGameClock clock(1700000000);
    std::srand(1700000000);
    const std::vector<int> expected = shuffled(312, false);

    // Leaves the generator in another state, so the match below can only come from seeding with
    // the clock.
    std::srand(1);
    EXPECT_EQ(shuffled(312, true), expected);
    // Within the same second a second reseeding shuffle gives the same shoe again.
    EXPECT_EQ(shuffled(312, true), expected);

    clock.set(1700000001);
    EXPECT_NE(shuffled(312, true), expected);
}

TEST(ShuffleCard, VideoPokerFollowOnDecksContinueTheSequence) {
    FixedGameClock clock(1800000000);
    std::vector<std::vector<int>> decks;
    // Only the first deck reseeds. If the others did so within the same second, they would all be
    // the same deck.
    decks.push_back(shuffled(52, true));
    for (int d = 1; d < 5; ++d)
        decks.push_back(shuffled(52, false));

    for (size_t d = 0; d < decks.size(); ++d) {
        for (int count : code_counts(decks[d]))
            EXPECT_EQ(count, 1) << "deck " << d;
        for (size_t e = 0; e < d; ++e)
            EXPECT_NE(decks[d], decks[e]) << "decks " << e << " and " << d;
    }

    // Deck 2 is what the generator gives after deck 1's 52 draws from the clock's seed.
    std::srand(1800000000);
    for (int i = 0; i < 52; ++i)
        std::rand();
    EXPECT_EQ(reference_shoe(52), decks[1]);
}

TEST(ShuffleCard, CountThatIsNotPositiveAndEvenFillsNothing) {
    for (short count : {short{0}, short{-2}, short{1}, short{51}, short{313}}) {
        std::srand(8);
        const int following = std::rand();
        std::srand(8);
        std::array<signed char, 320> shoe;
        shoe.fill(-1);
        EXPECT_EQ(Shuffle_Card(shoe.data(), count, false), 0) << count;
        for (signed char code : shoe)
            EXPECT_EQ(code, -1) << count;
        // A refused count must not disturb the random sequence either.
        EXPECT_EQ(std::rand(), following) << "no draw for count " << count;
    }
}
