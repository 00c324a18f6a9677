/*
 * Turns a card code into a picture name by picking the suit's format and filling in the rank.
 */
#include "cards/card.h"

#include <cstdio>

namespace {

std::optional<std::string> frame_name(int code, const char* const (&formats)[4], int firstNumber) {
    // Checked first because the suit indexes the four formats. Code 25 is suit 1, rank 12, giving
    // D13.webp or diamond12.webp.
    if (!is_card_code(code))
        return std::nullopt;
    char name[32];
    std::snprintf(name, sizeof name, formats[card_suit(code)], card_rank(code) + firstNumber);
    return std::string(name);
}

} // namespace

std::optional<std::string> table_card_frame_name(int code) {
    static const char* const formats[4] = {"C%.2d.webp", "D%.2d.webp", "H%.2d.webp", "S%.2d.webp"};
    return frame_name(code, formats, 1);
}

std::optional<std::string> big_card_frame_name(int code) {
    static const char* const formats[4] = {"clover%.2d.webp", "diamond%.2d.webp", "heart%.2d.webp", "spade%.2d.webp"};
    return frame_name(code, formats, 0);
}
