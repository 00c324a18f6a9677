#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// The save files' raw little-endian images, built and read the way the game writes them.

// "lumaroMoney.dat": the signed 64-bit balance.
std::vector<std::uint8_t> money_file(long long balance);
// The balance in a money file; nothing sensible unless it holds 8 bytes.
long long money_in(const std::vector<std::uint8_t>& file);

// "lumaroTime.dat": four ASCII digits of month and day, the title-bonus stamp, two reserved zeros.
std::vector<std::uint8_t> time_file(const std::string& monthDay, long long bonusStamp = 0);
// The title-bonus stamp (bytes 4-11) of a time file of 14 bytes.
long long bonus_stamp_in(const std::vector<std::uint8_t>& file);

// The local time of a --clock text ("2026-12-23T09:00:00") in seconds since 1970, as the game's clock
// starts from it.
std::time_t local_clock_seconds(const std::string& clock);
