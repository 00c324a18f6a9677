#pragma once

#include "state/career_record.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The bytes of "lumaroCareer.dat", little-endian:
//   0  4 bytes  "LMCR"
//   4  2 bytes  format version (1)
//   6  4 bytes  length of the body that follows
//  10  body     the coach byte, then per table in CareerTable order: the stats since the first launch, the stats
//               since the restart (each 9 + kCareerCounts signed 64-bit values), the open game (a flag byte,
//               staked, paid), the chart's count (32-bit) and its kCareerChartGames balances
//  end 4 bytes  FNV-1a of every byte before it
inline constexpr std::uint16_t kCareerFormatVersion = 1;
std::size_t career_file_size();

std::vector<unsigned char> encode_career(const CareerRecord& record);

enum class CareerDecode {
    Ok,
    WrongSize,
    NotACareerFile,
    UnknownVersion,
    WrongLength,
    WrongChecksum,
    Impossible, // a count below zero, a chart longer than it can be, a flag that is neither 0 nor 1
};
CareerDecode decode_career(const unsigned char* bytes, std::size_t size, CareerRecord& out);
const char* career_decode_reason(CareerDecode result);
