/*
 * Counts by brute force what a hold can turn into, as a slow but plain yardstick for the faster
 * odds code. It splits the deck into held cards and cards left, then goes through every
 * combination of the missing ones.
 */
#include "dealt_out.h"

#include <algorithm>
#include <vector>

DrawOdds::Counts dealt_out(const std::int8_t* dealt, int mask, bool extraDeck) {
    std::vector<std::int8_t> held, rest;
    for (int i = 0; i < 5; ++i)
        if ((mask >> i) & 1)
            held.push_back(dealt[i]);
    for (int c = 0; c < 52; ++c) {
        const bool isHeld = std::find(held.begin(), held.end(), c) != held.end();
        const bool wasDealt = std::find(dealt, dealt + 5, c) != dealt + 5;
        // Held cards are left out in both cases, or a hand could contain one twice. Holding four
        // cards leaves 47 for the main hand and 48 for an extra one.
        if (!isHeld && (extraDeck || !wasDealt))
            rest.push_back(static_cast<std::int8_t>(c));
    }
    const int need = 5 - static_cast<int>(held.size());
    DrawOdds::Counts counts{};
    std::vector<int> pick(static_cast<std::size_t>(need));
    for (int i = 0; i < need; ++i)
        pick[static_cast<std::size_t>(i)] = i;
    const int n = static_cast<int>(rest.size());
    while (true) {
        std::int8_t final[5];
        int k = 0;
        for (std::int8_t c : held)
            final[k++] = c;
        for (int p : pick)
            final[k++] = rest[static_cast<std::size_t>(p)];
        ++counts[static_cast<std::size_t>(get_card_hands(final, 5))];
        // Finds the rightmost index that can still grow; position i may reach n - need + i.
        // Drawing 2 of 47 runs from {0,1} through {0,46} and {1,2} to {45,46}, 1,081 hands in all.
        // When all five are held, need is 0: the hand is counted once and the loop ends.
        int i = need - 1;
        while (i >= 0 && pick[static_cast<std::size_t>(i)] == n - need + i)
            --i;
        if (i < 0)
            break;
        ++pick[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < need; ++j)
            pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
    }
    return counts;
}
