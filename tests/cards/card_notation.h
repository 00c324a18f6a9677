/*
 * Converts between card codes and short text, in which a letter's place in the rank or suit string
 * is its number, so reading and writing agree only while the strings in both directions stay the
 * same.
 */
#pragma once

#include "cards/card.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Cards written as rank and suit letters ("Ah Td 2c"), for readable test tables.
inline signed char card_from_text(const std::string& text) {
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "cdhs";
    // A word of any length but two counts as not found and ends in the exception below. For Td the
    // rank is 9 and the suit 1, code 22.
    const size_t rank = text.size() == 2 ? ranks.find(text[0]) : std::string::npos;
    const size_t suit = text.size() == 2 ? suits.find(text[1]) : std::string::npos;
    if (rank == std::string::npos || suit == std::string::npos)
        throw std::invalid_argument("not a card: " + text);
    return make_card(static_cast<int>(suit), static_cast<int>(rank));
}

inline std::vector<signed char> cards_from_text(const std::string& text) {
    std::istringstream words(text);
    std::vector<signed char> cards;
    for (std::string word; words >> word;)
        cards.push_back(card_from_text(word));
    return cards;
}

inline std::string cards_to_text(const signed char* cards, int count) {
    static const char ranks[] = "A23456789TJQK";
    static const char suits[] = "cdhs";
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (!text.empty())
            text += ' ';
        if (is_card_code(cards[i])) {
            text += ranks[card_rank(cards[i])];
            text += suits[card_suit(cards[i])];
        } else {
            // A value that is no card appears as its number, so it stays visible in test output.
            text += std::to_string(cards[i]);
        }
    }
    return text;
}
