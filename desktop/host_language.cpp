/*
 * Converts language names between the desktop's spelling and the form reported to the game. The
 * LANG path trims its value and hands it to the flag parser, so both sources share one set of
 * rules and yield the same code and locale. The country lookup works on that result and relies on
 * the "_" the parser puts before the region.
 */
#include "desktop/host_language.h"

#include <cctype>
#include <utility>

namespace {

// Characters pass as unsigned char because the cctype tests are undefined for negative values.
// Empty text passes, so callers check the length first.
bool allOf(const std::string& text, int (*test)(int)) {
    for (unsigned char c : text) {
        if (!test(c)) {
            return false;
        }
    }
    return true;
}

std::string lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// Linux names a few languages differently from the phone's host: Indonesian is "id" there and "in" here. The
// other fifteen languages the game knows have the same two letters on both.
std::string host_code(const std::string& linuxCode) {
    return linuxCode == "id" ? "in" : linuxCode;
}

} // namespace

std::optional<HostLanguage> host_language_from_flag(const std::string& flag) {
    // Without a separator, find_first_of gives npos and substr takes the whole text. "zh-tw"
    // splits into "zh" and "tw" and ends as code "zh", locale "zh_TW"; "id-ID" ends as "in" and
    // "in_ID".
    const std::size_t separator = flag.find_first_of("-_");
    const std::string language = flag.substr(0, separator);
    const std::string region = separator == std::string::npos ? "" : flag.substr(separator + 1);
    if (language.size() < 2 || language.size() > 3 || !allOf(language, std::isalpha)) {
        return std::nullopt;
    }
    // Testing the separator rather than the region refuses a dangling "ko-". "zh-Hant-TW" fails
    // too, since its region would be "Hant-TW".
    if (separator != std::string::npos && (region.size() < 2 || region.size() > 3 || !allOf(region, std::isalnum))) {
        return std::nullopt;
    }
    HostLanguage out;
    out.code = host_code(lower(language));
    out.locale = region.empty() ? out.code : out.code + "_" + upper(region);
    return out;
}

HostLanguage host_language_from_environment(const char* lang) {
    const HostLanguage english{"en", "en_US"};
    if (lang == nullptr) {
        return english;
    }
    std::string value = lang;
    // The encoding and modifier are cut before the comparison, so "C.UTF-8" is recognised as "C".
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX") {
        return english;
    }
    return host_language_from_flag(value).value_or(english);
}

std::string host_country(const HostLanguage& language) {
    const std::size_t separator = language.locale.find('_');
    if (separator != std::string::npos && separator + 1 < language.locale.size()) {
        return language.locale.substr(separator + 1);
    }
    // Indonesian is listed under both spellings, so a HostLanguage that did not pass through
    // host_code also finds its country.
    static const std::pair<const char*, const char*> kHomeCountry[] = {
        {"ko", "KR"}, {"en", "US"}, {"ja", "JP"}, {"zh", "CN"}, {"es", "ES"}, {"ru", "RU"}, {"pt", "BR"}, {"fr", "FR"},
        {"de", "DE"}, {"it", "IT"}, {"th", "TH"}, {"in", "ID"}, {"id", "ID"}, {"vi", "VN"}, {"hi", "IN"}, {"tr", "TR"},
    };
    for (const auto& [code, country] : kHomeCountry) {
        if (language.code == code) {
            return country;
        }
    }
    return upper(language.code);
}
