#include "cards/poker_hands.h"

#include "cards/card.h"

#include <array>

namespace {

constexpr int kMaxCards = 7;
constexpr int kHandSize = 5;
// Fills the unused places of the working copies; never a card code, never read as one, never output.
constexpr signed char kFiller = 100;

// Indexed by the code as an unsigned byte; a value that is not a card gets a rank no run can contain.
constexpr unsigned char kNoRank = 0xF0;
constexpr std::array<unsigned char, 256> kRankOf = [] {
    std::array<unsigned char, 256> ranks{};
    for (int value = 0; value < 256; ++value)
        ranks[value] = value < kCardsPerDeck ? static_cast<unsigned char>(card_rank(value)) : kNoRank;
    return ranks;
}();

constexpr std::array<unsigned char, kCardsPerDeck> kSuitOf = [] {
    std::array<unsigned char, kCardsPerDeck> suits{};
    for (int code = 0; code < kCardsPerDeck; ++code)
        suits[code] = static_cast<unsigned char>(card_suit(code));
    return suits;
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

inline void write_run_high_first(const signed char* s, int from, signed char* out) {
    for (int i = 0; i < kHandSize; ++i)
        out[i] = s[from + 4 - i];
}

// The hand sorted by rank index (stable) and its rank groups. Cards of one rank stand together, from first[r]
// on; the places after the n real cards hold the filler.
struct SortedHand {
    signed char s[kMaxCards];
    unsigned char count[kRanksPerSuit];
    unsigned char first[kRanksPerSuit];
    int n;
    int top;    // the largest group
    int second; // the second largest group (may equal top)
};

void sort_hand(const signed char* hand, int n, SortedHand& h) {
    h.n = n;
    for (int r = 0; r < kRanksPerSuit; ++r)
        h.count[r] = 0;
    unsigned char ranks[kMaxCards];
    for (int i = 0; i < n; ++i) {
        ranks[i] = static_cast<unsigned char>(rank_of(hand[i]));
        ++h.count[ranks[i]];
    }
    // A counting sort places equal ranks in input order: the same order as a stable insertion sort.
    unsigned char next[kRanksPerSuit];
    int place = 0;
    h.top = 0;
    h.second = 0;
    for (int r = 0; r < kRanksPerSuit; ++r) {
        h.first[r] = next[r] = static_cast<unsigned char>(place);
        const int c = h.count[r];
        place += c;
        if (c > h.top) {
            h.second = h.top;
            h.top = c;
        } else if (c > h.second) {
            h.second = c;
        }
    }
    for (int i = 0; i < n; ++i)
        h.s[next[ranks[i]]++] = hand[i];
    for (int i = n; i < kMaxCards; ++i)
        h.s[i] = kFiller;
}

// The highest rank other than the ace (king down to two) with exactly `size` cards, below `below`; -1 if none.
inline int highest_group(const SortedHand& h, int size, int below = kRanksPerSuit) {
    for (int r = below - 1; r >= 1; --r)
        if (h.count[r] == size)
            return r;
    return -1;
}

inline int lowest_group(const SortedHand& h, int size) {
    for (int r = 0; r < kRanksPerSuit; ++r)
        if (h.count[r] == size)
            return r;
    return -1;
}

// Collects the output of one call.
struct Output {
    signed char* out;
    int written = 0;

    void put(signed char code) { out[written++] = code; }
    void put_group(const SortedHand& h, int rank, int cards) {
        for (int i = 0; i < cards; ++i)
            put(h.s[h.first[rank] + i]);
    }
    // Cards from the last real card of the sorted hand towards the first, skipping two ranks, until `upTo` cards
    // are out or the hand is exhausted.
    void put_from_end(const SortedHand& h, int skipA, int skipB, int upTo) {
        for (int i = h.n - 1; i >= 0 && written < upTo; --i) {
            const int r = rank_of(h.s[i]);
            if (r != skipA && r != skipB)
                put(h.s[i]);
        }
    }
};

signed char straight_flush(const SortedHand& h, signed char* out, int& flushSuit, signed char* flush, int& flushCount) {
    int suitCount[4] = {0, 0, 0, 0};
    flushSuit = -1;
    for (int i = 0; i < h.n; ++i)
        if (++suitCount[kSuitOf[static_cast<unsigned char>(h.s[i])]] == 5)
            flushSuit = kSuitOf[static_cast<unsigned char>(h.s[i])];
    if (flushSuit < 0)
        return 0;
    flushCount = 0;
    for (int i = 0; i < h.n; ++i)
        if (kSuitOf[static_cast<unsigned char>(h.s[i])] == flushSuit)
            flush[flushCount++] = h.s[i];
    for (int i = flushCount; i < kMaxCards; ++i)
        flush[i] = kFiller;
    return is_STRAIGHT(flush, flushCount, out);
}

signed char four_of_a_kind(const SortedHand& h, Output& o) {
    const int quads = lowest_group(h, 4);
    o.put_group(h, quads, 4);
    if (quads != RANK_ACE && h.count[RANK_ACE] > 0)
        o.put(h.s[0]);
    else
        o.put_from_end(h, quads, quads, kHandSize);
    return POKER_FOUR_OF_A_KIND;
}

signed char full_house(const SortedHand& h, Output& o) {
    if (h.count[RANK_ACE] == 3) {
        o.put_group(h, RANK_ACE, 3);
        for (int r = RANK_KING; r >= RANK_TWO; --r)
            if (h.count[r] >= 2) {
                o.put_group(h, r, 2);
                break;
            }
        return POKER_FULL_HOUSE;
    }
    const int trips = highest_group(h, 3);
    o.put_group(h, trips, 3);
    if (h.count[RANK_ACE] == 2) {
        o.put_group(h, RANK_ACE, 2);
        return POKER_FULL_HOUSE;
    }
    for (int r = RANK_KING; r >= RANK_TWO; --r)
        if (r != trips && h.count[r] >= 2) {
            o.put_group(h, r, 2);
            break;
        }
    return POKER_FULL_HOUSE;
}

signed char flush_high_cards(const signed char* flush, int flushCount, Output& o) {
    if (rank_of(flush[0]) == RANK_ACE)
        o.put(flush[0]);
    for (int i = flushCount - 1; o.written < kHandSize; --i)
        o.put(flush[i]);
    return POKER_FLUSH;
}

signed char plain_straight(const SortedHand& h, signed char* out) {
    signed char distinct[kMaxCards];
    int m = 0;
    for (int r = 0; r < kRanksPerSuit; ++r)
        if (h.count[r] > 0)
            distinct[m++] = h.s[h.first[r]];
    return m >= kHandSize && is_STRAIGHT(distinct, m, out);
}

signed char one_pair(const SortedHand& h, Output& o) {
    if (h.count[RANK_ACE] == 2) {
        o.put_group(h, RANK_ACE, 2);
        o.put_from_end(h, RANK_ACE, RANK_ACE, kHandSize);
        return POKER_ONE_PAIR;
    }
    const int pair = highest_group(h, 2);
    o.put_group(h, pair, 2);
    if (h.count[RANK_ACE] == 1)
        o.put(h.s[0]);
    o.put_from_end(h, pair, RANK_ACE, kHandSize);
    return POKER_ONE_PAIR;
}

signed char two_pair(const SortedHand& h, Output& o) {
    if (h.count[RANK_ACE] == 2) {
        const int pair = highest_group(h, 2);
        o.put_group(h, RANK_ACE, 2);
        o.put_group(h, pair, 2);
        o.put_from_end(h, pair, RANK_ACE, o.written + 1);
        return POKER_TWO_PAIR;
    }
    const int high = highest_group(h, 2);
    const int low = highest_group(h, 2, high);
    o.put_group(h, high, 2);
    o.put_group(h, low, 2);
    if (h.count[RANK_ACE] > 0)
        o.put(h.s[0]);
    else
        o.put_from_end(h, high, low, o.written + 1);
    return POKER_TWO_PAIR;
}

signed char three_of_a_kind(const SortedHand& h, Output& o) {
    const int trips = lowest_group(h, 3);
    o.put_group(h, trips, 3);
    if (h.count[RANK_ACE] == 1) {
        o.put(h.s[0]);
        o.put_from_end(h, trips, RANK_ACE, o.written + 1);
    } else {
        o.put_from_end(h, trips, trips, o.written + 2);
    }
    return POKER_THREE_OF_A_KIND;
}

signed char high_card(const SortedHand& h, Output& o) {
    if (h.count[RANK_ACE] == 1)
        o.put(h.s[0]);
    o.put_from_end(h, RANK_ACE, RANK_ACE, kHandSize);
    return POKER_HIGH_CARD;
}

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
            write_run_high_first(s, from, out);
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
    for (int i = 0; i < count; ++i)
        if (!is_card_code(hand[i]))
            return kPokerHandInvalid;

    SortedHand h;
    sort_hand(hand, count, h);
    Output o{out};

    signed char flush[kMaxCards];
    int flushSuit = -1;
    int flushCount = 0;
    if (count >= kHandSize && straight_flush(h, out, flushSuit, flush, flushCount))
        return POKER_STRAIGHT_FLUSH;
    if (h.top == 4)
        return four_of_a_kind(h, o);
    if (count >= kHandSize) {
        if (h.top == 3 && h.second >= 2)
            return full_house(h, o);
        if (flushSuit >= 0)
            return flush_high_cards(flush, flushCount, o);
        if (plain_straight(h, out))
            return POKER_STRAIGHT;
    }
    if (h.top == 2)
        return h.second == 2 ? two_pair(h, o) : one_pair(h, o);
    if (h.top == 3)
        return three_of_a_kind(h, o);
    return high_card(h, o);
}
