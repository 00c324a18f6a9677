/*
 * Packs and unpacks the save images one byte at a time with shifts, so the layout is the same on
 * any host byte order. The two helpers are inverses over eight bytes, so negative values survive a
 * round trip too.
 */
#include "save_bytes.h"

#include <cstdio>

namespace {

std::uint64_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t from) {
    std::uint64_t value = 0;
    // A file that ends early leaves the high bytes zero, so an empty one reads as 0.
    for (std::size_t i = 0; i < 8 && from + i < bytes.size(); ++i) {
        value |= static_cast<std::uint64_t>(bytes[from + i]) << (8 * i);
    }
    return value;
}

void appendLittleEndian(std::vector<std::uint8_t>& bytes, long long value) {
    const auto raw = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
    }
}

} // namespace

std::vector<std::uint8_t> money_file(long long balance) {
    std::vector<std::uint8_t> bytes;
    appendLittleEndian(bytes, balance);
    return bytes;
}

long long money_in(const std::vector<std::uint8_t>& file) {
    return static_cast<long long>(littleEndian(file, 0));
}

std::vector<std::uint8_t> time_file(const std::string& monthDay, long long bonusStamp) {
    std::vector<std::uint8_t> bytes(monthDay.begin(), monthDay.end());
    // Keeps the stamp at offset 4: longer text is cut, shorter text padded with zeros.
    bytes.resize(4, 0);
    appendLittleEndian(bytes, bonusStamp);
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

long long bonus_stamp_in(const std::vector<std::uint8_t>& file) {
    return static_cast<long long>(littleEndian(file, 4));
}

std::time_t local_clock_seconds(const std::string& clock) {
    std::tm local{};
    std::sscanf(clock.c_str(), "%d-%d-%dT%d:%d:%d", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                &local.tm_min, &local.tm_sec);
    // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    return std::mktime(&local);
}
