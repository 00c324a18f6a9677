/*
 * Checks the text form of amounts with a comma between groups of three digits. Every case goes
 * through both getCommaNumber(), which fills a caller's buffer and returns the length, and
 * commaNumber(), whose result is compared directly. Values beyond twelve digits are shown as
 * 999,999,999,999, with the sign kept.
 */
#include "frame/comma_number.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct CommaCase {
    long long value;
    const char* text;
};

void PrintTo(const CommaCase& c, std::ostream* os) {
    *os << c.value;
}

class CommaNumber : public testing::TestWithParam<CommaCase> {};

TEST_P(CommaNumber, WritesGroupsOfThreeAndReturnsTheLength) {
    char buffer[kCommaNumberBufferSize];
    // The filler keeps stray zero bytes from hiding a missing terminator.
    std::memset(buffer, 'x', sizeof buffer);
    const int length = getCommaNumber(GetParam().value, buffer);
    EXPECT_STREQ(buffer, GetParam().text);
    // The length counts commas and sign but not the terminator: "-1,234" gives 6.
    EXPECT_EQ(length, static_cast<int>(std::strlen(GetParam().text)));
    EXPECT_EQ(commaNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, CommaNumber,
    testing::Values(CommaCase{0, "0"}, CommaCase{7, "7"}, CommaCase{999, "999"}, CommaCase{1000, "1,000"},
                    CommaCase{123456, "123,456"}, CommaCase{1234567, "1,234,567"}, CommaCase{100000000, "100,000,000"},
                    CommaCase{999999999998LL, "999,999,999,998"}, CommaCase{999999999999LL, "999,999,999,999"},
                    CommaCase{5000000000000LL, "999,999,999,999"}, CommaCase{LLONG_MAX, "999,999,999,999"}),
    [](const testing::TestParamInfo<CommaCase>& info) {
        const long long v = info.param.value;
        return v < 0 ? "Minus" + std::to_string(info.index) : std::to_string(v);
    });

INSTANTIATE_TEST_SUITE_P(NegativeAmountsKeepTheirSignAndCap, CommaNumber,
                         testing::Values(CommaCase{-1, "-1"}, CommaCase{-1234, "-1,234"},
                                         CommaCase{LLONG_MIN, "-999,999,999,999"}),
                         [](const testing::TestParamInfo<CommaCase>& info) {
                             const long long v = info.param.value;
                             // The index replaces the number for negatives, since a name cannot
                             // hold a minus sign and LLONG_MIN has no positive counterpart in long
                             // long.
                             return v < 0 ? "Minus" + std::to_string(info.index) : std::to_string(v);
                         });

} // namespace
