/*
 * Runs the career record against real files in a fresh directory: saved games read back, damaged
 * bytes are set aside, and a process killed while saving leaves a whole file. The record in memory
 * is shared by the process, so the usual order is careerRead(), some play, reset_career() and
 * careerRead() again, which makes the checked values come from the file. The last two tests tie
 * the coach switch to the same record through a listener.
 */
#include "save_dir_fixture.h"
#include "state/career.h"
#include "state/career_format.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

class CareerFile : public SaveDirTest {
protected:
    // A record with something in every part of the format.
    static void playSomeGames() {
        // Blackjack ends as a win of 2500 - 1000 = 1500 and Slot as a loss of 300.
        career_stake(CareerTable::Blackjack, 1000);
        career_pay(CareerTable::Blackjack, 2500);
        career_count(CareerTable::Blackjack, 0);
        career_game_over(CareerTable::Blackjack);
        career_stake(CareerTable::Slot, 300);
        career_count(CareerTable::Slot, 5, 2);
        career_game_over(CareerTable::Slot);
        career_stake(CareerTable::Roulette, 700); // still being played
        career_set_coach_on(true);
    }

    // The directory gives its entries in no set order, so they are sorted and can be compared with
    // a plain list.
    std::vector<std::string> namesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(CareerFile, ARecordReadsBackAsItWasWritten) {
    EXPECT_FALSE(careerRead());
    playSomeGames();
    const Bytes written = bytesOf(kCareerFileName);
    ASSERT_EQ(written.size(), career_file_size());

    // Memory is cleared so that the values below can only come from the file; encoding the record
    // again also compares the fields not named here.
    reset_career();
    ASSERT_TRUE(careerRead());
    EXPECT_EQ(encode_career(career_record()), written);
    const CareerTableRecord& blackjack = career_record().tables[0];
    EXPECT_EQ(blackjack.total.won, 1);
    EXPECT_EQ(blackjack.total.biggestWin, 1500);
    EXPECT_EQ(blackjack.total.counts[0], 1);
    EXPECT_EQ(career_record().tables[4].sinceRestart.counts[5], 2);
    EXPECT_TRUE(career_record().tables[2].game.open);
    EXPECT_EQ(career_record().tables[2].total.staked, 700);
    EXPECT_TRUE(career_coach_on());
}

// A save before the read would replace a record already on disk with one that knows only this
// game, so no file may appear until careerRead() has run.
TEST_F(CareerFile, NothingIsWrittenBeforeTheRead) {
    career_stake(CareerTable::Baccarat, 100);
    career_game_over(CareerTable::Baccarat);
    EXPECT_TRUE(namesInDir().empty());
}

TEST_F(CareerFile, TheFourGameFilesStayAsTheyAre) {
    ASSERT_FALSE(infoRead());
    ASSERT_TRUE(infoWrite());
    ASSERT_FALSE(moneyInfoRead());
    ASSERT_TRUE(moneyInfoWrite());
    const Bytes info = bytesOf("lumaro.dat");
    const Bytes money = bytesOf("lumaroMoney.dat");
    ASSERT_FALSE(careerRead());
    playSomeGames();
    EXPECT_EQ(bytesOf("lumaro.dat"), info);
    EXPECT_EQ(bytesOf("lumaroMoney.dat"), money);
    EXPECT_EQ(namesInDir(), (std::vector<std::string>{"lumaro.dat", "lumaroCareer.dat", "lumaroMoney.dat"}));
}

// Damages a good record in one way; the checksum is made right again when `resum` is set, so only the damage
// itself can be what refuses it.
struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    bool resum;
};

// Recomputes the 32-bit FNV-1a hash over all but the last four bytes and stores it there, lowest
// byte first. There must be at least four bytes, or the index wraps; the damages that ask for it
// keep the full length.
void resum(Bytes& bytes) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i) {
        hash ^= bytes[i];
        hash *= 16777619u;
    }
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(hash >> (8 * i));
}

TEST_F(CareerFile, ADamagedRecordIsSetAsideAndAFreshOneStartsWithNothingElseLost) {
    // The body starts at byte 10 with the coach byte, and the counters of the first table follow
    // as eight-byte little-endian numbers: games won at +8, the stake at +32. Setting byte 7 of
    // the stake to 0x80 turns on its sign bit, and 9 games won stand against the 1 played.
    constexpr std::size_t kBody = 10;
    constexpr std::size_t kFirstGames = kBody + 1;
    const std::vector<Damage> damages = {
        {"empty", [](Bytes& b) { b.clear(); }, false},
        {"cut short", [](Bytes& b) { b.resize(b.size() / 2); }, false},
        {"a byte too many", [](Bytes& b) { b.push_back(0); }, false},
        {"one bit flipped", [](Bytes& b) { b[kFirstGames + 3] ^= 0x10; }, false},
        {"another file", [](Bytes& b) { b[0] = 'X'; }, true},
        {"a later version", [](Bytes& b) { b[4] = 2; }, true},
        {"a body of another length", [](Bytes& b) { b[6] ^= 1; }, true},
        {"a coach byte of 2", [](Bytes& b) { b[kBody] = 2; }, true},
        {"more games won than played", [](Bytes& b) { b[kFirstGames + 8] = 9; }, true},
        {"a negative stake", [](Bytes& b) { b[kFirstGames + 4 * 8 + 7] = 0x80; }, true},
    };
    ASSERT_FALSE(infoRead());
    ex_cInfo[kInfoChipRow] = 2;
    ASSERT_TRUE(infoWrite());
    ASSERT_FALSE(careerRead());
    playSomeGames();
    const Bytes good = bytesOf(kCareerFileName);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Bytes bad = good;
        damage.apply(bad);
        if (damage.resum)
            resum(bad);
        putFile(kCareerFileName, bad);
        reset_career();
        career_add_stake(career_table(CareerTable::Slot), 5); // what is in memory before the read is replaced

        EXPECT_FALSE(careerRead());
        EXPECT_EQ(encode_career(career_record()), encode_career(CareerRecord{})) << "a fresh record";
        EXPECT_FALSE(std::filesystem::exists(file(kCareerFileName)));
        EXPECT_EQ(bytesOf("lumaroCareer.dat.damaged"), bad) << "what the file held is kept";
        EXPECT_EQ(bytesOf("lumaro.dat"), (Bytes{0, 1, 0, 0, 2, 0, 0, 0}));

        career_stake(CareerTable::Baccarat, 10);
        EXPECT_EQ(bytesOf(kCareerFileName).size(), career_file_size()) << "the fresh record is saved";
        // With the copy gone, the next damage finds the plain .damaged name free.
        std::filesystem::remove(file("lumaroCareer.dat.damaged"));
    }
}

TEST_F(CareerFile, AKillDuringASaveLeavesTheLastWholeRecord) {
    ASSERT_FALSE(careerRead());
    career_stake(CareerTable::VideoPoker, 1);
    career_game_over(CareerTable::VideoPoker);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop, so it can't run the rest of the test; each of its games
    // stakes 3 and pays 1, a loss.
    if (child == 0) {
        // Games and saves as fast as they go, until killed.
        for (;;) {
            career_stake(CareerTable::VideoPoker, 3);
            career_pay(CareerTable::VideoPoker, 1);
            career_game_over(CareerTable::VideoPoker);
        }
    }
    usleep(200 * 1000);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // Waiting until the child has ended means that it can't write the file while it is read below.
    ASSERT_EQ(waitpid(child, &status, 0), child);

    reset_career();
    ASSERT_TRUE(careerRead()) << "the file is whole, never half written";
    const CareerStats& s = career_record().tables[3].total;
    EXPECT_GT(s.games, 1) << "the child saved games before it was killed";
    EXPECT_EQ(s.lost, s.games);
    // Each save is one whole step: the record is at a game's close or between its stake and its payout.
    const std::int64_t closedStaked = 1 + 3 * (s.games - 1);
    // The totals already include the game in progress. With 5 games closed and a kill right after
    // the next stake, staked is 1 + 3 * 4 + 3 = 16 and paid is 4.
    const std::int64_t open = career_record().tables[3].game.staked;
    EXPECT_EQ(s.staked, closedStaked + open);
    EXPECT_EQ(s.paid, s.games - 1 + career_record().tables[3].game.paid);
    EXPECT_EQ(namesInDir(), std::vector<std::string>{kCareerFileName}) << "the temporary file is cleared away";
}

TEST_F(CareerFile, TheRestartStartsTheRecordSinceItAgainAndIsSaved) {
    ASSERT_FALSE(careerRead());
    playSomeGames();
    ex_lMyMoney = 12345;
    // The restart closes the open Roulette game before clearing, so its loss reaches the total
    // while sinceRestart stays at zero games. It also saves by itself, since reset_career()
    // follows at once.
    career_restart();
    reset_career();
    ASSERT_TRUE(careerRead());
    const CareerTableRecord& roulette = career_record().tables[2];
    EXPECT_EQ(roulette.total.lost, 1) << "the game still open was closed";
    EXPECT_EQ(roulette.chart[0], 12345);
    for (const CareerTableRecord& table : career_record().tables)
        EXPECT_EQ(table.sinceRestart.games, 0);
    EXPECT_EQ(career_record().tables[0].total.games, 1);
}

TEST_F(CareerFile, TheCoachsSwitchIsReadAtLaunchAndSavedOnEveryChange) {
    set_coach_on(false);
    ASSERT_FALSE(careerRead());
    career_set_coach_on(true);
    ASSERT_EQ(bytesOf(kCareerFileName).at(10), 1) << "the coach byte";

    reset_career();
    ASSERT_TRUE(careerRead());
    // Takes the saved choice into the switch and then listens, so later changes reach the file
    // without another call.
    const CoachListenerId kept = keep_coach_in_career();
    EXPECT_TRUE(coach_on()) << "the saved choice";
    set_coach_on(false); // the H key, the host, ...
    EXPECT_EQ(bytesOf(kCareerFileName).at(10), 0);
    set_coach_on(true);
    EXPECT_EQ(bytesOf(kCareerFileName).at(10), 1);

    remove_coach_listener(kept);
    set_coach_on(false);
    EXPECT_EQ(bytesOf(kCareerFileName).at(10), 1) << "no longer listening";
}

TEST_F(CareerFile, ACoachSwitchedOnBeforeTheLaunchIsKeptAsTheChoice) {
    set_coach_on(true); // --coach
    ASSERT_FALSE(careerRead());
    const CoachListenerId kept = keep_coach_in_career();
    // Without the listener the switch going off can't reach the record, so the choice read back
    // must have been saved before this.
    remove_coach_listener(kept);
    set_coach_on(false);
    reset_career();
    ASSERT_TRUE(careerRead());
    EXPECT_TRUE(career_coach_on());
}

} // namespace
