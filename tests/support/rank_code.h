#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The code of a card rank in a shoe of ranks only ("A", "2".."9", "T", "J", "Q", "K" are 0..12).
inline std::int8_t rank_code(const std::string& rank) {
    static const std::string kRanks = "A23456789TJQK";
    const auto at = kRanks.find(rank.at(0));
    if (rank.size() != 1 || at == std::string::npos)
        throw std::invalid_argument("no such rank: " + rank);
    return static_cast<std::int8_t>(at);
}
