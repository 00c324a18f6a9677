#include "state/save_files.h"

#include "host/host_calls.h"
#include "state/money.h"
#include "state/player_state.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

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

// A file that exists but holds no valid record would be overwritten with the built-in values at launch. It is
// renamed aside first, with a line in the log, so whatever it still holds can be recovered.
void setAsideDamaged(const std::string& path, const char* why) {
    const std::string aside = path + ".damaged";
    if (::rename(path.c_str(), aside.c_str()) == 0) {
        std::fprintf(stderr, "[state] %s is damaged (%s); kept as %s\n", path.c_str(), why, aside.c_str());
    } else {
        std::fprintf(stderr, "[state] %s is damaged (%s)\n", path.c_str(), why);
    }
}

// Reads exactly size bytes from the start of the file; false when it cannot be opened or is shorter (a short
// file is set aside as damaged).
bool readRecord(const std::string& path, unsigned char* out, std::size_t size) {
    if (path.empty()) {
        return false;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::read(fd, out + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != size) {
        setAsideDamaged(path, "too short");
        return false;
    }
    return true;
}

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The record goes to a temporary file beside the old one, is flushed to the disk and then renamed over it: a
// crash or a full disk during the write leaves the previous file whole.
bool writeRecord(const std::string& path, const unsigned char* data, std::size_t size) {
    if (path.empty()) {
        return false;
    }
    std::string temp = path + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
    }
    return ok;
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
}

bool infoRead() {
    buildPath(g_strInfoName, "lumaro.dat");
    std::array<unsigned char, kInfoFileSize> record{};
    if (!readRecord(g_strInfoName, record.data(), record.size())) {
        return false;
    }
    // The grade and chip row index the chip table; a record outside it is damaged, not a setting.
    int grade = static_cast<std::int8_t>(record[kInfoGrade]);
    int chipRow = static_cast<std::int8_t>(record[kInfoChipRow]);
    if (grade < 0 || grade > 5 || chipRow < 0 || chipRow > 2) {
        setAsideDamaged(g_strInfoName, "grade or chip row out of range");
        return false;
    }
    std::memcpy(ex_cInfo, record.data(), record.size());
    return true;
}

bool infoWrite() {
    std::array<unsigned char, kInfoFileSize> record{};
    std::memcpy(record.data(), ex_cInfo, record.size());
    return writeRecord(g_strInfoName, record.data(), record.size());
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
    return writeRecord(g_strTimeInfoName, record.data(), record.size());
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
    bool written = writeRecord(g_strMoneyInfoName, record.data(), record.size());
    doMyMoney(balance);
    return written;
}

bool uuidInforead() {
    buildPath(g_strUuidInfoName, "lumaroUuid.dat");
    std::array<unsigned char, kUuidFileSize> record{};
    if (!readRecord(g_strUuidInfoName, record.data(), record.size())) {
        return false;
    }
    // The id is used as a C string; a record without its terminator is damaged.
    if (std::memchr(record.data(), 0, record.size()) == nullptr) {
        setAsideDamaged(g_strUuidInfoName, "user id without terminator");
        return false;
    }
    std::memcpy(ex_szUuid, record.data(), record.size());
    return true;
}

bool uuidInfoWrite() {
    std::memset(ex_szUuid, 0, sizeof ex_szUuid);
    M_Create_UUID(ex_szUuid);
    std::array<unsigned char, kUuidFileSize> record{};
    std::memcpy(record.data(), ex_szUuid, record.size());
    return writeRecord(g_strUuidInfoName, record.data(), record.size());
}
