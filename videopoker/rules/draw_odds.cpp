/*
 * Works out draw odds by table lookup instead of simulation. The constructor evaluates every
 * five-card hand once and credits its pay code to each smaller subset of its cards; the tables are
 * only read after that. draw_counts() and extra_counts() turn a hold into final hands by code,
 * rank_holds() prices all 32 holds with them, and exact_return() averages the best hold over one
 * representative of each suit pattern. Subsets are looked up by an index that needs their cards in
 * ascending order, so hands are sorted first.
 */
#include "videopoker/rules/draw_odds.h"

#include "cards/card.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <unordered_map>

namespace {

constexpr int kDeck = 52;

// C(n, k) for n <= 52, k <= 5.
struct Binomials {
    std::int64_t c[kDeck + 1][6] = {};
    Binomials() {
        for (int n = 0; n <= kDeck; ++n) {
            c[n][0] = 1;
            // Pascal's rule. Entries with k > n stay zero, and subset_index() relies on that for
            // low cards.
            for (int k = 1; k <= 5 && k <= n; ++k)
                c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
        }
    }
};
const Binomials kBinom;

// The index of a set of cards, ascending, among all sets of its size (the combinatorial number system).
inline std::int32_t subset_index(const int* cards, int k) {
    // The pair {1, 3} gives C(1,1) + C(3,2) = 1 + 3 = 4, after {0,1}, {0,2}, {1,2} and {0,3} at 0
    // to 3. The empty set gives 0. Cards out of order would give the index of some other set.
    std::int64_t index = 0;
    for (int i = 0; i < k; ++i)
        index += kBinom.c[cards[i]][i + 1];
    return static_cast<std::int32_t>(index);
}

// Deals alike but for a renaming of the suits share this key: the four suits' rank sets, sorted.
std::uint64_t suit_key(const int* cards) {
    std::uint64_t masks[4] = {};
    for (int i = 0; i < 5; ++i)
        masks[card_suit(cards[i])] |= 1ULL << card_rank(cards[i]);
    // Sorting forgets which suit held which ranks. Each set fits in 13 bits, so the shifts by 13,
    // 26 and 39 keep the four apart.
    std::sort(masks, masks + 4);
    return masks[0] | masks[1] << 13 | masks[2] << 26 | masks[3] << 39;
}

} // namespace

struct DrawOdds::Tables {
    std::vector<std::int8_t> code5;     // by five-card index
    std::vector<std::int32_t> count[5]; // by subset size 0..4: index * kPayCodeCount + code
    // One deal of each kind up to the suits, with the number of deals of its kind.
    struct Class {
        // The first deal of the kind met in the enumeration, in ascending card order.
        std::int8_t hand[5];
        std::int64_t weight;
    };
    std::vector<Class> classes;
};

DrawOdds::DrawOdds() : t_(std::make_unique<Tables>()) {
    t_->code5.assign(static_cast<std::size_t>(kBinom.c[kDeck][5]), 0);
    for (int k = 0; k < 5; ++k)
        t_->count[k].assign(static_cast<std::size_t>(kBinom.c[kDeck][k] * kPayCodeCount), 0);
    std::unordered_map<std::uint64_t, std::size_t> seen;
    seen.reserve(200000);
    int c[5];
    std::int8_t hand[5];
    // The loops keep c[0] < c[1] < ... < c[4], so each hand comes up once and already in the order
    // subset_index() needs.
    for (c[4] = 4; c[4] < kDeck; ++c[4])
        for (c[3] = 3; c[3] < c[4]; ++c[3])
            for (c[2] = 2; c[2] < c[3]; ++c[2])
                for (c[1] = 1; c[1] < c[2]; ++c[1])
                    for (c[0] = 0; c[0] < c[1]; ++c[0]) {
                        for (int i = 0; i < 5; ++i)
                            hand[i] = static_cast<std::int8_t>(c[i]);
                        // The current size is the place a new class will take, so the index stored
                        // in the map is right once the push below has run.
                        const auto [at, fresh] = seen.try_emplace(suit_key(c), t_->classes.size());
                        if (fresh)
                            t_->classes.push_back({{hand[0], hand[1], hand[2], hand[3], hand[4]}, 0});
                        ++t_->classes[at->second].weight;
                        // The code is used as a column without a check, so it must lie between 0
                        // and kPayCodeCount - 1.
                        const std::int8_t code = get_card_hands(hand, 5);
                        t_->code5[static_cast<std::size_t>(subset_index(c, 5))] = code;
                        // Every proper subset of the hand counts it.
                        for (int mask = 0; mask < 31; ++mask) {
                            // Mask 5 (binary 00101) picks c[0] and c[2], still ascending, with k =
                            // 2. Mask 31, the whole hand, is left out because code5 holds it.
                            int sub[5];
                            int k = 0;
                            for (int i = 0; i < 5; ++i)
                                if (mask & (1 << i))
                                    sub[k++] = c[i];
                            ++t_->count[k][static_cast<std::size_t>(subset_index(sub, k)) * kPayCodeCount +
                                           static_cast<std::size_t>(code)];
                        }
                    }
}

// Defined here because unique_ptr needs the complete Tables type to delete it.
DrawOdds::~DrawOdds() = default;

namespace {

// The cards of the hand, ascending, with the hold mask carried along.
struct SortedHand {
    int card[5];
    int held[5]; // 1 when the card at this place is held
};

SortedHand sorted(const std::int8_t hand[5], int holdMask) {
    // Sorts places rather than cards, so each hold bit can follow its card. Cards {40, 3, 22, 10,
    // 51} with mask 1 become {3, 10, 22, 40, 51} with only the fourth place held.
    int order[5] = {0, 1, 2, 3, 4};
    std::sort(order, order + 5, [&](int a, int b) { return hand[a] < hand[b]; });
    SortedHand s{};
    for (int i = 0; i < 5; ++i) {
        s.card[i] = hand[order[i]];
        s.held[i] = (holdMask >> order[i]) & 1;
    }
    return s;
}

} // namespace

DrawOdds::Counts DrawOdds::extra_counts(const std::int8_t hand[5], int holdMask) const {
    const SortedHand s = sorted(hand, holdMask);
    int held[5];
    int k = 0;
    for (int i = 0; i < 5; ++i)
        if (s.held[i])
            held[k++] = s.card[i];
    Counts counts{};
    // With all five held there is one final hand, and count has no row for sets of five.
    if (k == 5) {
        counts[static_cast<std::size_t>(t_->code5[static_cast<std::size_t>(subset_index(held, 5))])] = 1;
        return counts;
    }
    // An extra hand's deck lacks only the held cards, so the row of hands containing them is
    // already the full answer.
    const std::int32_t* row = &t_->count[k][static_cast<std::size_t>(subset_index(held, k)) * kPayCodeCount];
    for (int code = 0; code < kPayCodeCount; ++code)
        counts[static_cast<std::size_t>(code)] = row[code];
    return counts;
}

DrawOdds::Counts DrawOdds::draw_counts(const std::int8_t hand[5], int holdMask) const {
    const SortedHand s = sorted(hand, holdMask);
    // Places in the sorted hand, not cards.
    int discards[5];
    int d = 0;
    for (int i = 0; i < 5; ++i)
        if (!s.held[i])
            discards[d++] = i;
    Counts counts{};
    // The final hands hold the kept cards and none of the discards: by inclusion and exclusion over the
    // discards taken back in.
    for (int sub = 0; sub < (1 << d); ++sub) {
        int set[5];
        int k = 0;
        int sign = 1;
        // Going through the sorted places, rather than appending discards to the kept cards, keeps
        // the set ascending for subset_index().
        for (int i = 0; i < 5; ++i) {
            bool in = s.held[i] != 0;
            for (int j = 0; j < d; ++j)
                if (discards[j] == i && (sub & (1 << j))) {
                    in = true;
                    sign = -sign;
                }
            if (in)
                set[k++] = s.card[i];
        }
        // Reached once per call, when every discard is back in; the only hand containing the set
        // is then the dealt one.
        if (k == 5) {
            counts[static_cast<std::size_t>(t_->code5[static_cast<std::size_t>(subset_index(set, 5))])] += sign;
            continue;
        }
        const std::int32_t* row = &t_->count[k][static_cast<std::size_t>(subset_index(set, k)) * kPayCodeCount];
        for (int code = 0; code < kPayCodeCount; ++code)
            counts[static_cast<std::size_t>(code)] += sign * row[code];
    }
    return counts;
}

std::vector<DrawOdds::Hold> DrawOdds::rank_holds(const std::int8_t hand[5], const PayTable& pays) const {
    std::vector<Hold> holds;
    for (int mask = 0; mask < 32; ++mask) {
        Hold h;
        h.mask = mask;
        h.counts = draw_counts(hand, mask);
        // Equals the sum of h.counts. It is 1 when all five cards are held, so the division below
        // never meets zero.
        h.draws = kBinom.c[47][5 - __builtin_popcount(static_cast<unsigned>(mask))];
        std::int64_t paid = 0;
        for (int code = 0; code < kPayCodeCount; ++code)
            paid += h.counts[static_cast<std::size_t>(code)] * pays[static_cast<std::size_t>(code)];
        h.value = static_cast<double>(paid) / static_cast<double>(h.draws);
        holds.push_back(h);
    }
    // The holds were pushed in mask order and the sort is stable, so ties resolve the same way on
    // each run and exact_return() always picks the same best hold.
    std::stable_sort(holds.begin(), holds.end(), [](const Hold& a, const Hold& b) { return a.value > b.value; });
    return holds;
}

DrawOdds::Return DrawOdds::exact_return(const PayTable& pays,
                                        const std::function<void(std::int64_t, std::int64_t)>& progress) const {
    const std::vector<Tables::Class>& classes = t_->classes;
    Return r;
    r.deals = kBinom.c[kDeck][5];
    r.classes = static_cast<std::int64_t>(classes.size());
    double mainSum = 0;
    double extraSum = 0;
    const std::int64_t total = r.classes;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const Tables::Class& k = classes[i];
        // One deal can speak for its whole class as long as get_card_hands() treats the suits
        // alike.
        const std::vector<Hold> holds = rank_holds(k.hand, pays);
        const Hold& best = holds.front();
        const double weight = static_cast<double>(k.weight);
        mainSum += weight * best.value;
        const int held = __builtin_popcount(static_cast<unsigned>(best.mask));
        const Counts extra = extra_counts(k.hand, best.mask);
        // The extra hand has its own divisor because its deck is larger: with two cards held it
        // has C(50, 3) = 19600 draws against C(47, 3) = 16215 for the main hand.
        const double extraDraws = static_cast<double>(kBinom.c[kDeck - held][5 - held]);
        std::int64_t extraPaid = 0;
        for (int code = 0; code < kPayCodeCount; ++code) {
            const auto at = static_cast<std::size_t>(code);
            extraPaid += extra[at] * pays[at];
            // Adds the chance of this code after this deal, times the deals of its class. Dividing
            // by all deals at the end turns the sums into probabilities.
            r.mainFrequency[at] += weight * static_cast<double>(best.counts[at]) / static_cast<double>(best.draws);
            r.extraFrequency[at] += weight * static_cast<double>(extra[at]) / extraDraws;
        }
        extraSum += weight * static_cast<double>(extraPaid) / extraDraws;
        // The callback may be empty, hence the test. Reports come every 4096 classes, and a final
        // one after the loop gives total for both numbers.
        if (progress && i % 4096 == 0)
            progress(static_cast<std::int64_t>(i), total);
    }
    const double deals = static_cast<double>(r.deals);
    r.main = mainSum / deals;
    r.extra = extraSum / deals;
    for (int code = 0; code < kPayCodeCount; ++code) {
        r.mainFrequency[static_cast<std::size_t>(code)] /= deals;
        r.extraFrequency[static_cast<std::size_t>(code)] /= deals;
    }
    if (progress)
        progress(total, total);
    return r;
}

std::string hold_text(const std::int8_t hand[5], int holdMask) {
    // The letters are indexed by card_rank() and card_suit(), so their order must match the card
    // encoding, and parse_hand() must use the same order.
    static const char kRanks[] = "A23456789TJQK";
    static const char kSuits[] = "CDHS";
    std::string text;
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            text += ' ';
        if ((holdMask >> i) & 1) {
            text += kRanks[card_rank(hand[i])];
            text += kSuits[card_suit(hand[i])];
        } else {
            text += "--";
        }
    }
    return text;
}

bool parse_hand(const std::string& text, std::int8_t hand[5]) {
    static const std::string kRanks = "A23456789TJQK";
    static const std::string kSuits = "CDHS";
    std::istringstream words(text);
    int n = 0;
    for (std::string word; words >> word;) {
        for (char& ch : word)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // "10s" has become "10S" by now and turns into "TS"; any other word of three characters
        // fails the length test next.
        if (word.size() == 3 && word.compare(0, 2, "10") == 0)
            word = "T" + word.substr(2);
        if (n == 5 || word.size() != 2)
            return false;
        const auto rank = kRanks.find(word[0]);
        const auto suit = kSuits.find(word[1]);
        if (rank == std::string::npos || suit == std::string::npos)
            return false;
        const std::int8_t code = make_card(static_cast<int>(suit), static_cast<int>(rank));
        // Only the n cards read so far are searched, since the rest of the caller's array has not
        // been written yet. Cards are stored as they are read, so a false result can leave the
        // array partly changed.
        if (std::find(hand, hand + n, code) != hand + n)
            return false;
        hand[n++] = code;
    }
    // Fewer than five cards is a failure too; a sixth was already refused in the loop.
    return n == 5;
}
