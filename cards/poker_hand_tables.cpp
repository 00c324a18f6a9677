#include "cards/poker_hand_tables.h"

#include "cards/card.h"
#include "cards/poker_hand_rules.h"

#include <bit>

namespace {

constexpr int kMaxCards = 7;
constexpr int kHandSize = 5;
constexpr int kSuitRankSets = 1 << kRanksPerSuit;
constexpr signed char kUnwritten = 100;

std::uint32_t suit_entry(unsigned ranks) {
    signed char out[kHandSize];
    const signed char category = poker_hand_of_suit(ranks, out);
    std::uint32_t entry = static_cast<std::uint32_t>(category);
    for (int i = 0; i < kHandSize; ++i)
        entry |= static_cast<std::uint32_t>(card_rank(out[i])) << (4 + 4 * i);
    return entry;
}

// Fills the entries of every multiset of `size` ranks that continues hand[0..n) with ranks from `rank` upwards
// (at most four cards of a rank). The hand is kept sorted by rank index and the j-th card of a rank is of suit j,
// so every card is distinct and its place in the sorted hand is its place in the array.
void add_multisets(std::array<std::uint32_t, kRankMultisetOffset[8]>& table, signed char* hand, int n, int size,
                   int rank) {
    if (n == size) {
        std::uint32_t index = kRankMultisetOffset[size];
        for (int place = 0; place < size; ++place)
            index += kRankMultisetTerm[place][card_rank(hand[place])];
        signed char out[kMaxCards + 1];
        for (signed char& c : out)
            c = kUnwritten;
        const signed char category = poker_hand_by_ranks(hand, size, out);
        std::uint32_t entry = static_cast<std::uint32_t>(category);
        int written = 0;
        for (; written < kHandSize && out[written] != kUnwritten; ++written) {
            int place = 0;
            while (hand[place] != out[written])
                ++place;
            entry |= static_cast<std::uint32_t>(place) << (4 + 3 * written);
        }
        table[index] = entry;
        return;
    }
    for (int r = rank; r < kRanksPerSuit; ++r) {
        // The next card is of rank r: its suit counts the cards of rank r before it.
        int same = 0;
        while (same < n && card_rank(hand[n - 1 - same]) == r)
            ++same;
        if (same == 4)
            continue;
        hand[n] = make_card(same, r);
        add_multisets(table, hand, n + 1, size, r);
    }
}

} // namespace

const PokerHandTables& build_poker_hand_tables() {
    // Built once and kept for the life of the process.
    static PokerHandTables* built = new PokerHandTables{};
    PokerHandTables& t = *built;
    for (unsigned ranks = 0; ranks < unsigned(kSuitRankSets); ++ranks)
        if (std::popcount(ranks) >= kHandSize)
            t.suit[ranks] = suit_entry(ranks);
    signed char hand[kMaxCards];
    for (int size = 0; size <= kMaxCards; ++size)
        add_multisets(t.ranks, hand, 0, size, 0);
    return t;
}
