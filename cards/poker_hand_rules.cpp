#include "cards/poker_hand_rules.h"

#include "cards/card.h"

#include <array>
#include <bit>
#include <cstdint>

// The hand categories and their cards decided rule by rule on packed rank counters and bit sets of ranks.
// The cards picked, and their order, are those of the plain method: sort a copy of the hand by rank index
// keeping equal ranks in input order (so the aces stand first), take each group from its first place in that
// copy, take the kickers scanning the copy from its end (king down to two, equal ranks in reverse input
// order), and put an ace kicker first.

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

// Sets of ranks, one bit per rank `Step` bits apart (rank r at bit Step * r): Step 4 lines the sets up with the
// four-bit rank counters, Step 1 is a plain thirteen-bit set.
template <int Step> struct RankSet {
    static constexpr std::uint64_t bit(int rank) { return std::uint64_t{1} << Step * rank; }
    static constexpr std::uint64_t kAce = bit(RANK_ACE);
    static constexpr std::uint64_t kBroadway = kAce | bit(RANK_TEN) | bit(RANK_JACK) | bit(RANK_QUEEN) | bit(RANK_KING);

    static int highest(std::uint64_t set) { return (std::bit_width(set) - 1) / Step; }
    static int lowest(std::uint64_t set) { return std::countr_zero(set) / Step; }
    // The low rank of the highest five consecutive ranks, the ace only at the bottom; -1 if none.
    static int highest_run(std::uint64_t set) {
        const std::uint64_t runs = set & set >> Step & set >> 2 * Step & set >> 3 * Step & set >> 4 * Step;
        return runs ? highest(runs) : -1;
    }
};
using Ranks = RankSet<4>;
using SuitRanks = RankSet<1>;

inline bool two_or_more(std::uint64_t set) {
    return (set & (set - 1)) != 0;
}

// One hand, sorted and summarised in four-bit counters (no count or sum of counts exceeds 7).
struct SortedHand {
    signed char s[kMaxCards]; // by rank index ascending, equal ranks in input order
    int n = 0;
    std::uint64_t firstPlace = 0; // four bits per rank: the place of its first card in s
    std::uint64_t atLeast1 = 0, atLeast2 = 0, atLeast3 = 0, four = 0; // Ranks sets by number of cards

    explicit SortedHand(const signed char* hand, int count) : n(count) {
        std::uint64_t rankCounts = 0;
        for (int i = 0; i < n; ++i) {
            const int code = static_cast<unsigned char>(hand[i]);
            rankCounts += Ranks::bit(kRankOf[code]);
        }
        constexpr std::uint64_t ones = 0x1111111111111ull; // the lowest bit of each rank's counter
        const std::uint64_t b0 = rankCounts & ones, b1 = rankCounts >> 1 & ones, b2 = rankCounts >> 2 & ones;
        atLeast1 = b0 | b1 | b2;
        atLeast2 = b1 | b2;
        atLeast3 = b2 | (b1 & b0);
        four = b2;
        // Multiplying by the ones adds up every counter below each field: the counts of the lower ranks.
        firstPlace = (rankCounts << 4) * 0x1111111111111111ull;
        // Counting sort: a card goes after the lower ranks and the earlier cards of its own rank, which is
        // exactly where a stable insertion sort puts it.
        std::uint64_t next = firstPlace;
        for (int i = 0; i < n; ++i) {
            const int shift = 4 * kRankOf[static_cast<unsigned char>(hand[i])];
            s[next >> shift & 15] = hand[i];
            next += std::uint64_t{1} << shift;
        }
    }

    int first(int rank) const { return static_cast<int>(firstPlace >> 4 * rank & 15); }

    int top_count() const { return four ? 4 : atLeast3 ? 3 : atLeast2 ? 2 : atLeast1 ? 1 : 0; }
    // The second largest group: the largest size that at least two ranks reach.
    int second_count() const {
        return two_or_more(four)       ? 4
               : two_or_more(atLeast3) ? 3
               : two_or_more(atLeast2) ? 2
               : two_or_more(atLeast1) ? 1
                                       : 0;
    }
    bool has_ace() const { return atLeast1 & Ranks::kAce; }
    bool one_ace() const { return (atLeast1 & ~atLeast2) & Ranks::kAce; }
    bool two_aces() const { return (atLeast2 & ~atLeast3) & Ranks::kAce; }
    bool three_aces() const { return (atLeast3 & ~four) & Ranks::kAce; }
};

// Collects the output of one call.
struct Output {
    signed char* out;
    int written = 0;

    void put(signed char code) { out[written++] = code; }
    void put_group(const SortedHand& h, int rank, int cards) {
        const int from = h.first(rank);
        for (int i = 0; i < cards; ++i)
            put(h.s[from + i]);
    }
    // Cards from the last card of the sorted hand towards the first, skipping two ranks, until `upTo` cards are
    // out or the hand is exhausted.
    void put_from_end(const SortedHand& h, int skipA, int skipB, int upTo) {
        for (int i = h.n - 1; i >= 0 && written < upTo; --i) {
            const int r = rank_of(h.s[i]);
            if (r != skipA && r != skipB)
                put(h.s[i]);
        }
    }
    // The highest straight of a set of ranks, highest card first: A K Q J 10 for broadway, 5 4 3 2 A for the
    // wheel. card(rank) gives the card of each rank. Returns false when the ranks hold no straight.
    template <typename Set, typename CardOfRank> bool put_straight(std::uint64_t ranks, CardOfRank card) {
        if ((ranks & Set::kBroadway) == Set::kBroadway) {
            put(card(RANK_ACE));
            for (int r = RANK_KING; r >= RANK_TEN; --r)
                put(card(r));
            return true;
        }
        const int low = Set::highest_run(ranks);
        if (low < 0)
            return false;
        for (int r = low + 4; r >= low; --r)
            put(card(r));
        return true;
    }
};

signed char four_of_a_kind(const SortedHand& h, Output& o) {
    const int quads = Ranks::lowest(h.four);
    o.put_group(h, quads, 4);
    if (quads != RANK_ACE && h.has_ace())
        o.put(h.s[0]);
    else
        o.put_from_end(h, quads, quads, kHandSize);
    return POKER_FOUR_OF_A_KIND;
}

signed char full_house(const SortedHand& h, Output& o) {
    if (h.three_aces()) {
        o.put_group(h, RANK_ACE, 3);
        o.put_group(h, Ranks::highest(h.atLeast2 & ~Ranks::kAce), 2);
        return POKER_FULL_HOUSE;
    }
    const int trips = Ranks::highest(h.atLeast3 & ~Ranks::kAce);
    o.put_group(h, trips, 3);
    if (h.two_aces())
        o.put_group(h, RANK_ACE, 2);
    else
        o.put_group(h, Ranks::highest(h.atLeast2 & ~Ranks::kAce & ~Ranks::bit(trips)), 2);
    return POKER_FULL_HOUSE;
}

signed char flush_high_cards(std::uint64_t flushRanks, int suit, Output& o) {
    if (flushRanks & SuitRanks::kAce)
        o.put(make_card(suit, RANK_ACE));
    for (std::uint64_t rest = flushRanks & ~SuitRanks::kAce; o.written < kHandSize;) {
        const int r = SuitRanks::highest(rest);
        o.put(make_card(suit, r));
        rest &= ~SuitRanks::bit(r);
    }
    return POKER_FLUSH;
}

signed char one_pair(const SortedHand& h, Output& o) {
    if (h.two_aces()) {
        o.put_group(h, RANK_ACE, 2);
        o.put_from_end(h, RANK_ACE, RANK_ACE, kHandSize);
        return POKER_ONE_PAIR;
    }
    const int pair = Ranks::highest(h.atLeast2);
    o.put_group(h, pair, 2);
    if (h.has_ace())
        o.put(h.s[0]);
    o.put_from_end(h, pair, RANK_ACE, kHandSize);
    return POKER_ONE_PAIR;
}

signed char two_pair(const SortedHand& h, Output& o) {
    if (h.two_aces()) {
        const int pair = Ranks::highest(h.atLeast2 & ~Ranks::kAce);
        o.put_group(h, RANK_ACE, 2);
        o.put_group(h, pair, 2);
        o.put_from_end(h, pair, RANK_ACE, o.written + 1);
        return POKER_TWO_PAIR;
    }
    const int high = Ranks::highest(h.atLeast2);
    const int low = Ranks::highest(h.atLeast2 & ~Ranks::bit(high));
    o.put_group(h, high, 2);
    o.put_group(h, low, 2);
    if (h.has_ace())
        o.put(h.s[0]);
    else
        o.put_from_end(h, high, low, o.written + 1);
    return POKER_TWO_PAIR;
}

signed char three_of_a_kind(const SortedHand& h, Output& o) {
    const int trips = Ranks::lowest(h.atLeast3);
    o.put_group(h, trips, 3);
    if (h.one_ace()) {
        o.put(h.s[0]);
        o.put_from_end(h, trips, RANK_ACE, o.written + 1);
    } else {
        o.put_from_end(h, trips, trips, o.written + 2);
    }
    return POKER_THREE_OF_A_KIND;
}

signed char high_card(const SortedHand& h, Output& o) {
    if (h.has_ace())
        o.put(h.s[0]);
    o.put_from_end(h, RANK_ACE, RANK_ACE, kHandSize);
    return POKER_HIGH_CARD;
}

} // namespace

signed char poker_hand_by_ranks(const signed char* hand, int count, signed char* out) {
    const SortedHand h(hand, count);
    Output o{out};
    const int top = h.top_count();
    if (top == 4)
        return four_of_a_kind(h, o);
    if (count >= kHandSize) {
        if (top == 3 && h.second_count() >= 2)
            return full_house(h, o);
        // The straight takes the first card of each rank in the sorted hand.
        if (o.put_straight<Ranks>(h.atLeast1, [&h](int r) { return h.s[h.first(r)]; }))
            return POKER_STRAIGHT;
    }
    if (top == 2)
        return h.second_count() == 2 ? two_pair(h, o) : one_pair(h, o);
    if (top == 3)
        return three_of_a_kind(h, o);
    return high_card(h, o);
}

signed char poker_hand_of_suit(unsigned ranks, signed char* out) {
    Output o{out};
    if (o.put_straight<SuitRanks>(ranks, [](int r) { return make_card(SUIT_CLUBS, r); }))
        return POKER_STRAIGHT_FLUSH;
    return flush_high_cards(ranks, SUIT_CLUBS, o);
}
