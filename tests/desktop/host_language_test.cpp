/*
 * Tests how a language tag becomes the code and locale pair that the game is given. The two
 * sources treat bad input differently: a malformed flag yields no value, so the caller can report
 * it, while an unusable environment value yields en and en_US. The later tests feed such pairs
 * onward, to language_for for the index of the game's texts and to host_country for a country.
 */
#include "desktop/host_language.h"
#include "host/languages.h"

#include <gtest/gtest.h>

namespace {

struct FlagCase {
    const char* flag;
    const char* code; // nullptr: malformed
    const char* locale;
};

class HostLanguageFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(HostLanguageFlag, GivesCodeAndLocaleInThePhonesForm) {
    const FlagCase& c = GetParam();
    std::optional<HostLanguage> language = host_language_from_flag(c.flag);
    // Has to return before the comparisons below, because a std::string must not be compared with
    // a null pointer.
    if (c.code == nullptr) {
        EXPECT_FALSE(language.has_value()) << c.flag;
        return;
    }
    ASSERT_TRUE(language.has_value()) << c.flag;
    EXPECT_EQ(language->code, c.code);
    EXPECT_EQ(language->locale, c.locale);
}

// Case and separator are normalised: PT-br gives pt and pt_BR. The language part has two or three
// letters, so k and kore fail. The region may be two letters or three digits, as in es-419, so
// zh-T fails. Indonesian id turns into in, the older code long used by Java's Locale.
INSTANTIATE_TEST_SUITE_P(Flags, HostLanguageFlag,
                         ::testing::Values(FlagCase{"ko", "ko", "ko"}, FlagCase{"zh-TW", "zh", "zh_TW"},
                                           FlagCase{"zh_cn", "zh", "zh_CN"}, FlagCase{"PT-br", "pt", "pt_BR"},
                                           FlagCase{"fil", "fil", "fil"}, FlagCase{"es-419", "es", "es_419"},
                                           FlagCase{"id", "in", "in"}, FlagCase{"id-ID", "in", "in_ID"},
                                           FlagCase{"k", nullptr, nullptr}, FlagCase{"kore", nullptr, nullptr},
                                           FlagCase{"ko-", nullptr, nullptr}, FlagCase{"k1", nullptr, nullptr},
                                           FlagCase{"zh-T", nullptr, nullptr}, FlagCase{"", nullptr, nullptr}));

struct EnvCase {
    const char* lang;
    const char* code;
    const char* locale;
};

class HostLanguageEnvironment : public ::testing::TestWithParam<EnvCase> {};

TEST_P(HostLanguageEnvironment, ReadsLangOrFallsBackToEnglish) {
    const EnvCase& c = GetParam();
    HostLanguage language = host_language_from_environment(c.lang);
    EXPECT_EQ(language.code, c.code);
    EXPECT_EQ(language.locale, c.locale);
}

// The encoding after the dot and the modifier after the at sign are cut: de_DE@euro gives de_DE. C
// and POSIX name no language and end up as English, like a null pointer.
INSTANTIATE_TEST_SUITE_P(Values, HostLanguageEnvironment,
                         ::testing::Values(EnvCase{"ko_KR.UTF-8", "ko", "ko_KR"}, EnvCase{"de_DE@euro", "de", "de_DE"},
                                           EnvCase{"zh_TW", "zh", "zh_TW"}, EnvCase{"C", "en", "en_US"},
                                           EnvCase{"POSIX", "en", "en_US"}, EnvCase{"C.UTF-8", "en", "en_US"},
                                           EnvCase{"", "en", "en_US"}, EnvCase{nullptr, "en", "en_US"},
                                           EnvCase{"garbage!", "en", "en_US"}, EnvCase{"id_ID.UTF-8", "in", "in_ID"}));

// Every language the game knows, as a Linux locale names it, reaches the game as that language.
TEST(HostLanguageEnvironment, EveryLinuxLocaleOfTheSixteenLanguagesSelectsItsTexts) {
    // The position in this list is the expected index, so its order must follow the game's
    // numbering. The two Chinese entries share the code zh and are told apart by locale, at
    // indexes 3 and 9.
    const char* const locales[kLanguageCount] = {"ko_KR.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8", "zh_TW.UTF-8",
                                                 "es_ES.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8", "fr_FR.UTF-8",
                                                 "de_DE.UTF-8", "zh_CN.UTF-8", "it_IT.UTF-8", "th_TH.UTF-8",
                                                 "id_ID.UTF-8", "vi_VN.UTF-8", "hi_IN.UTF-8", "tr_TR.UTF-8"};
    for (int index = 0; index < kLanguageCount; ++index) {
        const HostLanguage language = host_language_from_environment(locales[index]);
        EXPECT_EQ(language_for(language.code, language.locale), index) << locales[index];
    }
}

TEST(HostCountry, IsTheRegionElseTheLanguagesHomeCountry) {
    // A region wins over the language, so pt_PT gives PT. Without one the language decides: en
    // gives US. nl is not among the sixteen game languages and still gets a country.
    const std::pair<HostLanguage, std::string> cases[] = {
        {{"ko", "ko_KR"}, "KR"}, {{"pt", "pt_PT"}, "PT"}, {{"ko", "ko"}, "KR"},    {{"en", "en"}, "US"},
        {{"in", "in"}, "ID"},    {{"nl", "nl"}, "NL"},    {{"zh", "zh_TW"}, "TW"},
    };
    for (const auto& [language, country] : cases) {
        EXPECT_EQ(host_country(language), country) << language.locale;
    }
}

} // namespace
