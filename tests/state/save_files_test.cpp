/*
 * Checks the four save files byte by byte, and what happens when one is missing, damaged,
 * unreadable or can't be written. Each file must be read before it is written, so built-in values
 * can't land on a file nobody looked at. A failed read leaves the variables alone and sets a bad
 * file aside as .damaged, while an impossible grade or chip row is repaired in place. The
 * variables are shared by the process, and a balance write also tells the host.
 */
#include "../support/full_disk.h"
#include "save_dir_fixture.h"

#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

class SaveFiles : public SaveDirTest {};

TEST_F(SaveFiles, FirstLaunchCreatesInfoFileWithDefaultBytes) {
    EXPECT_FALSE(infoRead());
    EXPECT_TRUE(infoWrite());
    EXPECT_EQ(bytesOf("lumaro.dat"), (Bytes{0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST_F(SaveFiles, FirstLaunchWritesStartingBalanceAndReportsIt) {
    EXPECT_FALSE(moneyInfoRead());
    EXPECT_TRUE(moneyInfoWrite());
    // 100000 is 0x186A0, stored lowest byte first.
    EXPECT_EQ(bytesOf("lumaroMoney.dat"), (Bytes{0xA0, 0x86, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(host->calls(), (std::vector<HostCall>{{"doMyMoney", "(J)V", {HostValue(100000LL)}}}));
}

TEST_F(SaveFiles, UuidFileHoldsTheIdAndTwoZeroBytes) {
    EXPECT_FALSE(uuidInforead());
    EXPECT_TRUE(uuidInfoWrite());
    Bytes bytes = bytesOf("lumaroUuid.dat");
    ASSERT_EQ(bytes.size(), 38u);
    EXPECT_EQ(std::strlen(ex_szUuid), 36u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 36), std::string(ex_szUuid));
    EXPECT_EQ(bytes[36], 0);
    EXPECT_EQ(bytes[37], 0);

    std::string written = ex_szUuid;
    // With no zero left in the buffer, the comparison below holds only if the read puts back the
    // terminator as well as the 36 characters.
    std::memset(ex_szUuid, 'x', sizeof ex_szUuid);
    ASSERT_TRUE(uuidInforead());
    EXPECT_EQ(std::string(ex_szUuid), written);
}

TEST_F(SaveFiles, TimeRecordIsDateDigitsStampAndTwoReservedZeros) {
    EXPECT_FALSE(timeInfoRead());
    std::memcpy(ex_cTimeInfo, "0315", 4);
    // Eight different bytes show a wrong order at once: the file must hold EF CD AB 89 67 45 23 01
    // after the four digits, 4 + 8 + 2 = 14 bytes in all.
    const std::int64_t stamp = 0x0123456789ABCDEFLL;
    set_time_info_stamp(stamp);
    ASSERT_TRUE(timeInfoWrite());

    Bytes expected = {'0', '3', '1', '5'};
    Bytes stampBytes = littleEndian(stamp);
    expected.insert(expected.end(), stampBytes.begin(), stampBytes.end());
    expected.push_back(0);
    expected.push_back(0);
    EXPECT_EQ(bytesOf("lumaroTime.dat"), expected);

    std::memset(ex_cTimeInfo, 0, sizeof ex_cTimeInfo);
    ASSERT_TRUE(timeInfoRead());
    EXPECT_EQ(std::string(ex_cTimeInfo, 4), "0315");
    EXPECT_EQ(time_info_stamp(), stamp);
}

TEST_F(SaveFiles, ReservedTimeBytesAreIgnoredWhenRead) {
    Bytes record = {'1', '2', '3', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    putFile("lumaroTime.dat", record);
    ASSERT_TRUE(timeInfoRead());
    EXPECT_EQ(std::string(ex_cTimeInfo, 4), "1231");
    EXPECT_EQ(time_info_stamp(), 0);
    ASSERT_TRUE(timeInfoWrite());
    // The write doesn't carry the two 0xFF bytes over but puts zeros there.
    record[12] = record[13] = 0;
    EXPECT_EQ(bytesOf("lumaroTime.dat"), record);
}

TEST_F(SaveFiles, BalancesBeyondThirtyTwoBitsSurviveAReload) {
    // 4294967296 + 12345 would come back as 12345 if only 32 bits were kept.
    for (std::int64_t balance :
         {std::int64_t{4294967296} + 12345, std::int64_t{1}, std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(balance);
        // The write below needs a read first. Its result isn't checked because the first round has
        // no file yet and the later ones do.
        moneyInfoRead();
        ex_lMyMoney = balance;
        ASSERT_TRUE(moneyInfoWrite());
        EXPECT_EQ(bytesOf("lumaroMoney.dat"), littleEndian(balance));
        ex_lMyMoney = 0;
        ASSERT_TRUE(moneyInfoRead());
        EXPECT_EQ(ex_lMyMoney, balance);
    }
}

struct SaveFileCase {
    const char* name;
    int size;
    std::function<bool()> read;
    std::function<bool()> write;
};

std::vector<SaveFileCase> allFiles() {
    return {{"lumaro.dat", kInfoFileSize, infoRead, infoWrite},
            {"lumaroTime.dat", kTimeFileSize, timeInfoRead, timeInfoWrite},
            {"lumaroMoney.dat", kMoneyFileSize, moneyInfoRead, moneyInfoWrite},
            {"lumaroUuid.dat", kUuidFileSize, uuidInforead, uuidInfoWrite}};
}

TEST_F(SaveFiles, WriteBeforeItsReadWritesNothing) {
    for (const SaveFileCase& c : allFiles()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.write());
        EXPECT_FALSE(std::filesystem::exists(file(c.name)));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_TRUE(host->calls().empty()) << "an unsaved balance is not reported";
}

TEST_F(SaveFiles, DirectoryWithoutTrailingSlashStillHoldsTheFiles) {
    // Joined without a slash, the file name would run on from the directory's own name and the
    // file would land beside it.
    set_writable_directory(dir.string());
    ASSERT_FALSE(infoRead());
    ASSERT_TRUE(infoWrite());
    EXPECT_TRUE(std::filesystem::exists(file("lumaro.dat")));
}

TEST_F(SaveFiles, NewWritableDirectoryNeedsItsReadsAgain) {
    ASSERT_FALSE(moneyInfoRead());
    ASSERT_TRUE(moneyInfoWrite());
    std::filesystem::path other = dir / "other";
    std::filesystem::create_directory(other);
    set_writable_directory(other.string() + "/");
    // The earlier read counts only for the directory it was made in: the balance in memory belongs
    // to the old place and must not be saved over an unread file in the new one.
    EXPECT_FALSE(moneyInfoWrite());
    EXPECT_TRUE(std::filesystem::is_empty(other));
}

// A snapshot of every saved variable, to show that a failed read changed none of them.
std::vector<std::uint8_t> savedVariables() {
    Bytes all;
    auto append = [&all](const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        all.insert(all.end(), b, b + n);
    };
    append(ex_cInfo, sizeof ex_cInfo);
    append(ex_cTimeInfo, sizeof ex_cTimeInfo);
    append(&ex_lMyMoney, sizeof ex_lMyMoney);
    append(ex_szUuid, sizeof ex_szUuid);
    return all;
}

// The values differ from the built-in ones, so a read that resets a variable shows up as clearly
// as one that takes over bad bytes.
void fillVariablesWithMarkers() {
    const std::int8_t info[8] = {9, 0, 2, 3, 2, 1, 1, 7};
    std::memcpy(ex_cInfo, info, sizeof info);
    std::memcpy(ex_cTimeInfo, "0704", 4);
    set_time_info_stamp(1234567);
    ex_lMyMoney = 987654321;
    std::strcpy(ex_szUuid, "0123ABCD-0000-1000-8000-000000000001");
}

TEST_F(SaveFiles, ShortOrEmptyFileFailsTheReadAndLeavesTheVariables) {
    for (const SaveFileCase& c : allFiles()) {
        // The lengths are nothing, one byte and one byte short of a record; the markers are set
        // again each round so that one failure doesn't spill into the next.
        for (int length : {0, 1, c.size - 1}) {
            SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(length) + " bytes");
            fillVariablesWithMarkers();
            Bytes before = savedVariables();
            putFile(c.name, Bytes(static_cast<std::size_t>(length), 0x01));
            EXPECT_FALSE(c.read());
            EXPECT_EQ(savedVariables(), before);
        }
    }
}

// Launch writes the built-in values over a file it cannot read; what the damaged file held must survive that.
TEST_F(SaveFiles, DamagedFileIsKeptAsideWhenItIsRewritten) {
    struct Case {
        const char* what;
        const char* name;
        Bytes damaged;
        std::function<bool()> read;
        std::function<bool()> write;
    };
    const Case cases[] = {
        {"short balance", "lumaroMoney.dat", Bytes{0x40, 0x42, 0x0F}, moneyInfoRead, moneyInfoWrite},
        {"empty settings", "lumaro.dat", Bytes{}, infoRead, infoWrite},
        {"negative balance", "lumaroMoney.dat", littleEndian(-1), moneyInfoRead, moneyInfoWrite},
        {"short time record", "lumaroTime.dat", Bytes{'1', '2', '2'}, timeInfoRead, timeInfoWrite},
        {"id without terminator", "lumaroUuid.dat", Bytes(38, 'A'), uuidInforead, uuidInfoWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two of the cases use lumaroMoney.dat, so the copy from the earlier one must go for the
        // later one to get the plain .damaged name.
        std::filesystem::remove(file(std::string(c.name) + ".damaged"));
        putFile(c.name, c.damaged);
        EXPECT_FALSE(c.read());
        EXPECT_TRUE(c.write());
        EXPECT_EQ(bytesOf(std::string(c.name) + ".damaged"), c.damaged);
        EXPECT_NE(bytesOf(c.name), c.damaged);
        EXPECT_TRUE(c.read()) << "the fresh file reads back";
    }
}

TEST_F(SaveFiles, GoodOrMissingFileIsNotSetAside) {
    ASSERT_FALSE(moneyInfoRead());
    ASSERT_TRUE(moneyInfoWrite());
    ASSERT_TRUE(moneyInfoRead());
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename(), "lumaroMoney.dat");
    }
}

TEST_F(SaveFiles, MissingFileFailsTheReadAndLeavesTheVariables) {
    for (const SaveFileCase& c : allFiles()) {
        SCOPED_TRACE(c.name);
        fillVariablesWithMarkers();
        Bytes before = savedVariables();
        EXPECT_FALSE(c.read());
        EXPECT_EQ(savedVariables(), before);
    }
}

// One impossible byte does not cost the player the sound switch, the review counter or the visit count: only
// the bad field is repaired, and what the file held is kept beside it.
TEST_F(SaveFiles, AnImpossibleGradeOrChipRowIsRepairedAloneAndTheOldRecordKept) {
    struct Case {
        std::int8_t grade, chipRow;
        std::int64_t storedBalance; // -1: no balance file
        std::int8_t expectedGrade, expectedRow;
    };
    // A bad grade is worked out again from the stored balance: 2000000 gives 2, 400000000 gives 5,
    // and no balance file gives 0. A bad chip row becomes 1. In the last case grade 5 stays with a
    // balance of only 100, since a grade in range isn't checked against the chips.
    const Case cases[] = {{10, 1, 2000000, 2, 1},
                          {-1, 2, -1, 0, 2},
                          {2, 3, 2000000, 2, 1},
                          {6, -1, 400000000, 5, 1},
                          {5, 2, 100, 5, 2} /*good*/};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grade " << int(c.grade) << " row " << int(c.chipRow));
        reset_player_state();
        std::filesystem::remove(file("lumaro.dat.damaged"));
        std::filesystem::remove(file("lumaroMoney.dat"));
        if (c.storedBalance >= 0)
            putFile("lumaroMoney.dat", littleEndian(c.storedBalance));
        const Bytes record{7, 0, 3, static_cast<std::uint8_t>(c.grade), static_cast<std::uint8_t>(c.chipRow), 2, 1, 9};
        putFile("lumaro.dat", record);
        // moneyInfoRead() isn't called before this, so infoRead() itself must look into the
        // balance file.
        EXPECT_TRUE(infoRead());
        const Bytes repaired{
            7, 0, 3, static_cast<std::uint8_t>(c.expectedGrade), static_cast<std::uint8_t>(c.expectedRow), 2, 1, 9};
        EXPECT_EQ(Bytes(ex_cInfo, ex_cInfo + 8), repaired);
        // The repaired record is on disk before any infoWrite().
        EXPECT_EQ(bytesOf("lumaro.dat"), repaired);
        const bool damaged = c.grade != c.expectedGrade || c.chipRow != c.expectedRow;
        EXPECT_EQ(std::filesystem::exists(file("lumaro.dat.damaged")), damaged);
        if (damaged) {
            EXPECT_EQ(bytesOf("lumaro.dat.damaged"), record);
        }
    }
}

TEST_F(SaveFiles, ANegativeBalanceIsADamagedRecord) {
    for (std::int64_t balance : {std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(), std::int64_t{-8327361}}) {
        SCOPED_TRACE(balance);
        std::filesystem::remove(file("lumaroMoney.dat.damaged"));
        putFile("lumaroMoney.dat", littleEndian(balance));
        ex_lMyMoney = 777;
        EXPECT_FALSE(moneyInfoRead());
        EXPECT_EQ(ex_lMyMoney, 777);
        EXPECT_EQ(bytesOf("lumaroMoney.dat.damaged"), littleEndian(balance));
        // The bad file no longer stands under its own name, so the next launch finds no balance
        // there instead of the same bad one.
        EXPECT_FALSE(std::filesystem::exists(file("lumaroMoney.dat")));
    }
}

// A save path that is not a regular file is never opened for reading (a FIFO would hang the launch).
TEST_F(SaveFiles, AFifoOrAFolderAtASavePathIsSetAsideWithoutWaitingOnIt) {
    ASSERT_EQ(::mkfifo(file("lumaroMoney.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(file("lumaro.dat"));
    EXPECT_FALSE(moneyInfoRead());
    EXPECT_FALSE(infoRead());
    // The things set aside keep their kind, a FIFO and a folder, which shows that they were
    // renamed and not read and written anew.
    EXPECT_TRUE(std::filesystem::is_fifo(file("lumaroMoney.dat.damaged")));
    EXPECT_TRUE(std::filesystem::is_directory(file("lumaro.dat.damaged")));
    EXPECT_TRUE(moneyInfoWrite());
    EXPECT_TRUE(infoWrite());
    EXPECT_TRUE(std::filesystem::is_regular_file(file("lumaroMoney.dat")));
    EXPECT_TRUE(moneyInfoRead());
}

// A file that exists but cannot be opened (here a link that never ends) is not replaced by the defaults.
TEST_F(SaveFiles, AnExistingFileThatCannotBeReadIsSetAsideNotOverwritten) {
    // The link names itself, so opening it fails with too many levels of links; following it can't
    // succeed either, hence the check with is_symlink() below.
    std::filesystem::create_symlink("lumaroUuid.dat", file("lumaroUuid.dat"));
    EXPECT_FALSE(uuidInforead());
    EXPECT_TRUE(std::filesystem::is_symlink(file("lumaroUuid.dat.damaged")));
    EXPECT_TRUE(uuidInfoWrite());
    EXPECT_TRUE(uuidInforead());
    if (::geteuid() != 0) { // permissions do not stop the superuser
        putFile("lumaro.dat", Bytes{0, 0, 2, 1, 1, 0, 0, 0});
        // Without read permission the file can't be opened, but renaming it needs rights on the
        // directory only, so it can still be set aside.
        std::filesystem::permissions(file("lumaro.dat"), std::filesystem::perms::none);
        EXPECT_FALSE(infoRead());
        EXPECT_TRUE(std::filesystem::exists(file("lumaro.dat.damaged")));
    }
}

TEST_F(SaveFiles, TemporaryFilesOfInterruptedSavesAreRemovedAndNothingElse) {
    putFile("lumaroMoney.dat", littleEndian(5));
    for (const char* name : {"lumaroMoney.dat.tmp", "lumaroMoney.dat.aB3xY9", "lumaroMoney.dat.keepme1",
                             "lumaroMoney.dat.damaged", "notes.txt", "lumaro.dat.Q1w2E3"})
        putFile(name, Bytes{1});
    // Reading the balance clears away its own .tmp file and the one with a six-character ending.
    // The two endings of seven characters stay, and so does lumaro.dat.Q1w2E3, which belongs to a
    // file not read here.
    ASSERT_TRUE(moneyInfoRead());
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"lumaroMoney.dat", "lumaroMoney.dat.keepme1", "lumaroMoney.dat.damaged",
                                            "notes.txt", "lumaro.dat.Q1w2E3"}));
}

TEST_F(SaveFiles, UuidRecordWithoutTerminatorIsRefused) {
    // 38 letters have the right length but no zero after the 36th, so nothing in the record would
    // end the id as a string.
    putFile("lumaroUuid.dat", Bytes(38, 'A'));
    EXPECT_FALSE(uuidInforead());
    EXPECT_EQ(ex_szUuid[0], 0);
}

TEST_F(SaveFiles, WriteCutShortByAFullDiskKeepsThePreviousFile) {
    ASSERT_FALSE(moneyInfoRead());
    ex_lMyMoney = 5000000000LL;
    ASSERT_TRUE(moneyInfoWrite());
    ex_lMyMoney = 123;
    bool written = true;
    {
        // The eight-byte balance can't be written whole under this limit, which lasts only for the
        // block, so the checks afterwards run without it.
        FileSizeLimit limit(3);
        written = moneyInfoWrite();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf("lumaroMoney.dat"), littleEndian(5000000000LL));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"lumaroMoney.dat"}) << "no temporary file is left behind";
    // The host still hears of the balance: its cloud copy is then the only one.
    EXPECT_EQ(host->callsNamed("doMyMoney").back().args, std::vector<HostValue>{HostValue(123LL)});
}

TEST_F(SaveFiles, WriteIntoAVanishedDirectoryReportsFailure) {
    for (const SaveFileCase& c : allFiles()) {
        // The reads open the way for the writes, so what fails below is the disk and not a missing
        // read.
        c.read();
    }
    std::vector<std::string> reported;
    set_save_failure_report([&reported](const std::string& path, const std::string&) { reported.push_back(path); });
    std::filesystem::remove_all(dir);
    // An ordinary file now stands at the directory's path, so nothing can be created below it, not
    // even by the superuser.
    std::ofstream(dir) << "not a directory";
    for (const SaveFileCase& c : allFiles()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.write());
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), file(c.name).string());
    }
    // The report holds a reference to the local vector, so it must be taken out before the test
    // ends.
    set_save_failure_report(nullptr);
}

} // namespace
