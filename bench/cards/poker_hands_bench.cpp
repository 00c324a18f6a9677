/*
 * Times Get_PokerHands over two sets of hands stored back to back in flat vectors: every five-card
 * combination of the deck, and seven-card hands dealt from a fixed seed. Each benchmark builds its
 * set once in a function-local static, ahead of the timed loop. The shared run_hands then walks
 * the set by a fixed stride and reports hands per second.
 */
#include "cards/card.h"
#include "cards/poker_hands.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// The loops keep a < b < c < d < e, so each of the 2,598,960 combinations appears once. Its cards
// are pushed out of order: the first hand is stored as 2, 4, 0, 3, 1.
std::vector<signed char> all_five_card_hands() {
    std::vector<signed char> hands;
    hands.reserve(2598960 * 5);
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e)
                        for (int code : {c, e, a, d, b})
                            hands.push_back(static_cast<signed char>(code));
    return hands;
}

std::vector<signed char> random_seven_card_hands(int count) {
    std::mt19937 generator(20240601);
    std::vector<signed char> deck(kCardsPerDeck);
    std::vector<signed char> hands;
    hands.reserve(static_cast<size_t>(count) * 7);
    for (int h = 0; h < count; ++h) {
        for (int i = 0; i < kCardsPerDeck; ++i)
            deck[i] = static_cast<signed char>(i);
        // A partial Fisher-Yates shuffle deals seven distinct cards.
        for (int i = 0; i < 7; ++i) {
            std::uniform_int_distribution<int> pick(i, kCardsPerDeck - 1);
            std::swap(deck[i], deck[pick(generator)]);
            hands.push_back(deck[i]);
        }
    }
    return hands;
}

void run_hands(benchmark::State& state, const std::vector<signed char>& hands, int cardsPerHand) {
    const std::int64_t handCount = static_cast<std::int64_t>(hands.size()) / cardsPerHand;
    signed char out[8];
    std::int64_t evaluated = 0;
    for (auto _ : state) {
        int sum = 0;
        for (std::int64_t h = 0; h < handCount; ++h) {
            sum += Get_PokerHands(hands.data() + h * cardsPerHand, cardsPerHand, out);
            // Marking the output as used keeps the compiler from dropping the evaluator's writes
            // to it.
            benchmark::DoNotOptimize(out);
        }
        benchmark::DoNotOptimize(sum);
        evaluated += handCount;
    }
    state.counters["hands"] = benchmark::Counter(static_cast<double>(evaluated), benchmark::Counter::kIsRate);
}

void BM_AllFiveCardHands(benchmark::State& state) {
    static const std::vector<signed char> hands = all_five_card_hands();
    run_hands(state, hands, 5);
}

void BM_RandomSevenCardHands(benchmark::State& state) {
    static const std::vector<signed char> hands = random_seven_card_hands(1 << 20);
    run_hands(state, hands, 7);
}

} // namespace

BENCHMARK(BM_AllFiveCardHands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomSevenCardHands)->Unit(benchmark::kMillisecond);
