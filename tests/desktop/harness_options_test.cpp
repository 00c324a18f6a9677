/*
 * Checks how a command line and an environment become HarnessOptions. parse() puts the program's
 * name in front of the arguments and passes them on with a HarnessEnvironment that environment()
 * fills by hand, so the folders and the language do not depend on the machine's own variables. The
 * answer is either Run with the options or Exit with a status and a message: 0 for help, 2 for a
 * command line that cannot be used. Tests that change fields of the environment show which source
 * wins when several give a folder.
 */
#include "desktop/harness_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

HarnessEnvironment environment() {
    HarnessEnvironment env;
    env.home = "/home/player";
    env.lang = "ko_KR.UTF-8";
    // Sits in the build's bin, so with inBuildFolder set the resources are looked for beside it,
    // in build/resources.
    env.executableDir = "/opt/lumaro/build/bin";
    env.inBuildFolder = true;
    return env;
}

// args is taken by value, which allows the insertion. Its array lacks the closing null pointer of
// a real argv, so the parser has to go by the count.
HarnessOptionsParse parse(std::vector<const char*> args, const HarnessEnvironment& env = environment()) {
    args.insert(args.begin(), "lumaro");
    return parse_harness_options(static_cast<int>(args.size()), args.data(), env);
}

TEST(HarnessOptions, DefaultsComeFromTheEnvironment) {
    HarnessOptionsParse parsed = parse({});
    ASSERT_EQ(parsed.outcome, HarnessOptionsParse::Outcome::Run) << parsed.message;
    const HarnessOptions& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/home/player/.local/share/lumaro");
    EXPECT_EQ(o.resourcesDir, "/opt/lumaro/build/resources");
    // ko_KR.UTF-8 is cut at the dot for the locale, ko_KR, and at the underscore for the code, ko.
    EXPECT_EQ(o.language.code, "ko");
    EXPECT_EQ(o.language.locale, "ko_KR");
    EXPECT_FALSE(o.headless);
    // An empty optional, not a zero, says that the flag was not given.
    EXPECT_FALSE(o.frames.has_value());
    EXPECT_FALSE(o.clock.has_value());
    EXPECT_EQ(o.start, StartScene::Automatic);
    EXPECT_FALSE(o.coach) << "the coach is off unless asked for";
    EXPECT_FALSE(o.noCoach);
}

TEST(HarnessOptions, XdgDataHomeAndResourceVariableWinOverTheFallbacks) {
    HarnessEnvironment env = environment();
    env.xdgDataHome = "/data";
    env.resources = "/res";
    HarnessOptionsParse parsed = parse({}, env);
    ASSERT_EQ(parsed.outcome, HarnessOptionsParse::Outcome::Run) << parsed.message;
    // The program's own folder is added to the data home, while the resource variable is used as
    // it stands.
    EXPECT_EQ(parsed.options.dataDir, "/data/lumaro");
    EXPECT_EQ(parsed.options.resourcesDir, "/res");
}

TEST(HarnessOptions, AnInstalledProgramReadsItsResourcesFromItsShareFolder) {
    HarnessEnvironment env = environment();
    env.executableDir = "/usr/local/bin";
    // Outside a build the parent of bin is the install prefix: /usr/local/bin leads to
    // /usr/local/share/lumaro. The flag and the variable each replace that.
    env.inBuildFolder = false;
    EXPECT_EQ(parse({}, env).options.resourcesDir, "/usr/local/share/lumaro");
    EXPECT_EQ(parse({"--resources", "/mine"}, env).options.resourcesDir, "/mine");
    env.resources = "/res";
    EXPECT_EQ(parse({}, env).options.resourcesDir, "/res");
}

TEST(HarnessOptions, NoHomeAndNoDataDirIsAnError) {
    HarnessEnvironment env = environment();
    // environment() names no XDG folder either, so nothing is left to derive a data folder from;
    // giving one outright makes home unnecessary.
    env.home = nullptr;
    EXPECT_EQ(parse({}, env).exitCode, 2);
    HarnessOptionsParse given = parse({"--data-dir", "/tmp/d"}, env);
    EXPECT_EQ(given.outcome, HarnessOptionsParse::Outcome::Run) << given.message;
}

TEST(HarnessOptions, ReadsEveryFlag) {
    HarnessOptionsParse parsed = parse({"--data-dir",
                                        "D",
                                        "--resources",
                                        "R",
                                        "--headless",
                                        "--frames",
                                        "30",
                                        "--script",
                                        "-",
                                        "--clock",
                                        "2026-12-23T09:00:00",
                                        "--lang",
                                        "zh-TW",
                                        "--host-log",
                                        "L",
                                        "--host-missing",
                                        "doExit,doTitle",
                                        "--screenshot",
                                        "S.png",
                                        "--scale",
                                        "1.5",
                                        "--surface",
                                        "1080x1920",
                                        "--start",
                                        "demo",
                                        "--host-rewards",
                                        "--coach",
                                        "--no-coach",
                                        "--catalogue",
                                        "http://127.0.0.1:8123/"});
    ASSERT_EQ(parsed.outcome, HarnessOptionsParse::Outcome::Run) << parsed.message;
    const HarnessOptions& o = parsed.options;
    EXPECT_EQ(o.dataDir, "D");
    EXPECT_EQ(o.resourcesDir, "R");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.scriptPath, "-");
    std::tm local{};
    ASSERT_TRUE(o.clock.has_value());
    // The flag's time is local, so it is read back as local time too; in UTC the hour, and near
    // midnight the day, would depend on the zone.
    localtime_r(&*o.clock, &local);
    EXPECT_EQ(local.tm_year + 1900, 2026);
    EXPECT_EQ(local.tm_mon + 1, 12);
    EXPECT_EQ(local.tm_mday, 23);
    EXPECT_EQ(local.tm_hour, 9);
    EXPECT_EQ(o.language.code, "zh");
    EXPECT_EQ(o.language.locale, "zh_TW");
    EXPECT_EQ(o.hostLog, "L");
    EXPECT_EQ(o.hostMissing, (std::set<std::string>{"doExit", "doTitle"}));
    EXPECT_EQ(o.screenshot, "S.png");
    EXPECT_FLOAT_EQ(o.scale, 1.5f);
    EXPECT_EQ(o.surfaceWidth, 1080);
    EXPECT_EQ(o.surfaceHeight, 1920);
    EXPECT_EQ(o.start, StartScene::Demo);
    EXPECT_TRUE(o.hostRewards);
    EXPECT_TRUE(o.coach);
    // Both coach flags are reported as given; the parser does not treat them as a conflict.
    EXPECT_TRUE(o.noCoach);
    EXPECT_EQ(o.catalogue, "http://127.0.0.1:8123/");
}

class HarnessBadFlag : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(HarnessBadFlag, ExitsWithStatusTwoAndAMessage) {
    HarnessOptionsParse parsed = parse(GetParam());
    EXPECT_EQ(parsed.outcome, HarnessOptionsParse::Outcome::Exit);
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_FALSE(parsed.message.empty());
}

// The entries cover a value that is missing, not a number or out of range, such as 0 frames, month
// 13 or a height of 9000; text left over after a good start, as in 480x800x; a space where the
// clock wants its T; a language without its region after the dash; an unknown name behind a known
// one; an address that is not http; and a word that belongs to no flag.
INSTANTIATE_TEST_SUITE_P(
    Flags, HarnessBadFlag,
    ::testing::Values(std::vector<const char*>{"--no-such-flag"}, std::vector<const char*>{"--frames", "0"},
                      std::vector<const char*>{"--frames", "many"}, std::vector<const char*>{"--frames"},
                      std::vector<const char*>{"--clock", "2026-12-23 09:00:00"},
                      std::vector<const char*>{"--clock", "2026-13-01T00:00:00"},
                      std::vector<const char*>{"--lang", "korean"}, std::vector<const char*>{"--lang", "zh-"},
                      std::vector<const char*>{"--host-missing", "doTitle,doNothing"},
                      std::vector<const char*>{"--scale", "0"}, std::vector<const char*>{"--start", "title"},
                      std::vector<const char*>{"--surface", "1080"}, std::vector<const char*>{"--surface", "0x800"},
                      std::vector<const char*>{"--surface", "480x9000"},
                      std::vector<const char*>{"--surface", "480x800x"},
                      std::vector<const char*>{"--surface", "-480x800"},
                      std::vector<const char*>{"--catalogue", "file:///srv/moregame"},
                      std::vector<const char*>{"--catalogue", "127.0.0.1:8123"}, std::vector<const char*>{"stray"}));

TEST(HarnessOptions, HelpEndsWithStatusZero) {
    HarnessOptionsParse parsed = parse({"--help"});
    EXPECT_EQ(parsed.outcome, HarnessOptionsParse::Outcome::Exit);
    EXPECT_EQ(parsed.exitCode, 0);
    EXPECT_NE(parsed.message.find("--host-missing"), std::string::npos);
}

} // namespace
