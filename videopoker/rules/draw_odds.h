#pragma once

#include "videopoker/rules/pay_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The exact odds of the draw, from the machine's own pay codes (get_card_hands on every five-card hand). For
// each subset of up to four cards the tables count the five-card hands holding it by pay code, so the final
// hands a hold can reach are counted by inclusion and exclusion over the discarded cards, without dealing a
// single draw.
class DrawOdds {
public:
    using Counts = std::array<std::int64_t, kPayCodeCount>;

    // Builds the tables: every five-card hand is evaluated once, and the deals are sorted into their kinds up to
    // the suits (about a second's work).
    DrawOdds();
    ~DrawOdds();
    DrawOdds(const DrawOdds&) = delete;
    DrawOdds& operator=(const DrawOdds&) = delete;

    // The final hands by pay code when the cards of `holdMask` (bit i = card i) are kept from the dealt five
    // and the rest are drawn from the 47 cards left: C(47, 5 - held) of them in all.
    Counts draw_counts(const std::int8_t hand[5], int holdMask) const;
    // The same for an extra hand, whose deck holds every card but the held ones (the main hand's discards
    // too): C(52 - held, 5 - held) final hands.
    Counts extra_counts(const std::int8_t hand[5], int holdMask) const;

    struct Hold {
        int mask = 0;     // bit i: card i held
        double value = 0; // expected pay per unit staked
        Counts counts{};  // final hands by pay code
        std::int64_t draws = 0;
    };
    // The 32 holds of a dealt hand, best first (equal values keep the smaller mask first).
    std::vector<Hold> rank_holds(const std::int8_t hand[5], const PayTable& pays) const;

    struct Return {
        double main = 0;  // return of the main hand, played with the best hold of every deal
        double extra = 0; // return of an extra hand that keeps the main hand's holds
        std::array<double, kPayCodeCount> mainFrequency{};  // probability of each pay code, main hand
        std::array<double, kPayCodeCount> extraFrequency{}; // and on an extra hand
        std::int64_t deals = 0;                             // every deal: C(52, 5)
        std::int64_t classes = 0;                           // deals that differ other than by suits
    };
    // Every deal, every hold: the best hold's expected pay, over deals alike but for a renaming of the suits
    // counted once with their weight. progress(done, total) is called now and then.
    Return exact_return(const PayTable& pays,
                        const std::function<void(std::int64_t, std::int64_t)>& progress = {}) const;

private:
    struct Tables;
    std::unique_ptr<Tables> t_;
};

// Writes a hold as the machine shows it: the held cards by rank and suit letter, "--" for a discarded card
// ("AS KS QS JS --").
std::string hold_text(const std::int8_t hand[5], int holdMask);
// Reads five cards written as rank and suit letters ("AS KS QS JS 2D", case as you like, 10 or T for tens).
// False on anything else, or on a card given twice.
bool parse_hand(const std::string& text, std::int8_t hand[5]);
