#pragma once

#include <cstdint>
#include <string_view>

// The 16 display languages selected by the host, and the game's own localised message texts.
//   0 ko  1 English (default)  2 ja  3 zh-TW  4 es  5 ru  6 pt  7 fr  8 de  9 zh (other regions)
//   10 it  11 th  12 in  13 vi  14 hi  15 tr

inline constexpr int kLanguageCount = 16;
inline constexpr int kLangTexts = 8;
inline constexpr std::int8_t kLanguageEnglish = 1;

// Text k of language i is entry i x 8 + k:
//   0 review request  1 leave-table confirmation  2 exit confirmation  3 bet limit reached
//   4 not enough chips  5 special offer  6 free chips received  7 share question
extern const char* const ex_cLangDesc[kLanguageCount * kLangTexts];

// The language index for a code of up to 3 bytes and a locale text of up to 15 bytes ("zh" + "zh_TW").
std::int8_t language_for(std::string_view languageCode, std::string_view localeText);
// ex_cLanguage from a zero-filled 4-byte code and 16-byte locale buffer, then the message queue emptied.
void setLanguage(const char languageCode[4], const char localeText[16]);
// Text k of the current language (English when ex_cLanguage is out of range).
const char* lang_desc(int k);
