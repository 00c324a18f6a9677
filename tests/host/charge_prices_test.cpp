/*
 * Checks how one bar-separated price text is split into six caption slots of 16 bytes. parse()
 * runs the parser on slots filled with junk and turns them into strings, so a table of cases can
 * be compared whole. The cases show that the first five fields go to slots 0 to 4 and whatever
 * text is left over goes to slot 5.
 */
#include "host/charge_prices.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using Captions = std::array<std::string, 6>;

Captions parse(const std::string& text) {
    char slots[6][16];
    // With 'x' in every byte beforehand, a terminator the parser failed to write shows up as a
    // failure at byte 15 instead of being hidden by a zero already there.
    std::memset(slots, 'x', sizeof slots); // every byte is cleared first
    parse_charge_prices(text, slots);
    Captions out;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(slots[i][15], '\0') << "slot " << i << " is terminated";
        // The length is bounded to 16 so that an unterminated slot cannot make the string read
        // into the next one.
        out[static_cast<std::size_t>(i)] = std::string(slots[i], strnlen(slots[i], 16));
    }
    return out;
}

TEST(ChargePrices, CaptionsFillTheSlotsByTheRules) {
    const std::string sixteen = "ABCDEFGHIJKLMNOP";
    const std::string fifteen = "ABCDEFGHIJKLMNO";
    struct Case {
        const char* what;
        std::string text;
        Captions expected;
    };
    // A slot holds 15 bytes plus the terminator. With "a|b|c|d|e|fffffff|ggggggggg" the tail is 7
    // + 1 + 9 = 17 bytes, so slot 5 stays empty, while "f|g" fits and keeps its bar. In
    // "a||c|d|e|f" the search stops after "a|", and the rest, starting with its bar, becomes the
    // tail.
    const Case cases[] = {
        {"six captions",
         "$0.99|$1.99|$4.99|$9.99|$19.99|$2.99",
         {"$0.99", "$1.99", "$4.99", "$9.99", "$19.99", "$2.99"}},
        {"fifteen bytes fit", fifteen + "|b|c|d|e|" + fifteen, {fifteen, "b", "c", "d", "e", fifteen}},
        {"a sixteen-byte first caption empties everything", sixteen + "|b|c|d|e|f", {"", "", "", "", "", ""}},
        {"a seventh caption makes the tail too long", "a|b|c|d|e|fffffff|ggggggggg", {"a", "b", "c", "d", "e", ""}},
        {"a seventh short caption joins the last slot", "a|b|c|d|e|f|g", {"a", "b", "c", "d", "e", "f|g"}},
        {"an empty field stops the search where it is", "a||c|d|e|f", {"a", "", "", "", "", "|c|d|e|f"}},
        {"no bars: only the last slot", "W1,200", {"", "", "", "", "", "W1,200"}},
        {"too few captions", "a|b", {"a", "", "", "", "", "b"}},
        {"a long tail", "a|b|c|d|e|" + std::string(40, 'z'), {"a", "b", "c", "d", "e", ""}},
        {"only bars", "|||||", {"", "", "", "", "", "|||||"}},
        {"multi-byte prices", "₩1,200|₩2,500|c|d|e|f", {"₩1,200", "₩2,500", "c", "d", "e", "f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parse(c.text), c.expected);
    }
}

} // namespace
