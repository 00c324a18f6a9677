#pragma once

#include <optional>
#include <string>

// The language the desktop host reports at start (setCountryLang): a language code and a locale text in
// the phone's form, language, separator and region ("zh_TW"), or the code alone when no region is given.
struct HostLanguage {
    std::string code;   // "ko", "zh"
    std::string locale; // "ko", "zh_TW"
};

// From the --lang flag: a two- or three-letter language code, optionally followed by "-" or "_" and a
// region of two to three letters or digits ("ko", "zh-TW", "pt_BR"). Nothing when malformed.
std::optional<HostLanguage> host_language_from_flag(const std::string& flag);

// From $LANG ("ko_KR.UTF-8", "de_DE@euro"); English for an empty, "C", "POSIX" or unreadable value.
HostLanguage host_language_from_environment(const char* lang);

// The device's country as the phone would report it: the locale's region ("KR" of "ko_KR"), else the country
// where the language is mostly spoken ("ko" -> "KR"), else the language code in capitals.
std::string host_country(const HostLanguage& language);
