#include "state/save_files.h"

#include "host/host_calls.h"
#include "state/career.h"
#include "state/money.h"
#include "state/player_state.h"

#include "state/grades.h"
#include "state/save_file_io.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

std::string g_strInfoName;
std::string g_strTimeInfoName;
std::string g_strMoneyInfoName;
std::string g_strUuidInfoName;

namespace {

std::string g_writableDirectory;

void buildPath(std::string& path, std::string_view fileName) {
    if (path.empty()) {
        path = g_writableDirectory + std::string(fileName);
    }
}

bool readRecord(const std::string& path, unsigned char* out, std::size_t size) {
    return read_record(path, out, size) == RecordRead::Read;
}

// Whether the last write of each file failed (a full disk), so that it can be tried again.
struct FailedWrites {
    bool info = false;
    bool time = false;
    bool money = false;
    bool uuid = false;
};
FailedWrites g_failedWrites;

// Writes a record and notes whether it failed. A write before its read writes nothing and is no failure.
bool writeRecord(const std::string& path, const unsigned char* data, std::size_t size, bool& failed) {
    if (path.empty())
        return false;
    const bool written = write_record(path, data, size);
    failed = !written;
    return written;
}

void setAsideDamaged(const std::string& path, const char* why) {
    set_aside_damaged(path, why);
}

void putLittleEndian(unsigned char* out, std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        out[i] = static_cast<unsigned char>(bits & 0xFF);
        bits >>= 8;
    }
}

std::int64_t getLittleEndian(const unsigned char* in) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | in[i];
    }
    return static_cast<std::int64_t>(bits);
}

} // namespace

void set_writable_directory(const std::string& dir) {
    g_writableDirectory = dir;
    if (!g_writableDirectory.empty() && g_writableDirectory.back() != '/') {
        g_writableDirectory += '/'; // the file name follows the directory directly
    }
    g_strInfoName.clear();
    g_strTimeInfoName.clear();
    g_strMoneyInfoName.clear();
    g_strUuidInfoName.clear();
    g_strCareerName.clear();
    g_failedWrites = {};
    forget_kept_files();
}

std::string writable_directory() {
    return g_writableDirectory;
}

namespace {

// The balance in "lumaroMoney.dat" when it holds one (it is read after the settings at launch), else the
// balance in memory.
std::int64_t stored_balance() {
    std::array<unsigned char, kMoneyFileSize> record{};
    if (peek_record(g_writableDirectory + "lumaroMoney.dat", record.data(), record.size())) {
        const std::int64_t balance = getLittleEndian(record.data());
        if (balance >= 0)
            return balance;
    }
    return ex_lMyMoney;
}

} // namespace

bool infoRead() {
    buildPath(g_strInfoName, "lumaro.dat");
    std::array<unsigned char, kInfoFileSize> record{};
    if (!readRecord(g_strInfoName, record.data(), record.size())) {
        return false;
    }
    // The grade and chip row index the chip table. A byte outside it is repaired alone, so the sound switch and
    // the counters survive: the grade is worked out again from the balance, the chip row becomes 1. What the
    // file held is kept beside it.
    const int grade = static_cast<std::int8_t>(record[kInfoGrade]);
    const int chipRow = static_cast<std::int8_t>(record[kInfoChipRow]);
    const bool badGrade = grade < 0 || grade > kTopGrade;
    const bool badRow = chipRow < 0 || chipRow > 2;
    if (badGrade || badRow) {
        keep_damaged_copy(g_strInfoName, record.data(), record.size(), "grade or chip row out of range");
        if (badGrade)
            record[kInfoGrade] = static_cast<unsigned char>(grade_for_balance(stored_balance()));
        if (badRow)
            record[kInfoChipRow] = 1;
    }
    std::memcpy(ex_cInfo, record.data(), record.size());
    if (badGrade || badRow)
        infoWrite();
    return true;
}

bool infoWrite() {
    std::array<unsigned char, kInfoFileSize> record{};
    std::memcpy(record.data(), ex_cInfo, record.size());
    return writeRecord(g_strInfoName, record.data(), record.size(), g_failedWrites.info);
}

bool timeInfoRead() {
    buildPath(g_strTimeInfoName, "lumaroTime.dat");
    std::array<unsigned char, kTimeFileSize> record{};
    if (!readRecord(g_strTimeInfoName, record.data(), record.size())) {
        return false;
    }
    std::memcpy(ex_cTimeInfo, record.data(), sizeof ex_cTimeInfo);
    return true;
}

bool timeInfoWrite() {
    std::array<unsigned char, kTimeFileSize> record{}; // bytes 12-13 reserved, zero
    std::memcpy(record.data(), ex_cTimeInfo, sizeof ex_cTimeInfo);
    return writeRecord(g_strTimeInfoName, record.data(), record.size(), g_failedWrites.time);
}

bool moneyInfoRead() {
    buildPath(g_strMoneyInfoName, "lumaroMoney.dat");
    std::array<unsigned char, kMoneyFileSize> record{};
    if (!readRecord(g_strMoneyInfoName, record.data(), record.size())) {
        return false;
    }
    const std::int64_t balance = getLittleEndian(record.data());
    if (balance < 0) {
        // No balance is below zero: the record is damaged, and the built-in balance written at launch must not
        // destroy it.
        setAsideDamaged(g_strMoneyInfoName, "negative balance");
        return false;
    }
    ex_lMyMoney = balance;
    return true;
}

bool moneyInfoWrite() {
    std::array<unsigned char, kMoneyFileSize> record{};
    const std::int64_t balance = saved_balance();
    putLittleEndian(record.data(), balance);
    if (g_strMoneyInfoName.empty()) {
        return false;
    }
    // The host hears of the balance even when the disk refused it: its cloud copy is then the only one.
    bool written = writeRecord(g_strMoneyInfoName, record.data(), record.size(), g_failedWrites.money);
    doMyMoney(balance);
    return written;
}

bool uuidInforead() {
    buildPath(g_strUuidInfoName, "lumaroUuid.dat");
    std::array<unsigned char, kUuidFileSize> record{};
    if (!readRecord(g_strUuidInfoName, record.data(), record.size())) {
        return false;
    }
    // The id is shown and sent to the host as text; a record that is not one is damaged.
    if (!is_uuid_record(record.data())) {
        setAsideDamaged(g_strUuidInfoName, "not a user id");
        return false;
    }
    std::memcpy(ex_szUuid, record.data(), record.size());
    return true;
}

namespace {

bool writeUuidRecord() {
    std::array<unsigned char, kUuidFileSize> record{};
    std::memcpy(record.data(), ex_szUuid, record.size());
    return writeRecord(g_strUuidInfoName, record.data(), record.size(), g_failedWrites.uuid);
}

} // namespace

bool uuidInfoWrite() {
    std::memset(ex_szUuid, 0, sizeof ex_szUuid);
    M_Create_UUID(ex_szUuid);
    return writeUuidRecord();
}

bool retry_failed_saves() {
    bool written = true;
    if (g_failedWrites.info)
        written = infoWrite() && written;
    if (g_failedWrites.time)
        written = timeInfoWrite() && written;
    if (g_failedWrites.money)
        written = moneyInfoWrite() && written;
    if (g_failedWrites.uuid)
        written = writeUuidRecord() && written;
    return written;
}
