#include "screen_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// With the coach off every screen is drawn as it was before there was a coach. "--no-coach" leaves the coach
// out of the same build (no table builds its marks), so each gallery script is run both ways and every
// screenshot compared byte for byte: the comparison holds whatever else changes the pictures, since both runs
// come from the same code. A second pair of runs turns the coach on and off again before every screenshot, so
// a mark the coach leaves behind when it goes off shows too.

namespace {

using ::testing::IsEmpty;

#if LUMARO_HAS_BLACKJACK
constexpr bool kHasBlackjack = true;
#else
constexpr bool kHasBlackjack = false;
#endif

// The script with the coach switched on for a few frames and off again before each screenshot.
std::string with_coach_flicker(const std::string& text) {
    std::istringstream lines(text);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("screenshot ", 0) == 0)
            out += "host setCoach 1\nwait 0.05\nhost setCoach 0\nwait 0.05\n";
        out += line + "\n";
    }
    return out;
}

// The screenshots of one run, in the order the script names them.
std::vector<std::string> screenshots_of(const ScreenScript& script, bool coachLeftOut) {
    ScreenScript run = script;
    if (coachLeftOut)
        run.setup.flags.push_back("--no-coach");
    LumaroSandbox sandbox;
    const RunOutcome outcome = run.runIn(sandbox);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    std::vector<std::string> shots;
    for (const std::string& shot : script.screenshots)
        shots.push_back(sandbox.text(shot));
    return shots;
}

void expect_same_pictures(const ScreenScript& script) {
    const std::vector<std::string> left = screenshots_of(script, true);
    const std::vector<std::string> off = screenshots_of(script, false);
    ASSERT_EQ(left.size(), off.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_FALSE(left[i].empty()) << script.screenshots[i];
        EXPECT_TRUE(left[i] == off[i]) << script.screenshots[i] << " differs with the coach off";
    }
}

class CoachOff : public ::testing::TestWithParam<std::string> {};

TEST_P(CoachOff, DrawsEveryScreenshotAsWithoutTheCoach) {
    if (!kHasBlackjack && GetParam().rfind("blackjack", 0) == 0)
        GTEST_SKIP() << "the blackjack table is not in this build yet";
    ScreenScript script = load_screen_script(GetParam());
    ASSERT_EQ(script.error, "");
    ASSERT_THAT(script.screenshots, ::testing::Not(IsEmpty()));
    {
        SCOPED_TRACE("as the gallery runs it");
        expect_same_pictures(script);
    }
    {
        SCOPED_TRACE("the coach on and off again before each screenshot");
        script.text = with_coach_flicker(script.text);
        expect_same_pictures(script);
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, CoachOff, ::testing::ValuesIn(screen_script_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The comparison above can see the coach: with it on, the screens where it advises differ, and the dumps say
// what it advises.
struct CoachShown {
    const char* script;
    const char* shot;    // a screenshot that changes with the coach on
    const char* unmoved; // one where the coach has nothing to say, which does not
    const char* dump;    // the dump beside `shot`
    const char* key;     // a key of the dump's "coach" object that is then present
};

class CoachOn : public ::testing::TestWithParam<CoachShown> {};

TEST_P(CoachOn, ChangesOnlyTheScreensWhereItAdvises) {
    const CoachShown& c = GetParam();
    if (!kHasBlackjack && std::string(c.script).rfind("blackjack", 0) == 0)
        GTEST_SKIP() << "the blackjack table is not in this build yet";
    ScreenScript script = load_screen_script(c.script);
    ASSERT_EQ(script.error, "");
    LumaroSandbox off;
    ASSERT_EQ(script.runIn(off).status, 0);
    script.setup.flags.push_back("--coach");
    LumaroSandbox on;
    const RunOutcome outcome = script.runIn(on);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_FALSE(on.text(c.shot) == off.text(c.shot)) << c.shot;
    EXPECT_TRUE(on.text(c.unmoved) == off.text(c.unmoved)) << c.unmoved;
    const Json::Value coach = on.json(c.dump)["coach"];
    EXPECT_TRUE(coach["on"].asBool());
    EXPECT_TRUE(coach.isMember(c.key)) << coach.toStyledString();
    EXPECT_FALSE(off.json(c.dump)["coach"]["on"].asBool());
}

INSTANTIATE_TEST_SUITE_P(Tables, CoachOn,
                         ::testing::Values(CoachShown{"blackjack_game", "blackjack_user_turn.png",
                                                      "blackjack_dealing.png", "blackjack_user_turn.json", "play"},
                                           CoachShown{"blackjack_game", "blackjack_insurance.png",
                                                      "blackjack_settlement.png", "blackjack_insurance.json",
                                                      "insurancePays"},
                                           CoachShown{"videopoker_game", "videopoker_held.png", "videopoker_staked.png",
                                                      "videopoker_held.json", "expectedReturn"}),
                         [](const ::testing::TestParamInfo<CoachShown>& info) {
                             return std::string(info.param.shot).substr(0, std::string(info.param.shot).find('.'));
                         });

} // namespace
