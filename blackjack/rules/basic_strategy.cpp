/*
 * Looks up the play for a hand in three string tables (hard totals, soft totals, pairs) whose
 * letters are the values of BasicPlay, so a cell is cast straight to the enum. basic_play picks
 * table and row from the cards and the column from the dealer's card, then replaces a double that
 * the card count rules out. basic_strategy_text prints the same tables, so the text follows any
 * change made to them.
 */
#include "blackjack/rules/basic_strategy.h"

namespace {

// Columns: the dealer's up card 2, 3, 4, 5, 6, 7, 8, 9, ten-value, ace.
constexpr const char* kHard[] = {
    // 5..8, 9, 10, 11, 12, 13..16, 17 and over
    "HHHHHHHHHH", "HDDDDHHHHH", "DDDDDDDDHH", "DDDDDDDDDH", "HHSSSHHHHH", "SSSSSHHHHH", "SSSSSSSSSS",
};
constexpr const char* kSoft[] = {
    // soft 13 (ace-two) .. soft 21
    "HHHDDHHHHH", "HHHDDHHHHH", "HHDDDHHHHH", "HHDDDHHHHH", "HDDDDHHHHH",
    "SXXXXSSHHH", "SSSSSSSSSS", "SSSSSSSSSS", "SSSSSSSSSS",
};
// Indexed directly by card value, so the rows must keep the order ace, two to nine, ten-value.
constexpr const char* kPairs[] = {
    // aces, twos, threes, fours, fives, sixes, sevens, eights, nines, tens
    "PPPPPPPPPP", "PPPPPPHHHH", "PPPPPPHHHH", "HHHPPHHHHH", "DDDDDDDDHH",
    "PPPPPHHHHH", "PPPPPPHHHH", "PPPPPPPPPP", "PPPPPSPPSS", "SSSSSSSSSS",
};

int column(std::int8_t dealerUp) {
    return dealerUp == 0 ? 9 : dealerUp - 1;
}

// Totals 9 to 12 have a row each: 11 gives kHard[3].
const char* hard_row(int total) {
    if (total <= 8)
        return kHard[0];
    if (total <= 12)
        return kHard[total - 8];
    return total <= 16 ? kHard[5] : kHard[6];
}

} // namespace

BasicPlay basic_play(const std::int8_t* values, int count, std::int8_t dealerUp, bool pairAllowed) {
    const int col = column(dealerUp);
    if (count == 2 && values[0] == values[1] && pairAllowed)
        return static_cast<BasicPlay>(kPairs[values[0]][col]);
    // Aces count 1 in this sum, and one of them gains 10 when the hand stays within 21. Ace and
    // seven sum to 8, so the hand is soft 18 and reads kSoft[5].
    int hard = 0;
    bool ace = false;
    for (int i = 0; i < count; ++i) {
        hard += values[i] + 1;
        ace = ace || values[i] == 0;
    }
    BasicPlay play;
    if (ace && hard + 10 == 12)
        play = BasicPlay::Hit; // a pair of aces the table will not split again
    else if (ace && hard + 10 <= 21)
        play = static_cast<BasicPlay>(kSoft[hard + 10 - 13][col]);
    else
        play = static_cast<BasicPlay>(hard_row(hard)[col]);
    // A pair the table will not split is played by its total; a double only on two cards.
    if (count > 2 && play == BasicPlay::Double)
        return BasicPlay::Hit;
    // Ace, three and four against a four read X, which turns into Stand here.
    if (count > 2 && play == BasicPlay::DoubleOrStand)
        return BasicPlay::Stand;
    return play;
}

std::string basic_strategy_text() {
    std::string text = "hand        2 3 4 5 6 7 8 9 T A\n";
    auto row = [&text](const std::string& label, const char* plays) {
        // A label must not exceed 12 characters, or the unsigned padding length would wrap around.
        text += label + std::string(12 - label.size(), ' ');
        for (int c = 0; c < 10; ++c) {
            text += plays[c];
            text += c < 9 ? " " : "\n";
        }
    };
    const char* hardLabels[] = {"hard 5-8", "hard 9", "hard 10", "hard 11", "hard 12", "hard 13-16", "hard 17+"};
    for (int r = 0; r < 7; ++r)
        row(hardLabels[r], kHard[r]);
    for (int r = 0; r < 9; ++r)
        row("soft " + std::to_string(13 + r), kSoft[r]);
    const char* pairLabels[] = {"A,A", "2,2", "3,3", "4,4", "5,5", "6,6", "7,7", "8,8", "9,9", "T,T"};
    for (int r = 0; r < 10; ++r)
        row(pairLabels[r], kPairs[r]);
    text += "H hit, S stand, D double (else hit), X double (else stand), P split; never insure\n";
    return text;
}
