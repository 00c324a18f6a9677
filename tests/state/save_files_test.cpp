#include "save_dir_fixture.h"

#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <sys/resource.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes littleEndian(std::int64_t value) {
    Bytes out;
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    return out;
}

class SaveFiles : public SaveDirTest {};

TEST_F(SaveFiles, FirstLaunchCreatesInfoFileWithDefaultBytes) {
    EXPECT_FALSE(infoRead());
    EXPECT_TRUE(infoWrite());
    EXPECT_EQ(bytesOf("lumaro.dat"), (Bytes{0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST_F(SaveFiles, FirstLaunchWritesStartingBalanceAndReportsIt) {
    EXPECT_FALSE(moneyInfoRead());
    EXPECT_TRUE(moneyInfoWrite());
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
    std::memset(ex_szUuid, 'x', sizeof ex_szUuid);
    ASSERT_TRUE(uuidInforead());
    EXPECT_EQ(std::string(ex_szUuid), written);
}

TEST_F(SaveFiles, TimeRecordIsDateDigitsStampAndTwoReservedZeros) {
    EXPECT_FALSE(timeInfoRead());
    std::memcpy(ex_cTimeInfo, "0315", 4);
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
    record[12] = record[13] = 0;
    EXPECT_EQ(bytesOf("lumaroTime.dat"), record);
}

TEST_F(SaveFiles, BalancesBeyondThirtyTwoBitsSurviveAReload) {
    for (std::int64_t balance :
         {std::int64_t{4294967296} + 12345, std::int64_t{1}, std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(balance);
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
        {"grade out of range", "lumaro.dat", Bytes{0, 1, 0, 9, 1, 0, 0, 0}, infoRead, infoWrite},
        {"short time record", "lumaroTime.dat", Bytes{'1', '2', '2'}, timeInfoRead, timeInfoWrite},
        {"id without terminator", "lumaroUuid.dat", Bytes(38, 'A'), uuidInforead, uuidInfoWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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

TEST_F(SaveFiles, InfoRecordWithGradeOrChipRowOutsideTheTablesIsRefused) {
    struct Case {
        std::int8_t grade, chipRow;
        bool accepted;
    };
    const Case cases[] = {{0, 0, true}, {5, 2, true}, {6, 1, false}, {-1, 1, false}, {2, 3, false}, {2, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grade " << int(c.grade) << " row " << int(c.chipRow));
        reset_player_state();
        putFile("lumaro.dat",
                Bytes{0, 1, 0, static_cast<std::uint8_t>(c.grade), static_cast<std::uint8_t>(c.chipRow), 0, 0, 0});
        EXPECT_EQ(infoRead(), c.accepted);
        EXPECT_EQ(ex_cInfo[kInfoGrade], c.accepted ? c.grade : 0);
        EXPECT_EQ(ex_cInfo[kInfoChipRow], c.accepted ? c.chipRow : 1);
    }
}

TEST_F(SaveFiles, UuidRecordWithoutTerminatorIsRefused) {
    putFile("lumaroUuid.dat", Bytes(38, 'A'));
    EXPECT_FALSE(uuidInforead());
    EXPECT_EQ(ex_szUuid[0], 0);
}

TEST_F(SaveFiles, ExtraBytesAfterTheRecordAreIgnored) {
    Bytes money = littleEndian(4242);
    money.push_back(0x99);
    putFile("lumaroMoney.dat", money);
    ASSERT_TRUE(moneyInfoRead());
    EXPECT_EQ(ex_lMyMoney, 4242);
}

// Lets one write hit a file-size limit of a few bytes, as a full disk would, then lifts it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(SaveFiles, WriteCutShortByAFullDiskKeepsThePreviousFile) {
    ASSERT_FALSE(moneyInfoRead());
    ex_lMyMoney = 5000000000LL;
    ASSERT_TRUE(moneyInfoWrite());
    ex_lMyMoney = 123;
    bool written = true;
    {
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
        c.read();
    }
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "not a directory";
    for (const SaveFileCase& c : allFiles()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.write());
    }
}

} // namespace
