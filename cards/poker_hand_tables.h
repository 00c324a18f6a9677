#pragma once

#include <array>
#include <cstdint>

namespace poker_tables_detail {
constexpr std::uint32_t choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * std::uint64_t(n - k + i) / std::uint64_t(i);
    return static_cast<std::uint32_t>(c);
}
} // namespace poker_tables_detail

// A multiset of n ranks, sorted r0 <= r1 <= ... , has the index kRankMultisetOffset[n] plus the sum over its
// places i of kRankMultisetTerm[i][ri] = C(ri + i, i + 1): the combinatorial number of the strictly rising
// ri + i, so the multisets of each size fill the indexes below the next size's offset exactly once.
inline constexpr std::array<std::array<std::uint32_t, 13>, 7> kRankMultisetTerm = [] {
    std::array<std::array<std::uint32_t, 13>, 7> terms{};
    for (int place = 0; place < 7; ++place)
        for (int rank = 0; rank < 13; ++rank)
            terms[place][rank] = poker_tables_detail::choose(rank + place, place + 1);
    return terms;
}();
inline constexpr std::array<std::uint32_t, 9> kRankMultisetOffset = [] {
    std::array<std::uint32_t, 9> offsets{};
    for (int n = 1; n <= 8; ++n)
        offsets[n] = offsets[n - 1] + poker_tables_detail::choose(12 + n - 1, n - 1);
    return offsets;
}();

// The lookup tables of Get_PokerHands, built once (on first use) from the rules of poker_hand_rules.h.
struct PokerHandTables {
    // Indexed by the rank bits of a suit holding five or more of the cards: the category in bits 0-3, then the
    // ranks of the five output cards in order, four bits each from bit 4.
    std::array<std::uint32_t, 1 << 13> suit;
    // Indexed by the index of the multiset of ranks (above): the category in bits 0-3, then the places of the
    // (up to five) output cards in the hand sorted by rank index, equal ranks in input order, three bits each
    // from bit 4.
    std::array<std::uint32_t, kRankMultisetOffset[8]> ranks;
};

const PokerHandTables& build_poker_hand_tables();

inline const PokerHandTables& poker_hand_tables() {
    static const PokerHandTables& tables = build_poker_hand_tables();
    return tables;
}
