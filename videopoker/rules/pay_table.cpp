/*
 * Grades a hand by mapping the cards evaluator's category to a pay code, which also indexes the
 * name table.
 */
#include "videopoker/rules/pay_table.h"

#include "cards/card.h"
#include "cards/poker_hands.h"

std::int8_t get_card_hands(const std::int8_t* cards, int count) {
    signed char best[8] = {};
    const signed char category = Get_PokerHands(reinterpret_cast<const signed char*>(cards), count, best);
    switch (category) {
        case POKER_STRAIGHT_FLUSH:
            return card_rank(best[0]) == RANK_ACE ? PAY_ROYAL_FLUSH : PAY_STRAIGHT_FLUSH;
        case POKER_ONE_PAIR: {
            const int pair = card_rank(best[0]);
            // The ace is tested by name, so it pays wherever it stands in the rank order.
            return pair == RANK_ACE || pair >= RANK_JACK ? PAY_JACKS_OR_BETTER : PAY_NO_WIN;
        }
        case kPokerHandInvalid:
            return PAY_NO_WIN;
        default:
            return category; // two pair .. four of a kind keep their numbers
    }
}

const char* pay_code_name(int code) {
    static constexpr const char* kNames[kPayCodeCount] = {
        "NO WIN", "JACKS OR BETTER", "TWO PAIR",       "THREE OF A KIND", "STRAIGHT",
        "FLUSH",  "FULL HOUSE",      "FOUR OF A KIND", "STRAIGHT FLUSH",  "ROYAL FLUSH",
    };
    // Codes outside 0..9, such as kVpHandInPlay (100), give an empty string instead of reading
    // past the table.
    return code >= 0 && code < kPayCodeCount ? kNames[code] : "";
}
