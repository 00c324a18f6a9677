/*
 * Ranks a hand of up to seven cards and writes the chosen cards to out. literal_poker_hands checks
 * the input, sort_hand builds the sorted hand and its rank counters, and the categories are then
 * tried from strongest to weakest, with a function for each that fills out. The ace has rank 0 and
 * so sorts first, although it counts high for groups and kickers, which is why many branches test
 * for it separately. The flush cards found during the straight flush test are kept for the flush
 * test.
 */
#include "literal_poker_hands.h"

#include "cards/card.h"
#include "cards/poker_hands.h"

#include <algorithm>

// The evaluator written word for word from its rules, with no concern for speed: a straight insertion sort of
// the hand, thirteen rank counters, their sorted copy, searches rank by rank, and is_STRAIGHT for every
// straight. The library's fast evaluator must pick the very same cards in the very same order.

namespace {

constexpr int kMaxCards = 7;
constexpr int kHandSize = 5;
// Fills the unused places of the working copy of the hand.
constexpr signed char kFiller = 100;

int rank_of(signed char code) {
    return card_rank(code);
}

// s is sorted by rank with the ace lowest, so an ace, if there is one, is s[0]. first is -1 for a
// rank the hand lacks.
struct SortedHand {
    signed char s[kMaxCards];
    int count[kRanksPerSuit];
    int first[kRanksPerSuit]; // place of the first card of each rank in s
    int n;
    int top;    // the last of the sorted counters
    int second; // the one before it
};

void sort_hand(const signed char* hand, int n, SortedHand& h) {
    h.n = n;
    for (int i = 0; i < kMaxCards; ++i)
        h.s[i] = i < n ? hand[i] : kFiller;
    for (int i = 1; i < n; ++i) {
        const signed char card = h.s[i];
        int j = i - 1;
        // The strict comparison keeps cards of equal rank in the order the hand had them, which
        // decides which suits are written out.
        while (j >= 0 && rank_of(h.s[j]) > rank_of(card)) {
            h.s[j + 1] = h.s[j];
            --j;
        }
        h.s[j + 1] = card;
    }
    for (int r = 0; r < kRanksPerSuit; ++r) {
        h.count[r] = 0;
        h.first[r] = -1;
    }
    for (int i = 0; i < n; ++i) {
        ++h.count[rank_of(h.s[i])];
        if (h.first[rank_of(h.s[i])] < 0)
            h.first[rank_of(h.s[i])] = i;
    }
    int sorted[kRanksPerSuit];
    std::copy(h.count, h.count + kRanksPerSuit, sorted);
    std::sort(sorted, sorted + kRanksPerSuit);
    // Two counters are enough to name the groups: K K K 9 9 gives 3 and 2, K K 9 9 4 gives 2 and
    // 2.
    h.top = sorted[kRanksPerSuit - 1];
    h.second = sorted[kRanksPerSuit - 2];
}

// The highest rank other than the ace (king down to two) with exactly `size` cards, below `below`; -1 if none.
inline int highest_group(const SortedHand& h, int size, int below = kRanksPerSuit) {
    // Stops at the two; callers treat aces themselves.
    for (int r = below - 1; r >= 1; --r)
        if (h.count[r] == size)
            return r;
    return -1;
}

// Includes the ace. It is used for quads and for lone trips, where at most one rank can match.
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
    // Relies on equal ranks standing next to each other in s.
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
    // With at most seven cards only one suit can reach five.
    for (int i = 0; i < h.n; ++i)
        if (++suitCount[card_suit(h.s[i])] == 5)
            flushSuit = card_suit(h.s[i]);
    if (flushSuit < 0)
        return 0;
    flushCount = 0;
    for (int i = 0; i < h.n; ++i)
        if (card_suit(h.s[i]) == flushSuit)
            flush[flushCount++] = h.s[i];
    for (int i = flushCount; i < kMaxCards; ++i)
        flush[i] = kFiller;
    // The suit and its cards, still in rank order, stay with the caller even if this returns 0.
    return is_STRAIGHT(flush, flushCount, out);
}

signed char four_of_a_kind(const SortedHand& h, Output& o) {
    const int quads = lowest_group(h, 4);
    o.put_group(h, quads, 4);
    // An ace is the best fifth card unless the quads are aces. A hand of four gets no fifth card.
    if (quads != RANK_ACE && h.count[RANK_ACE] > 0)
        o.put(h.s[0]);
    else
        o.put_from_end(h, quads, quads, kHandSize);
    return POKER_FOUR_OF_A_KIND;
}

signed char full_house(const SortedHand& h, Output& o) {
    if (h.count[RANK_ACE] == 3) {
        o.put_group(h, RANK_ACE, 3);
        // The pair may come from a second set of three, hence at least 2 and not exactly 2: A A A
        // K K K 4 gives A A A K K.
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
    // Needs no lower bound on i, as there are at least five flush cards: A 2 4 7 9 K gives A K 9 7
    // 4, and the ace is not reached twice.
    for (int i = flushCount - 1; o.written < kHandSize; --i)
        o.put(flush[i]);
    return POKER_FLUSH;
}

signed char plain_straight(const SortedHand& h, signed char* out) {
    signed char distinct[kMaxCards];
    int m = 0;
    // One card per rank, the first in hand order: 5c 5d 6h 7s 8c 9d passes 5c and drops 5d.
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
    // Seven cards can hold three pairs; the lowest then only competes for the fifth card: K K Q Q
    // 9 9 5 ends in a 9.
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

signed char literal_poker_hands(const signed char* hand, int count, signed char* out) {
    if (count < 0 || count > kMaxCards)
        return kPokerHandInvalid;
    // Must come before sorting, since ranks index the counters.
    for (int i = 0; i < count; ++i)
        if (!is_card_code(hand[i]))
            return kPokerHandInvalid;

    SortedHand h;
    sort_hand(hand, count, h);
    Output o{out};

    signed char flush[kMaxCards];
    int flushSuit = -1;
    int flushCount = 0;
    // Nothing has gone through o yet, so a later category writes from the start of out.
    if (count >= kHandSize && straight_flush(h, out, flushSuit, flush, flushCount))
        return POKER_STRAIGHT_FLUSH;
    // Stands outside the five-card block because four cards can already be quads.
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
    // An empty hand ends here too and writes nothing.
    return high_card(h, o);
}
