/*
 * Tests the log of calls between the game and its host, in which one record becomes one line of
 * JSON. formatLine is checked on its own, with no file involved. The tests after it go through
 * open() and record(), and one reads the file back.
 */
#include "desktop/host_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Names the alternative outright, so that the choice between number, bool and text does not hang
// on implicit conversions.
HostValue integer(long long v) {
    return HostValue(std::in_place_type<long long>, v);
}
// Takes a std::string, which keeps NUL bytes and the full length of binary contents.
HostValue bytes(const std::string& s) {
    return HostValue(std::in_place_type<std::string>, s);
}

struct LineCase {
    double t;
    const char* dir;
    const char* name;
    const char* sig;
    std::vector<HostValue> args;
    const char* expected;
};

class HostLogLine : public ::testing::TestWithParam<LineCase> {};

// Compares the complete text, so field order, spacing and the three decimals of t are all fixed:
// 1.5 must come out as 1.500.
TEST_P(HostLogLine, IsOneJsonObjectInFieldOrder) {
    const LineCase& c = GetParam();
    EXPECT_EQ(HostLog::formatLine(c.t, c.dir, c.name, c.sig, c.args), c.expected);
}

// Bytes that are not valid UTF-8 are replaced by their size. The lone byte C3 opens a two-byte
// sequence that is never finished, so it becomes <1 bytes>. The picture string is built with an
// explicit length of 10, eight signature bytes and two NULs, since a plain literal would stop at
// the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostLogLine,
    ::testing::Values(
        LineCase{1.5,
                 "call",
                 "doMyMoney",
                 "(J)V",
                 {integer(100000)},
                 R"({"t":1.500,"dir":"call","name":"doMyMoney","sig":"(J)V","args":[100000]})"},
        LineCase{0, "call", "doTitle", "()V", {}, R"({"t":0.000,"dir":"call","name":"doTitle","sig":"()V","args":[]})"},
        LineCase{2.25,
                 "callback",
                 "setCountryLang",
                 "([B[B)V",
                 {bytes("ko"), bytes("ko_KR")},
                 R"({"t":2.250,"dir":"callback","name":"setCountryLang","sig":"([B[B)V","args":["ko","ko_KR"]})"},
        LineCase{0,
                 "call",
                 "ump_getConsentProcessEnd",
                 "()Z",
                 {HostValue(std::in_place_type<bool>, true)},
                 R"({"t":0.000,"dir":"call","name":"ump_getConsentProcessEnd","sig":"()Z","args":[true]})"},
        // Quotes, backslashes and line breaks are escaped; UTF-8 text stays as it is.
        LineCase{0,
                 "callback",
                 "setChargePrices",
                 "([B)V",
                 {bytes("a\"b\\c\n₩1,200")},
                 R"({"t":0.000,"dir":"callback","name":"setChargePrices","sig":"([B)V","args":["a\"b\\c\n₩1,200"]})"},
        // A picture is binary: only its size is written.
        LineCase{0,
                 "callback",
                 "bitmapData",
                 "([BI)V",
                 {bytes(std::string("\x89PNG\r\n\x1a\n\0\0", 10)), integer(10)},
                 R"({"t":0.000,"dir":"callback","name":"bitmapData","sig":"([BI)V","args":["<10 bytes>",10]})"},
        LineCase{0,
                 "callback",
                 "setChargePrices",
                 "([B)V",
                 {bytes("\xC3")},
                 R"({"t":0.000,"dir":"callback","name":"setChargePrices","sig":"([B)V","args":["<1 bytes>"]})"}));

TEST(HostLog, WritesOneLinePerRecordAndNothingWhenClosed) {
    HostLog closed;
    closed.record("call", "doTitle", "()V", {}); // no file: ignored

    const std::string path = (std::filesystem::temp_directory_path() / "lumaro-hostlog-test.jsonl").string();
    {
        // Lives in an inner block so that it is destroyed before the file is read below.
        HostLog log;
        ASSERT_TRUE(log.open(path));
        log.record("call", "doTitle", "()V", {});
        log.record("call", "doMyMoney", "(J)V", {integer(7)});
    }
    std::ifstream in(path);
    std::string first, second, third;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    // A third read must fail: two records give two lines, with no blank line behind them.
    EXPECT_FALSE(std::getline(in, third));
    EXPECT_NE(first.find("\"name\":\"doTitle\""), std::string::npos);
    EXPECT_NE(second.find("\"args\":[7]"), std::string::npos);
    std::remove(path.c_str());
}

// The missing folder is not created; the failure is told by the return value.
TEST(HostLog, OpenFailsForAFolderThatDoesNotExist) {
    HostLog log;
    EXPECT_FALSE(log.open("/no/such/folder/log.jsonl"));
}

} // namespace
