// Starting the game through the lumaro program: the logo's second, the four save files of a first start
// and the host's first calls, and where a later start lands by the stored date.

#include "lumaro_sandbox.h"
#include "save_bytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr const char* kFirstClock = "2026-12-23T09:00:00";

// Where the first host call of that name stands in the log; the log's size when there is none.
std::size_t firstCall(const std::vector<Json::Value>& log, const std::string& name) {
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i]["dir"].asString() == "call" && log[i]["name"].asString() == name) {
            return i;
        }
    }
    return log.size();
}

// The 36 characters of a time-based user id: upper-case hexadecimal in groups of 8-4-4-4-12.
bool isUserId(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < 36; ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = static_cast<char>(bytes[i]);
        if (hyphen ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

TEST(Launch, FirstStartShowsTheLogoForASecondWritesTheSaveFilesAndOpensTheDailyBonus) {
    LumaroSandbox sandbox;
    const RunOutcome outcome = sandbox.run("wait 0.5\nexpect-scene LogoLayer\n"
                                           "wait 0.45\nexpect-scene LogoLayer\n"
                                           "wait 0.6\nexpect-scene BonusLayer\ndump bonus.json\n",
                                           starting_at(kFirstClock));
    ASSERT_EQ(outcome.status, 0) << outcome.err;

    EXPECT_EQ(sandbox.saveBytes("lumaro.dat"), (std::vector<std::uint8_t>{0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(sandbox.saveBytes("lumaroMoney.dat"), money_file(100000));
    EXPECT_EQ(sandbox.saveBytes("lumaroTime.dat"), time_file("1223"));
    const std::vector<std::uint8_t> uuid = sandbox.saveBytes("lumaroUuid.dat");
    ASSERT_EQ(uuid.size(), 38u);
    EXPECT_TRUE(isUserId(uuid)) << std::string(uuid.begin(), uuid.begin() + 36);
    EXPECT_EQ(uuid[36], 0);
    EXPECT_EQ(uuid[37], 0);
    EXPECT_EQ(sandbox.json("bonus.json")["ex_szUuid"].asString(), std::string(uuid.begin(), uuid.begin() + 36));
    EXPECT_FALSE(sandbox.json("bonus.json")["chance"].asBool());

    // The new balance is reported as its file is written, then consent is asked, then the logo shows.
    const std::vector<Json::Value> log = sandbox.hostLog();
    const std::size_t money = firstCall(log, "doMyMoney");
    const std::size_t consent = firstCall(log, "ump_consentRequest");
    const std::size_t title = firstCall(log, "doTitle");
    ASSERT_LT(money, log.size());
    ASSERT_LT(consent, log.size());
    ASSERT_LT(title, log.size());
    EXPECT_LT(money, consent);
    EXPECT_LT(consent, title);
    EXPECT_EQ(log[money]["sig"].asString(), "(J)V");
    ASSERT_EQ(log[money]["args"].size(), 1u);
    EXPECT_EQ(log[money]["args"][0].asInt64(), 100000);
    EXPECT_EQ(log[consent]["sig"].asString(), "()V");
    EXPECT_EQ(log[title]["sig"].asString(), "()V");
}

struct LaterStart {
    const char* name;
    const char* clock; // the second start; the first was on 23 December
    const char* scene; // where the logo leads
    const char* storedDate;
};

void PrintTo(const LaterStart& c, std::ostream* os) {
    *os << c.name;
}

class SecondStart : public ::testing::TestWithParam<LaterStart> {};

// The daily bonus is offered once per month and day: the stored date is compared by those alone.
TEST_P(SecondStart, LandsByTheStoredMonthAndDay) {
    const LaterStart& c = GetParam();
    LumaroSandbox sandbox;
    ASSERT_EQ(sandbox.run("wait 1.5\nexpect-scene BonusLayer\n", starting_at(kFirstClock)).status, 0);
    const std::vector<std::uint8_t> uuid = sandbox.saveBytes("lumaroUuid.dat");

    const RunOutcome outcome = sandbox.run("wait 1.5\ndump second.json\n", starting_at(c.clock));
    ASSERT_EQ(outcome.status, 0) << outcome.err;

    EXPECT_EQ(sandbox.json("second.json")["scene"].asString(), c.scene);
    EXPECT_EQ(sandbox.saveBytes("lumaroTime.dat"), time_file(c.storedDate));
    EXPECT_EQ(sandbox.saveBytes("lumaroUuid.dat"), uuid);
    EXPECT_EQ(sandbox.saveBytes("lumaroMoney.dat"), money_file(100000));
}

INSTANTIATE_TEST_SUITE_P(Dates, SecondStart,
                         ::testing::Values(LaterStart{"LaterTheSameDay", "2026-12-23T23:59:00", "TitleLayer", "1223"},
                                           LaterStart{"JustAfterMidnight", "2026-12-24T00:00:30", "BonusLayer", "1224"},
                                           LaterStart{"SameMonthAndDayAYearLater", "2027-12-23T09:00:00", "TitleLayer",
                                                      "1223"}),
                         [](const ::testing::TestParamInfo<LaterStart>& info) { return std::string(info.param.name); });

} // namespace
