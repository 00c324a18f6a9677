// The lobby road played through the lumaro program: the daily bonus, the title and its bonus with the
// ten-minute wait, the select screen, a table and back; the out-of-chips screen's free restart; leaving
// the game from the title.

#include "lumaro_sandbox.h"
#include "save_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::MatchesRegex;

constexpr const char* kDayClock = "2026-05-01T10:00:00";

#if LUMARO_HAS_BLACKJACK
constexpr bool kHasBlackjack = true;
#else
constexpr bool kHasBlackjack = false;
#endif

// Spin and collect the daily bonus, take the title bonus (spun too), wait on the title, open the select
// screen; then sit down at blackjack, confirm the class popup, leave as soon as betting opens, and go back
// to the title.
std::string lobbyRoadScript() {
    std::string script = "wait 1.5\nexpect-scene BonusLayer\n"
                         "tap 240 50\nwait 10\ndump daily.json\n"
                         "tap 240 50\nwait 0.5\nexpect-scene TitleLayer\ndump title.json\n"
                         "wait 1\ntap 420 140\nwait 0.5\nexpect-scene BonusLayer\ndump chance_ready.json\n"
                         "tap 240 50\nwait 10\ndump chance.json\n"
                         "tap 240 50\nwait 0.5\nexpect-scene TitleLayer\nwait 1\ndump countdown.json\n"
                         "tap 240 300\nwait 0.5\nexpect-scene SelectLayer\ndump select.json\n";
    if (kHasBlackjack) {
        script += "tap 80 531\nwait 0.5\nexpect-scene BlackjackLayer\ndump table.json\n"
                  "tap 315 182\nwait 2.5\nback\nwait 0.3\ndump leave.json\n"
                  "tap 320 120\nwait 0.6\nexpect-scene SelectLayer\ndump back.json\n";
    }
    return script + "back\nwait 0.5\nexpect-scene TitleLayer\ndump title_again.json\n";
}

struct RoadDay {
    const char* name;
    const char* clock; // 1 May, the day after the stored date
};

void PrintTo(const RoadDay& day, std::ostream* os) {
    *os << day.name;
}

class LobbyFlowOnDay : public ::testing::TestWithParam<RoadDay> {};

TEST_P(LobbyFlowOnDay, DailyBonusTitleBonusSelectScreenAndATableRoundTrip) {
    const char* const clock = GetParam().clock;
    LumaroSandbox sandbox;
    sandbox.writeSave("lumaroTime.dat", time_file("0430"));
    sandbox.writeSave("lumaroMoney.dat", money_file(100000));
    const RunOutcome outcome = sandbox.run(lobbyRoadScript(), starting_at(clock));
    ASSERT_EQ(outcome.status, 0) << outcome.err;

    // The daily bonus: its prize is added and saved before the title shows.
    const Json::Value daily = sandbox.json("daily.json");
    EXPECT_FALSE(daily["chance"].asBool());
    EXPECT_TRUE(daily["getShown"].asBool());
    const long long dailyPrize = daily["prize"].asInt64();
    ASSERT_GT(dailyPrize, 0);
    EXPECT_EQ(sandbox.json("title.json")["ex_lMyMoney"].asInt64(), 100000 + dailyPrize);
    const std::vector<long long> saved = reported_balances(sandbox.hostLog());
    EXPECT_THAT(saved, Contains(100000 + dailyPrize));

    // The title bonus: the chance wheel, then the title counting down from ten minutes.
    EXPECT_TRUE(sandbox.json("chance_ready.json")["chance"].asBool());
    const long long chancePrize = sandbox.json("chance.json")["prize"].asInt64();
    ASSERT_GT(chancePrize, 0);
    const long long total = 100000 + dailyPrize + chancePrize;
    const Json::Value countdown = sandbox.json("countdown.json");
    EXPECT_TRUE(countdown["bonusWaiting"].asBool());
    // About twelve seconds went by on the chance wheel since the bonus was taken.
    EXPECT_THAT(countdown["countdown"].asString(), MatchesRegex("09:4[0-9]"));
    const long long stamp = countdown["bonusStamp"].asInt64();
    const std::time_t start = local_clock_seconds(clock);
    EXPECT_GE(stamp, start);
    EXPECT_LE(stamp, start + 60);
    EXPECT_EQ(countdown["ex_lMyMoney"].asInt64(), total);

    // Start raises the play counter; the select screen shows the balance of both prizes.
    const Json::Value select = sandbox.json("select.json");
    EXPECT_EQ(select["ex_lMyMoney"].asInt64(), total);
    EXPECT_EQ(select["ex_cInfo"][2].asInt(), 1);

    if (kHasBlackjack) {
        const Json::Value table = sandbox.json("table.json");
        EXPECT_EQ(table["state"].asInt(), 1);
        EXPECT_EQ(table["popup"].asInt(), 1);
        EXPECT_EQ(sandbox.json("leave.json")["popup"].asInt(), 3);
        EXPECT_EQ(sandbox.json("back.json")["ex_lMyMoney"].asInt64(), total);
    }
    // The title again, its third showing in this start (after each wheel and now), still waiting.
    const Json::Value again = sandbox.json("title_again.json");
    EXPECT_TRUE(again["bonusWaiting"].asBool());
    EXPECT_EQ(again["ex_nYoutube"].asInt(), 3);

    EXPECT_EQ(money_in(sandbox.saveBytes("lumaroMoney.dat")), total);
    const std::vector<std::uint8_t> timeFile = sandbox.saveBytes("lumaroTime.dat");
    ASSERT_EQ(timeFile.size(), 14u);
    EXPECT_EQ(std::string(timeFile.begin(), timeFile.begin() + 4), "0501");
    EXPECT_EQ(bonus_stamp_in(timeFile), stamp);
    const std::vector<std::uint8_t> info = sandbox.saveBytes("lumaro.dat");
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(info[2], 1); // one start from the title
    EXPECT_EQ(info[6], 1); // the title screen was shown
}

// The same road in 2040: the clock, the bonus date and the title-bonus stamp are 64 bits wide on every
// processor, 32-bit ARM included, so nothing changes after 19 January 2038.
INSTANTIATE_TEST_SUITE_P(Days, LobbyFlowOnDay,
                         ::testing::Values(RoadDay{"In2026", kDayClock}, RoadDay{"In2040", "2040-05-01T10:00:00"}),
                         [](const ::testing::TestParamInfo<RoadDay>& info) { return std::string(info.param.name); });

// A later start the same day with 50 chips, class C and the top chip row: blackjack is refused for the
// out-of-chips screen, whose free restart gives exactly 100,000 chips at the lowest class and row 1.
TEST(LobbyFlow, TooFewChipsLeadToTheOutOfChipsScreenWhoseFreeRestartGivesAHundredThousand) {
    LumaroSandbox sandbox;
    sandbox.writeSave("lumaroTime.dat", time_file("0501"));
    sandbox.writeSave("lumaroMoney.dat", money_file(50));
    sandbox.writeSave("lumaro.dat", {0, 1, 0, 1, 2, 0, 0, 0});
    RunSetup setup = starting_at(kDayClock);
    // Without the rewarded video the free restart's chips are the whole balance.
    setup.flags = {"--host-missing", "doRewardAdOn"};
    const RunOutcome outcome = sandbox.run("wait 2.5\nexpect-scene TitleLayer\n"
                                           "tap 240 300\nwait 0.5\nexpect-scene SelectLayer\n"
                                           "tap 80 531\nwait 0.5\nexpect-scene AllinLayer\ndump intro.json\n"
                                           "wait 3.5\ndump choice.json\n"
                                           "tap 240 210\nwait 0.6\nexpect-scene SelectLayer\ndump restart.json\n",
                                           setup);
    ASSERT_EQ(outcome.status, 0) << outcome.err;

    const Json::Value intro = sandbox.json("intro.json");
    EXPECT_FALSE(intro["freeChipShown"].asBool());
    EXPECT_EQ(intro["ex_cInfo"][5].asInt(), 1); // the first visit
    const Json::Value choice = sandbox.json("choice.json");
    EXPECT_TRUE(choice["freeChipShown"].asBool());
    EXPECT_TRUE(choice["chipShopShown"].asBool());
    EXPECT_FALSE(choice["specialOffer"].asBool());

    const Json::Value restart = sandbox.json("restart.json");
    EXPECT_EQ(restart["ex_lMyMoney"].asInt64(), 100000);
    EXPECT_EQ(restart["ex_cInfo"][3].asInt(), 0);
    EXPECT_EQ(restart["ex_cInfo"][4].asInt(), 1);
    EXPECT_TRUE(restart["messageBar"].asBool()); // "Free chips are fully received."
    EXPECT_EQ(restart["ex_bFreeCharge"].asInt(), 0);

    EXPECT_EQ(sandbox.saveBytes("lumaroMoney.dat"), money_file(100000));
    EXPECT_EQ(sandbox.saveBytes("lumaro.dat"), (std::vector<std::uint8_t>{0, 1, 1, 0, 1, 1, 1, 0}));
}

// The back key on the title asks whether to leave; Yes tells the host and ends the program, so the
// script's later lines never run.
TEST(LobbyFlow, ExitConfirmedOnTheTitleEndsTheGame) {
    LumaroSandbox sandbox;
    sandbox.writeSave("lumaroTime.dat", time_file("0501"));
    const RunOutcome outcome = sandbox.run("wait 2.5\nexpect-scene TitleLayer\n"
                                           "back\nwait 0.3\ndump exit.json\ntap 320 120\n"
                                           "wait 1\nexpect-scene NoSceneAfterTheEnd\n",
                                           starting_at(kDayClock));
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(sandbox.json("exit.json")["popup"].asInt(), 5);
    const std::vector<Json::Value> log = sandbox.hostLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back()["name"].asString(), "doExit");
}

} // namespace
