/*
 * Checks how parse_script turns text into commands, without running any of them. Lines that must
 * parse are read alone and the resulting command is compared with a table row; lines that must
 * fail are placed inside a longer script, and the test looks for an empty command list and an
 * error holding certain parts. Smaller tests cover letter keys, line counting across skipped lines
 * and the empty script. The tables feed parameterised suites, so covering another line usually
 * means adding a row.
 */
#include "desktop/script.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Names the alternative outright, so the expected value cannot land in another one through an
// implicit conversion.
HostValue integer(long long v) {
    return HostValue(std::in_place_type<long long>, v);
}
// Turns a row's literal into a std::string first, so arguments are compared by their characters
// and not as pointers.
HostValue bytes(const std::string& s) {
    return HostValue(std::in_place_type<std::string>, s);
}

// One script line and the command it must become. Fields the command does not use are spelled out
// too, such as 0 seconds for a tap, so a parser that leaves stray values in them fails.
struct GoodLine {
    const char* line;
    ScriptOp op;
    double seconds;
    eng::Vec2 point;
    const char* name;
    // The values after the callback's name, in the order written; only Host rows fill it.
    std::vector<HostValue> hostArgs;
};

// The parser folds the letter to lower case, so "key S" and "key s" both store "s", and code that
// handles the command has one form to deal with.
TEST(ScriptKey, ALetterOfEitherCaseIsThatKeyOfTheWindow) {
    for (const auto& [line, letter] :
         {std::pair{"key S", "s"}, std::pair{"key s", "s"}, std::pair{"key a", "a"}, std::pair{"key Z", "z"}}) {
        ScriptParse parsed = parse_script(line, "s");
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        EXPECT_EQ(parsed.commands.at(0).op, ScriptOp::Key) << line;
        EXPECT_EQ(parsed.commands.at(0).name, letter) << line;
    }
}

class ScriptGoodLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptGoodLine, ReadsCommandAndArguments) {
    const GoodLine& c = GetParam();
    ScriptParse parsed = parse_script(c.line, "s");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // Stops the test here on any other count, because the operator[] that follows does not check
    // its index.
    ASSERT_EQ(parsed.commands.size(), 1u);
    const ScriptCommand& cmd = parsed.commands[0];
    EXPECT_EQ(cmd.op, c.op);
    EXPECT_EQ(cmd.line, 1);
    EXPECT_DOUBLE_EQ(cmd.seconds, c.seconds);
    // The coordinates in the table, such as -10.5 and 100, are exact as floats, so no rounding
    // comes between the text and the expected point.
    EXPECT_EQ(cmd.point, c.point);
    EXPECT_EQ(cmd.name, c.name);
    EXPECT_EQ(cmd.hostArgs, c.hostArgs);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptGoodLine,
    ::testing::Values(
        GoodLine{"wait 1.5", ScriptOp::Wait, 1.5, {}, "", {}}, GoodLine{"wait 0", ScriptOp::Wait, 0, {}, "", {}},
        GoodLine{"tap 240 400", ScriptOp::Tap, 0, {240, 400}, "", {}},
        GoodLine{"  touch-down\t-10.5 3  ", ScriptOp::TouchDown, 0, {-10.5f, 3}, "", {}},
        GoodLine{"touch-move 1e2 2", ScriptOp::TouchMove, 0, {100, 2}, "", {}},
        GoodLine{"touch-up 0 800 # lift", ScriptOp::TouchUp, 0, {0, 800}, "", {}},
        GoodLine{"back", ScriptOp::Back, 0, {}, "", {}}, GoodLine{"background", ScriptOp::Background, 0, {}, "", {}},
        GoodLine{"foreground", ScriptOp::Foreground, 0, {}, "", {}}, GoodLine{"quit", ScriptOp::Quit, 0, {}, "", {}},
        GoodLine{"screenshot out/a.png", ScriptOp::Screenshot, 0, {}, "out/a.png", {}},
        GoodLine{"dump \"my dump.json\"", ScriptOp::Dump, 0, {}, "my dump.json", {}},
        GoodLine{"expect-scene TitleLayer", ScriptOp::ExpectScene, 0, {}, "TitleLayer", {}},
        GoodLine{"timing-label \"table at settlement\"", ScriptOp::TimingLabel, 0, {}, "table at settlement", {}},
        GoodLine{"host setCharge 50000", ScriptOp::Host, 0, {}, "setCharge", {integer(50000)}},
        GoodLine{"host setCharge -7", ScriptOp::Host, 0, {}, "setCharge", {integer(-7)}},
        GoodLine{"host setMyMoney 9000000000", ScriptOp::Host, 0, {}, "setMyMoney", {integer(9000000000LL)}},
        GoodLine{
            "host setGooPlayMessage 103 1", ScriptOp::Host, 0, {}, "setGooPlayMessage", {integer(103), integer(1)}},
        GoodLine{
            "host setCountryLang ko ko_KR", ScriptOp::Host, 0, {}, "setCountryLang", {bytes("ko"), bytes("ko_KR")}},
        GoodLine{"host setChargePrices \"$0.99|$1.99|$4.99|$9.99|$19.99|$2.99\"",
                 ScriptOp::Host,
                 0,
                 {},
                 "setChargePrices",
                 {bytes("$0.99|$1.99|$4.99|$9.99|$19.99|$2.99")}},
        GoodLine{"host setChargePrices \"a \\\"b\\\" # c\\\\\"",
                 ScriptOp::Host,
                 0,
                 {},
                 "setChargePrices",
                 {bytes("a \"b\" # c\\")}},
        GoodLine{"host setChargePrices \"\"", ScriptOp::Host, 0, {}, "setChargePrices", {bytes("")}}));

// The line must appear in the message exactly as written here, and the reason is matched as a
// substring, so the wording around it may change without touching the table.
struct BadLine {
    const char* line;
    const char* reason; // a part of the message
};

// Filled from two instantiations, Errors and KeyErrors; the test body runs for the rows of both.
class ScriptBadLine : public ::testing::TestWithParam<BadLine> {};

// The bad line is the third: the message names the script, the line number and the text as written.
TEST_P(ScriptBadLine, RejectsWholeScriptNamingTheLine) {
    const BadLine& c = GetParam();
    // The comment counts as a line, which makes the bad one the third. Valid waits stand on both
    // sides of it, so the empty command list shows that one bad line also discards the commands
    // read before it.
    const std::string text = std::string("wait 1\n# a comment\n") + c.line + "\nwait 2\n";
    ScriptParse parsed = parse_script(text, "play.script");
    EXPECT_FALSE(parsed.ok());
    EXPECT_TRUE(parsed.commands.empty());
    EXPECT_NE(parsed.error.find("play.script line 3"), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find(c.line), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
}

// Command names are case-sensitive, unlike the letter of key, so "Wait 1" is unknown. A number
// must use up its whole word, which rules out "1s", and nan is refused as well. 3000000000 is
// above 2147483647, the largest 32-bit value, so setCharge rejects it.
INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptBadLine,
    ::testing::Values(BadLine{"jump 1 2", "unknown command"}, BadLine{"Wait 1", "unknown command"},
                      BadLine{"wait soon", "bad number 'soon'"}, BadLine{"wait 1s", "bad number '1s'"},
                      BadLine{"wait -1", "between 0 and 86400"}, BadLine{"wait 100000", "between 0 and 86400"},
                      BadLine{"wait nan", "bad number"}, BadLine{"wait", "wait takes SECONDS"},
                      BadLine{"tap 10", "tap takes X Y"}, BadLine{"tap 10 x", "bad number 'x'"},
                      BadLine{"tap 10 20 30", "tap takes X Y"}, BadLine{"back now", "no arguments"},
                      BadLine{"screenshot", "screenshot takes FILE"}, BadLine{"dump \"\"", "needs a file name"},
                      BadLine{"expect-scene", "expect-scene takes NAME"},
                      BadLine{"timing-label", "timing-label takes NAME"}, BadLine{"host", "host takes CALLBACK"},
                      BadLine{"host setMoney 5", "unknown host callback 'setMoney'"},
                      BadLine{"host setCharge", "setCharge takes 1 arguments"},
                      BadLine{"host setCharge 1 2", "setCharge takes 1 arguments"},
                      BadLine{"host setCharge lots", "bad integer 'lots'"},
                      BadLine{"host setCharge 2.5", "bad integer '2.5'"},
                      BadLine{"host setCharge 3000000000", "does not fit a 32-bit integer"},
                      BadLine{"host setChargePrices \"$0.99", "unterminated quote"}));

TEST(ScriptParser, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    ScriptParse parsed = parse_script("# start\n\n   \nwait 1\r\n  # indented comment\ntap 1 2", "s");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].line, 4);
    // The carriage return before the newline is not part of the stored text, so scripts with
    // Windows line ends parse alike.
    EXPECT_EQ(parsed.commands[0].text, "wait 1");
    EXPECT_EQ(parsed.commands[1].line, 6);
    EXPECT_EQ(parsed.commands[1].op, ScriptOp::Tap);
}

// A failed parse has no commands either, so ok() is what tells an empty script from a rejected
// one.
TEST(ScriptParser, EmptyScriptHasNoCommands) {
    ScriptParse parsed = parse_script("", "s");
    EXPECT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.commands.empty());
}

// The prefix has to differ from Errors, since it is part of the full test names. The rows give no
// letter, two arguments, a digit and a word of two letters.
INSTANTIATE_TEST_SUITE_P(KeyErrors, ScriptBadLine,
                         ::testing::Values(BadLine{"key", "key takes LETTER"}, BadLine{"key s t", "key takes LETTER"},
                                           BadLine{"key 5", "one letter, not '5'"},
                                           BadLine{"key SS", "one letter, not 'SS'"}));

} // namespace
