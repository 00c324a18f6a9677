/*
 * Turns card codes into kept values and counts a hand from them, giving both the number the rules
 * compare and the label the table shows.
 */
#include "blackjack/rules/hand_count.h"

#include <cstdio>

std::int8_t card_value(std::int8_t code) {
    const int v = code % 13;
    // Code 25 leaves 12, capped to 9 like every ten-value card.
    return static_cast<std::int8_t>(v > kTenValue ? kTenValue : v);
}

std::int8_t get_card_num(const BlackjackTable& table, int seat, int hand, int count, bool resolve, char* text) {
    const bool dealer = seat == kDealerSeat;
    const std::int8_t* cards = dealer ? table.dealerCard : table.card[seat][hand];
    const int places = dealer ? kDealerCardCount : kCardsPerHand;
    int n = 0, aces = 0, sum = 0;
    for (int i = 0; i < count && i < places && cards[i] != kNoCard; ++i) {
        ++n;
        aces += cards[i] == kAceValue;
        sum += cards[i];
    }
    // Values are kept one low, so adding the number of cards restores the count: ace and seven are
    // 0 + 6 + 2 = 8, or 18 high.
    const int hard = n + sum;
    const int high = hard + 10;
    if (aces >= 1 && high <= 21) {
        // The dealer is tested first because seat 5 has no row in card.
        const bool noHandOne = dealer || table.card[seat][1][0] == kNoCard;
        if (hand == 0 && high == 21 && noHandOne) {
            std::snprintf(text, kLabelSize, "21");
            return 21;
        }
        if (dealer || table.doubled[seat][hand]) {
            std::snprintf(text, kLabelSize, "%d", high);
            return static_cast<std::int8_t>(high);
        }
        std::snprintf(text, kLabelSize, "%d/%d", hard, high);
        // The label keeps both counts even when the high one is returned.
        return static_cast<std::int8_t>(high > 16 || resolve ? high : kNoCard);
    }
    std::snprintf(text, kLabelSize, "%d", hard);
    return static_cast<std::int8_t>(hard);
}

bool is_pair(const BlackjackTable& table, int seat, int hand) {
    const std::int8_t* cards = table.card[seat][hand];
    // Two empty places are equal too, hence the first test.
    return cards[0] != kNoCard && cards[0] == cards[1];
}
