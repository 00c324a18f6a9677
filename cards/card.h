#pragma once

#include <optional>
#include <string>

// A card is one signed byte: codes 0..12 are the clubs from ace to king, 13..25 the diamonds, 26..38 the
// hearts and 39..51 the spades. Any other value stands for "no card" and has no face picture.

inline constexpr int kCardsPerDeck = 52;
inline constexpr int kRanksPerSuit = 13;

enum CardSuit : signed char { SUIT_CLUBS = 0, SUIT_DIAMONDS = 1, SUIT_HEARTS = 2, SUIT_SPADES = 3 };

// The ace has the lowest rank index; games that count it high do so themselves.
enum CardRank : signed char {
    RANK_ACE = 0,
    RANK_TWO = 1,
    RANK_THREE = 2,
    RANK_FOUR = 3,
    RANK_FIVE = 4,
    RANK_SIX = 5,
    RANK_SEVEN = 6,
    RANK_EIGHT = 7,
    RANK_NINE = 8,
    RANK_TEN = 9,
    RANK_JACK = 10,
    RANK_QUEEN = 11,
    RANK_KING = 12,
};

constexpr bool is_card_code(int code) {
    return code >= 0 && code < kCardsPerDeck;
}
constexpr int card_suit(int code) {
    return code / kRanksPerSuit;
}
constexpr int card_rank(int code) {
    return code % kRanksPerSuit;
}
constexpr signed char make_card(int suit, int rank) {
    return static_cast<signed char>(suit * kRanksPerSuit + rank);
}

// Frame names of the card faces. The blackjack and baccarat sheet numbers the ranks from 1 ("C01.webp" is the
// ace of clubs, "S13.webp" the king of spades); the video poker sheet from 0 ("clover00.webp" ... "spade12.webp").
// A value that is not a card code has no frame.
std::optional<std::string> table_card_frame_name(int code);
std::optional<std::string> big_card_frame_name(int code);
