/*
 * Tests the ten-minute wait that follows a taken title bonus. The first tests hand a stamp and a
 * clock reading straight to the check, which answers with a state and the seconds left. The
 * fixture tests put the stamp through lumaroTime.dat instead: store it, restart, then ask for the
 * status at a chosen time. That status call can rewrite the stamp, so they compare the stamp in
 * memory and in the file afterwards.
 */
#include "lobby/title_bonus.h"

#include "lobby_save_fixture.h"

#include <climits>

namespace {

constexpr std::int64_t kNow = 1798020000;

TEST(TitleBonusWait, ReadyWaitingAndExpiredByElapsedTime) {
    struct Case {
        std::int64_t elapsed;
        TitleBonusState state;
        std::int64_t remaining;
        const char* countdown;
    } cases[] = {
        {0, TitleBonusState::Waiting, 600, "10:00"},
        {299, TitleBonusState::Waiting, 301, "05:01"},
        {300, TitleBonusState::Waiting, 300, "05:00"},
        {599, TitleBonusState::Waiting, 1, "00:01"},
        {600, TitleBonusState::Expired, 0, nullptr},
        {86400, TitleBonusState::Expired, 0, nullptr},
        // A stamp later than now (the clock was set back, or the file is damaged) counts as now.
        {-100, TitleBonusState::Waiting, 600, "10:00"},
    };
    // The stamp is built backwards from the elapsed time: 299 seconds ago leaves 600 - 299 = 301
    // seconds, shown as 05:01. Expired rows have no countdown text to compare.
    for (const Case& c : cases) {
        const TitleBonusCheck check = check_title_bonus(kNow - c.elapsed, kNow);
        EXPECT_EQ(check.state, c.state) << "elapsed " << c.elapsed;
        EXPECT_EQ(check.remaining, c.remaining) << "elapsed " << c.elapsed;
        if (c.countdown) {
            EXPECT_EQ(title_countdown_text(check.remaining), c.countdown) << "elapsed " << c.elapsed;
        }
    }
    // A zero stamp means no bonus is being waited for, so it gives Ready and not Expired, although
    // far more than 600 seconds lie between 0 and kNow.
    EXPECT_EQ(check_title_bonus(0, kNow).state, TitleBonusState::Ready);
}

TEST(TitleBonusWait, DamagedStampsNeitherOverflowNorCrash) {
    // kNow minus INT64_MIN does not fit in 64 bits, so the elapsed time cannot be had by a plain
    // subtraction here.
    EXPECT_EQ(check_title_bonus(INT64_MIN, kNow).state, TitleBonusState::Expired);
    EXPECT_EQ(check_title_bonus(-5, kNow).state, TitleBonusState::Expired);
    const TitleBonusCheck farFuture = check_title_bonus(INT64_MAX, kNow);
    EXPECT_EQ(farFuture.state, TitleBonusState::Waiting);
    EXPECT_EQ(farFuture.remaining, 600);
    // The text is written in full, however long the wait.
    EXPECT_EQ(title_countdown_text(INT64_MAX), "153722867280912930:07");
}

class TitleBonusFile : public LobbySaveTest {};

TEST_F(TitleBonusFile, TakenBonusWaitsAcrossARestart) {
    title_bonus_take(kNow);
    // The stamp takes bytes 4 to 11 of the 14; the four before it hold the daily bonus date.
    EXPECT_EQ(savedInt64("lumaroTime.dat", 4), kNow);
    EXPECT_EQ(bytesOf("lumaroTime.dat").size(), 14u);

    restart();
    const TitleBonusCheck fiveMinutesLater = title_bonus_status(kNow + 300);
    EXPECT_EQ(fiveMinutesLater.state, TitleBonusState::Waiting);
    EXPECT_EQ(title_countdown_text(fiveMinutesLater.remaining), "05:00");
    EXPECT_EQ(time_info_stamp(), kNow);
}

TEST_F(TitleBonusFile, ExpiredStampIsClearedInMemoryAndInTheFile) {
    title_bonus_take(kNow);
    restart();
    // Asking for the status is not a pure read: finding the wait over also zeroes the stamp and
    // saves it.
    const TitleBonusCheck check = title_bonus_status(kNow + 600);
    EXPECT_EQ(check.state, TitleBonusState::Expired);
    EXPECT_EQ(time_info_stamp(), 0);
    EXPECT_EQ(savedInt64("lumaroTime.dat", 4), 0);
}

// A stamp later than now is stored as now, so the wait ends ten minutes later instead of never.
TEST_F(TitleBonusFile, AStampInTheFutureBecomesNowAndRunsOut) {
    for (std::int64_t stamp : {std::int64_t{INT64_MAX}, kNow + 1}) {
        SCOPED_TRACE(stamp);
        set_time_info_stamp(stamp);
        timeInfoWrite();
        restart();
        const TitleBonusCheck check = title_bonus_status(kNow);
        EXPECT_EQ(check.state, TitleBonusState::Waiting);
        EXPECT_EQ(title_countdown_text(check.remaining), "10:00");
        EXPECT_EQ(time_info_stamp(), kNow);
        EXPECT_EQ(savedInt64("lumaroTime.dat", 4), kNow);
        restart();
        EXPECT_EQ(title_bonus_status(kNow + 600).state, TitleBonusState::Expired);
    }
}

// A clock that fails (time() past January 2038 with a 32-bit time_t) reads before 1970: the stamp stays as it
// was rather than becoming that reading, and the bonus waits.
TEST_F(TitleBonusFile, AFailedClockReadingKeepsTheStampAndWaits) {
    title_bonus_take(kNow);
    restart();
    // Both readings are earlier than the stamp, which looks just like a stamp in the future. They
    // must be told apart before the stamp is replaced by now, or a negative time would be saved.
    for (std::int64_t reading : {std::int64_t{-1}, std::int64_t{INT32_MIN}}) {
        SCOPED_TRACE(reading);
        const TitleBonusCheck check = title_bonus_status(reading);
        EXPECT_EQ(check.state, TitleBonusState::Waiting);
        EXPECT_EQ(time_info_stamp(), kNow);
        EXPECT_EQ(savedInt64("lumaroTime.dat", 4), kNow);
    }
    EXPECT_EQ(title_bonus_status(kNow + 600).state, TitleBonusState::Expired);
}

TEST_F(TitleBonusFile, TakingKeepsTheDailyBonusDate) {
    // Taking the bonus writes the whole file, so the date must come through from memory unchanged.
    std::memcpy(ex_cTimeInfo, "0315", 4);
    title_bonus_take(kNow);
    const std::vector<std::uint8_t> bytes = bytesOf("lumaroTime.dat");
    ASSERT_EQ(bytes.size(), 14u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "0315");
}

} // namespace
