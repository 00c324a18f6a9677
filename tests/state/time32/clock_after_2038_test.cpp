// The player state and the title bonus built with a 32-bit time_t, as a 32-bit ARM build is without
// _TIME_BITS=64, and run with the clock such a build reads after 03:14:07 UTC on 19 January 2038: the C
// library's time() then fails with -1, and a count kept in 32 bits wraps to December 1901. Neither crashes
// the game, loses the stored bonus date or stamp, gives the title bonus twice or changes the grade.

#include "../save_dir_fixture.h"
#include "lobby/title_bonus.h"
#include "state/game_clock.h"
#include "state/grades.h"

#include <climits>
#include <cstring>
#include <ctime>

static_assert(sizeof(std::time_t) == 4, "this program checks a build whose time_t is 32 bits");

namespace {

// The last second a 32-bit time_t holds is 2038-01-19T03:14:07 UTC.
constexpr std::int64_t kLastSecond = INT32_MAX;

struct LateReading {
    const char* name;
    std::time_t now; // what game_time() reads once the clock is past 2038
};

void PrintTo(const LateReading& r, std::ostream* os) {
    *os << r.name;
}

class ClockAfter2038 : public SaveDirTest, public ::testing::WithParamInterface<LateReading> {
protected:
    void TearDown() override {
        set_game_clock({});
        SaveDirTest::TearDown();
    }
};

TEST_P(ClockAfter2038, KeepsTheBonusDateTheStampAndTheGrade) {
    // The day before: the daily bonus was stamped 18 January, the title bonus taken a minute before the end.
    ex_lMyMoney = 60'000'000;
    ex_cInfo[kInfoGrade] = static_cast<std::int8_t>(grade_for_balance(ex_lMyMoney));
    const int grade = ex_cInfo[kInfoGrade];
    ASSERT_GT(grade, 0);
    infoRead(); // builds the paths; there are no files yet
    ASSERT_TRUE(infoWrite());
    timeInfoRead();
    std::memcpy(ex_cTimeInfo, "0118", 4);
    title_bonus_take(kLastSecond - 60);

    // The clock passes the end of 32-bit time.
    const std::time_t late = GetParam().now;
    set_game_clock({[late] { return late; }, {}});
    const std::tm local = game_localtime();
    EXPECT_GE(local.tm_mon, 0);
    EXPECT_LE(local.tm_mon, 11);
    EXPECT_GE(local.tm_mday, 1);
    EXPECT_LE(local.tm_mday, 31);

    // The reading is no time: the bonus waits instead of being given again, and the stamp is neither cleared
    // nor replaced by the failed reading.
    const TitleBonusCheck check = title_bonus_status(game_time());
    EXPECT_EQ(check.state, TitleBonusState::Waiting);
    EXPECT_EQ(check.remaining, kTitleBonusWaitSeconds);

    // What the next start reads back: the date and the 64-bit stamp as they were, the grade unchanged.
    reset_player_state();
    set_writable_directory(dir.string() + "/");
    ASSERT_TRUE(timeInfoRead());
    EXPECT_EQ(std::string(ex_cTimeInfo, 4), "0118");
    EXPECT_EQ(time_info_stamp(), kLastSecond - 60);
    const std::vector<std::uint8_t> record = bytesOf("lumaroTime.dat");
    ASSERT_EQ(record.size(), 14u);
    EXPECT_EQ(record[4], 0xc3); // 2147483587 = 0x7fffffc3, little-endian, in 8 bytes
    EXPECT_EQ(record[7], 0x7f);
    EXPECT_EQ(record[8], 0x00);
    ex_lMyMoney = 60'000'000;
    ASSERT_TRUE(infoRead());
    EXPECT_EQ(ex_cInfo[kInfoGrade], grade);
    EXPECT_EQ(check_level(), -1) << "the grade neither rises nor falls";
}

INSTANTIATE_TEST_SUITE_P(Readings, ClockAfter2038,
                         ::testing::Values(LateReading{"TimeFails", static_cast<std::time_t>(-1)},
                                           LateReading{"CountWrapsTo1901", static_cast<std::time_t>(INT32_MIN)}),
                         [](const ::testing::TestParamInfo<LateReading>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
