#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Base64 text (whitespace ignored, padding optional) to bytes; nullopt on any other character.
std::optional<std::vector<std::uint8_t>> decodeBase64(const std::string& text);

// Inflates gzip or zlib data (told apart by its header); nullopt when it is neither, is cut short, or
// would grow beyond maxOutput bytes.
std::optional<std::vector<std::uint8_t>> inflateData(const std::vector<std::uint8_t>& data,
                                                     std::size_t maxOutput = 16u << 20);

} // namespace eng
