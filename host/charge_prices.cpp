/*
 * Cuts a price text at its bars into fixed caption buffers; the sixth takes whatever is left.
 */
#include "host/charge_prices.h"

#include <cstring>

namespace {

constexpr std::size_t kSlots = 6;
// One less than a slot's 16 bytes, so a zero from the memset always ends the caption.
constexpr std::size_t kCaptionMax = 15;

bool fits(std::size_t length) {
    return length >= 1 && length <= kCaptionMax;
}

} // namespace

void parse_charge_prices(std::string_view text, char slots[6][16]) {
    std::memset(slots, 0, kSlots * 16);
    std::size_t position = 0;
    for (std::size_t slot = 0; slot + 1 < kSlots; ++slot) {
        std::size_t bar = text.find('|', position);
        if (bar == std::string_view::npos || !fits(bar - position)) {
            continue; // the slot stays empty and the next one is searched from the same place
        }
        std::memcpy(slots[slot], text.data() + position, bar - position);
        position = bar + 1;
    }
    // With "$1|$2" the first slot gets "$1", the next four find no bar, and "$2" lands here.
    std::size_t rest = text.size() - position;
    if (fits(rest)) {
        std::memcpy(slots[kSlots - 1], text.data() + position, rest);
    }
}
