#include "cards/poker_hands.h"

#include "cards/card.h"
#include "cards/poker_hand_tables.h"

#include <array>
#include <bit>
#include <cstdint>

// Get_PokerHands answers from two tables built once from the rules: one indexed by the ranks of a suit that
// holds five or more of the cards (then nothing but a straight flush or a flush can be made of seven cards at
// most), and one indexed by the multiset of ranks, which gives the category and the places of the output cards
// in the hand sorted by rank index with equal ranks in input order. Sorting is a counting sort; the multiset's
// index is added up card by card on the way.

namespace {

constexpr int kMaxCards = 7;
constexpr int kHandSize = 5;

// Indexed by the code as an unsigned byte; a value that is not a card gets a rank no run can contain.
constexpr unsigned char kNoRank = 0xF0;
constexpr std::array<unsigned char, 256> kRankOf = [] {
    std::array<unsigned char, 256> ranks{};
    for (int value = 0; value < 256; ++value)
        ranks[value] = value < kCardsPerDeck ? static_cast<unsigned char>(card_rank(value)) : kNoRank;
    return ranks;
}();

inline int rank_of(signed char code) {
    return kRankOf[static_cast<unsigned char>(code)];
}

// Five cards s[from..from+4] of consecutive rank indexes.
inline bool is_run(const signed char* s, int from) {
    const int low = rank_of(s[from]);
    return rank_of(s[from + 1]) == low + 1 && rank_of(s[from + 2]) == low + 2 && rank_of(s[from + 3]) == low + 3 &&
           rank_of(s[from + 4]) == low + 4;
}

// What one card adds to the summaries: its rank's four-bit counter, its suit's four-bit counter, and its rank's
// bit among the sixteen bits of its suit.
struct CardBits {
    std::uint64_t rankCount;
    std::uint64_t suitRank;
    unsigned suitCount;
};
constexpr std::array<CardBits, kCardsPerDeck> kCardBits = [] {
    std::array<CardBits, kCardsPerDeck> bits{};
    for (int code = 0; code < kCardsPerDeck; ++code)
        bits[code] = {std::uint64_t{1} << 4 * card_rank(code),
                      std::uint64_t{1} << (16 * card_suit(code) + card_rank(code)), 1u << 4 * card_suit(code)};
    return bits;
}();

} // namespace

signed char is_STRAIGHT(const signed char* s, int n, signed char* out) {
    if (n < kHandSize)
        return 0;
    if (rank_of(s[0]) == RANK_ACE && rank_of(s[n - 1]) == RANK_KING && rank_of(s[n - 2]) == RANK_QUEEN &&
        rank_of(s[n - 3]) == RANK_JACK && rank_of(s[n - 4]) == RANK_TEN) {
        out[0] = s[0];
        out[1] = s[n - 1];
        out[2] = s[n - 2];
        out[3] = s[n - 3];
        out[4] = s[n - 4];
        return 1;
    }
    // Only the top windows of a list of up to seven cards, highest first; the wheel is the lowest window.
    for (int from = n == 7 ? 2 : n >= 6 ? 1 : 0; from >= 0; --from)
        if (is_run(s, from)) {
            for (int i = 0; i < kHandSize; ++i)
                out[i] = s[from + 4 - i];
            return 1;
        }
    return 0;
}

void card_sort(signed char* codes, int count) {
    for (int i = 1; i < count; ++i) {
        const signed char card = codes[i];
        int j = i - 1;
        while (j >= 0 && card_rank(codes[j]) > card_rank(card)) {
            codes[j + 1] = codes[j];
            --j;
        }
        codes[j + 1] = card;
    }
}

signed char is_FLUSH(const signed char* codes, int count, signed char* out, int* outCount) {
    if (count <= 0)
        return 0;
    int suitCount[4] = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i)
        if (is_card_code(codes[i]))
            ++suitCount[card_suit(codes[i])];
    for (int suit = 0; suit < 4; ++suit) {
        if (suitCount[suit] < kHandSize)
            continue;
        int written = 0;
        for (int i = 0; i < count; ++i)
            if (is_card_code(codes[i]) && card_suit(codes[i]) == suit)
                out[written++] = codes[i];
        *outCount = written;
        return 1;
    }
    return 0;
}

signed char Get_PokerHands(const signed char* hand, int count, signed char* out) {
    if (count < 0 || count > kMaxCards)
        return kPokerHandInvalid;
    std::uint64_t rankCounts = 0, suitRanks = 0;
    unsigned suitCounts = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned code = static_cast<unsigned char>(hand[i]);
        if (code >= unsigned(kCardsPerDeck))
            return kPokerHandInvalid;
        rankCounts += kCardBits[code].rankCount;
        suitRanks |= kCardBits[code].suitRank;
        suitCounts += kCardBits[code].suitCount;
    }
    const PokerHandTables& tables = poker_hand_tables();

    // A suit's counter reaches 8 after adding 3 exactly when it holds five or more cards.
    if (const unsigned fives = (suitCounts + 0x3333u) & 0x8888u; count >= kHandSize && fives) {
        const int suit = std::countr_zero(fives) / 4;
        const std::uint32_t entry = tables.suit[suitRanks >> 16 * suit & 0x1FFF];
        for (int i = 0; i < kHandSize; ++i)
            out[i] = make_card(suit, static_cast<int>(entry >> (4 + 4 * i) & 15));
        return static_cast<signed char>(entry & 15);
    }

    // Counting sort: a card goes after the lower ranks (multiplying by the ones adds up every counter below
    // each field) and the earlier cards of its own rank, which is where a stable insertion sort puts it.
    signed char sorted[kMaxCards];
    std::uint64_t next = (rankCounts << 4) * 0x1111111111111111ull;
    std::uint32_t index = kRankMultisetOffset[count];
    for (int i = 0; i < count; ++i) {
        const int rank = rank_of(hand[i]);
        const int place = static_cast<int>(next >> 4 * rank & 15);
        sorted[place] = hand[i];
        index += kRankMultisetTerm[place][rank];
        next += std::uint64_t{1} << 4 * rank;
    }
    const std::uint32_t entry = tables.ranks[index];
    if (count >= kHandSize) {
        for (int i = 0; i < kHandSize; ++i)
            out[i] = sorted[entry >> (4 + 3 * i) & 7];
    } else {
        for (int i = 0; i < count; ++i)
            out[i] = sorted[entry >> (4 + 3 * i) & 7];
    }
    return static_cast<signed char>(entry & 15);
}
