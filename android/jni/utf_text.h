#pragma once

#include <string>
#include <string_view>

// Java strings are UTF-16; the game's texts are UTF-8. Bytes that are not UTF-8, and lone surrogates, become
// U+FFFD instead of reaching the other side broken.
std::u16string utf8_to_utf16(std::string_view utf8);
std::string utf16_to_utf8(std::u16string_view utf16);
