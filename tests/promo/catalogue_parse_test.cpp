/*
 * Tests how the downloaded promotion catalogues are read, from raw text to the apps that may be
 * shown. The main catalogue leads from an app's own id to a category and on to that category's
 * address. The category catalogue gives the rate, the pictures and the packages, which are then
 * filtered by platform, country and the app's own id. Text that is not one JSON object yields
 * nothing at all, while a bad member inside a good object costs only that member. Texts that are
 * absent are held as the word "empty", which the filters must treat as no value.
 */
#include "promo/more_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The number of parts is one more than the number of separators, and empty parts are kept: "a||b"
// gives three, and an empty text gives one empty part, not none.
TEST(CatalogueList, SplitsAtEverySeparator) {
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"US|KR", {"US", "KR"}}, {"KR", {"KR"}}, {"", {""}}, {"|KR|", {"", "KR", ""}}, {"a||b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split_catalogue_list(c.text, '|'), c.parts) << c.text;
    }
}

TEST(CataloguePictureName, OnlyAPlainLastPartIsAFileName) {
    struct Case {
        std::string address;
        std::string name;
    };
    // Only ".", ".." and an empty last part are refused for their dots or lack of letters;
    // "...webp" is an ordinary name. A backslash or a zero byte also refuses the name, and 255
    // characters pass where 256 do not. The row with the zero byte gives its length, 23 for the
    // address up to the last slash plus 8, because the string would otherwise end at that byte.
    const Case cases[] = {
        {"http://cdn.example/moregame/img/bg_row.webp", "bg_row.webp"},
        {"http://cdn.example/a/b/c/x.png", "x.png"},
        {"http://cdn.example/img/...webp", "...webp"},
        {"http://cdn.example/img/..", ""},
        {"http://cdn.example/img/.", ""},
        {"http://cdn.example/img/", ""},
        {"http://cdn.example/img/..\\..\\lumaroMoney.dat.webp", ""},
        {std::string("http://cdn.example/img/a\0b.webp", 31), ""},
        {"http://cdn.example/img/" + std::string(256, 'a'), ""},
        {"http://cdn.example/img/" + std::string(255, 'a'), std::string(255, 'a')},
        {"bare.webp", "bare.webp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picture_file_name(c.address), c.name) << c.address;
    }
}

TEST(MainCatalogue, CategoryAddressFollowsTheNoneRules) {
    struct Case {
        const char* text;
        std::optional<std::string> address;
    };
    // The lookup takes two steps, "own" to "casino" and "casino" to the address. A category or
    // address that starts with the four letters "none", in either case, stops it: "NoNe-ish" gives
    // nothing, while "non" is an ordinary name. App ids are matched with their case, so "OWN" is
    // not "own".
    const Case cases[] = {
        {R"({"APPS": {"own": "casino"}, "CATEGORYS": {"casino": "http://x/c.json"}})", "http://x/c.json"},
        {R"({"APPS": {"own": "none"}, "CATEGORYS": {"none": "http://x/c.json"}})", std::nullopt},
        {R"({"APPS": {"own": "NoNe-ish"}, "CATEGORYS": {"NoNe-ish": "http://x/c.json"}})", std::nullopt},
        {R"({"APPS": {"own": "non"}, "CATEGORYS": {"non": "http://x/c.json"}})", "http://x/c.json"},
        {R"({"APPS": {"other": "casino"}, "CATEGORYS": {"casino": "http://x/c.json"}})", std::nullopt},
        {R"({"APPS": {"own": "casino"}, "CATEGORYS": {"casino": "NONE"}})", std::nullopt},
        {R"({"APPS": {"own": "casino"}})", std::nullopt},
        {R"({"APPS": {"own": "casino"}, "CATEGORYS": {"casino": 3}})", std::nullopt},
        {R"({"APPS": {"own": ["casino"]}, "CATEGORYS": {"casino": "http://x/c.json"}})", std::nullopt},
        {R"({"APPS": "own", "CATEGORYS": {"casino": "http://x/c.json"}})", std::nullopt},
        {R"({"APPS": {"OWN": "casino"}, "CATEGORYS": {"casino": "http://x/c.json"}})", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<MainCatalogue> main = parse_main_catalogue(c.text);
        // Members of the wrong type must not make the parse itself fail; they only leave the
        // address without a value.
        ASSERT_TRUE(main.has_value()) << c.text;
        EXPECT_EQ(category_address(*main, "own"), c.address) << c.text;
    }
}

TEST(CatalogueText, AnythingButOneJsonObjectGivesNothing) {
    // The last text is a well-formed object and is refused only for its depth, 50 arrays inside
    // one another. The text before it would already fail for not being an object.
    for (const std::string& text :
         std::vector<std::string>{"", "[]", "\"text\"", "17", "null", "{", "{\"APPS\": {}} trailing", "<html></html>",
                                  std::string(100, '[') + std::string(100, ']'),
                                  "{\"a\":" + std::string(50, '[') + std::string(50, ']') + "}"}) {
        EXPECT_FALSE(parse_main_catalogue(text).has_value()) << text;
        EXPECT_FALSE(parse_category_catalogue(text).has_value()) << text;
    }
    EXPECT_TRUE(parse_category_catalogue("{}").has_value());
    EXPECT_TRUE(parse_category_catalogue("\xEF\xBB\xBF{\"RATE\": 5}\n").has_value()) << "after a byte-order mark";
}

TEST(CategoryCatalogue, MembersOfTheWrongTypeCountAsAbsent) {
    // Several wrong types at once: a list, a number, null and an object where a text belongs, and
    // a text where the rate needs a number.
    const auto parsed = parse_category_catalogue(R"({
        "DENY_APPID": ["own"], "RATE": "30", "BG_IMG_URL_ROW": 1, "BG_IMG_URL_COL": "http://x/col",
        "GOTIT_IMG_URL": null, "ICONBACK_IMG_URL": {}, "MORE_IMG_URL": "http://x/more",
        "PACKAGE": [{"AOS_PACKAGE": true, "IMG_URL": "http://x/i", "AOS_DENY_CONTRY_CODE": ["KR"]}, "x", 3,
                    {"AOS_PACKAGE": "p", "IMG_URL": "http://x/p"}]})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->denyAppIds, "empty");
    EXPECT_FALSE(parsed->rate.has_value());
    EXPECT_EQ(parsed->backgroundRow, "empty");
    EXPECT_EQ(parsed->backgroundColumn, "http://x/col");
    // Null, an object and a key that is left out all end as "empty"; of the slots checked here
    // only slot 2, the "more" picture, has an address.
    EXPECT_EQ(parsed->pictures[0], "empty");
    EXPECT_EQ(parsed->pictures[1], "empty");
    EXPECT_EQ(parsed->pictures[2], "http://x/more");
    EXPECT_EQ(parsed->pictures[4], "empty");
    // The text "x" and the number 3 are dropped and the rest close up, so packages[1] is the
    // fourth entry. The first entry stays although its package name is of the wrong type.
    ASSERT_EQ(parsed->packages.size(), 2u) << "entries that are not objects are left out";
    EXPECT_EQ(parsed->packages[0].aosPackage, "empty");
    EXPECT_EQ(parsed->packages[0].aosDeny, "empty");
    EXPECT_EQ(parsed->packages[1].aosPackage, "p");
}

TEST(CategoryCatalogue, RateIsAWholeNumberHeldToZeroToAHundred) {
    struct Case {
        const char* value;
        std::optional<int> rate;
    };
    // The value must be held to 0 to 100 before it is narrowed to int: 9999999999999 does not fit
    // an int, 18446744073709551615 does not fit a signed 64-bit number, and 1e300 fits only a
    // double. A number written as 30.0 is whole and counts, 30.5 does not.
    const Case cases[] = {{"0", 0},
                          {"30", 30},
                          {"100", 100},
                          {"30.0", 30},
                          {"101", 100},
                          {"-1", 0},
                          {"-9999999999999", 0},
                          {"9999999999999", 100},
                          {"18446744073709551615", 100},
                          {"1e300", 100},
                          {"30.5", std::nullopt},
                          {"true", std::nullopt},
                          {"\"30\"", std::nullopt}};
    for (const Case& c : cases) {
        // The value goes in as it stands, without added quotes, so each row decides its own JSON
        // type.
        const auto parsed = parse_category_catalogue(std::string("{\"RATE\": ") + c.value + "}");
        ASSERT_TRUE(parsed.has_value()) << c.value;
        EXPECT_EQ(parsed->rate, c.rate) << c.value;
    }
}

TEST(CategoryCatalogue, AppIdWrittenAsANumberCountsAsItsText) {
    // Whole numbers become their decimal digits: 1e3 turns into "1000", and 18446744073709551615
    // must keep every digit although it is beyond a signed 64-bit number.
    const auto parsed = parse_category_catalogue(R"({"DENY_APPID": 1234567890,
        "PACKAGE": [{"iOS_APPID": 987654321, "AOS_PACKAGE": 18446744073709551615, "IMG_URL": "http://x/a"},
                    {"iOS_APPID": -12, "AOS_PACKAGE": 4.5, "IMG_URL": "http://x/b"},
                    {"iOS_APPID": 1e3, "AOS_PACKAGE": null, "IMG_URL": "http://x/c"}]})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->denyAppIds, "1234567890");
    ASSERT_EQ(parsed->packages.size(), 3u);
    EXPECT_EQ(parsed->packages[0].iosAppId, "987654321");
    EXPECT_EQ(parsed->packages[0].aosPackage, "18446744073709551615");
    EXPECT_EQ(parsed->packages[1].iosAppId, "-12");
    EXPECT_EQ(parsed->packages[1].aosPackage, "empty") << "a fraction is no id";
    EXPECT_EQ(parsed->packages[2].iosAppId, "1000");
    EXPECT_EQ(parsed->packages[2].aosPackage, "empty");

    const std::vector<PromotedApp> apps = promoted_apps(*parsed, MorePlatform::Ios, "987654321", "KR");
    // Three entries have an iOS id. The first equals the app's own id and is left out, so the list
    // starts with "-12".
    ASSERT_EQ(apps.size(), 2u) << "the number is compared as the app's own id";
    EXPECT_EQ(apps[0].id, "-12");
    EXPECT_TRUE(is_app_denied(parsed->denyAppIds, "1234567890"));
}

TEST(CategoryCatalogue, OwnIdInTheDenyListIgnoresLetterCase) {
    EXPECT_TRUE(is_app_denied("com.a|COM.VELSTRA.LUMARO", "com.velstra.lumaro"));
    EXPECT_TRUE(is_app_denied("b", "B"));
    // Whole entries are compared, so neither a longer id that starts with the app's own nor a
    // shorter one that it starts with counts as a match.
    EXPECT_FALSE(is_app_denied("com.velstra.lumaro2|com.velstra", "com.velstra.lumaro"));
    EXPECT_FALSE(is_app_denied("empty", "com.velstra.lumaro"));
}

// One entry with the given Android keys ("" leaves a key out), promoted or not for a country.
struct FilterCase {
    std::string id;
    std::string allow;
    std::string deny;
    std::string country;
    bool promoted;
};

TEST(CategoryCatalogue, PromotedAppsFollowTheCountryListsAndSkipTheAppItself) {
    // Only the first two letters of a code count: "KRW" and "KR_kr" both read as KR, while "KOR"
    // reads as KO and does not match. Once there is an allow list the deny list is not asked, so
    // KR in both is promoted, and US allowed with JP denied still leaves KR out. An id of "empty"
    // is no id, and the app's own id is recognised in other letter case too.
    const FilterCase cases[] = {
        {"com.game", "", "", "KR", true},      {"com.game", "US|KR", "", "kr", true},
        {"com.game", "us|kr", "", "KR", true}, {"com.game", "US|JP", "", "KR", false},
        {"com.game", "", "KR", "kr", false},   {"com.game", "", "US|JP", "KR", true},
        {"com.game", "KR", "KR", "KR", true},                                       // an allow list decides alone
        {"com.game", "US", "JP", "KR", false}, {"com.game", "KRW", "", "KR", true}, // two letters are compared
        {"com.game", "KOR", "", "KR", false},  {"com.game", "KR", "", "KR_kr", true},
        {"empty", "", "", "KR", false},        {"com.velstra.LUMARO", "", "", "KR", false},
    };
    for (const FilterCase& c : cases) {
        CatalogueApp app;
        app.aosPackage = c.id;
        app.image = "http://x/icon";
        // An empty column leaves the field at its default, as a missing key would. Storing ""
        // would make it a list with one empty entry, which is a different case.
        if (!c.allow.empty()) {
            app.aosAllow = c.allow;
        }
        if (!c.deny.empty()) {
            app.aosDeny = c.deny;
        }
        CategoryCatalogue catalogue;
        catalogue.packages = {app};
        const auto apps = promoted_apps(catalogue, MorePlatform::Android, "com.velstra.lumaro", c.country);
        // The catalogue holds a single package, so the result has one app or none.
        EXPECT_EQ(apps.size() == 1, c.promoted)
            << c.id << " allow '" << c.allow << "' deny '" << c.deny << "' country " << c.country;
    }
}

TEST(CategoryCatalogue, EachPlatformReadsItsOwnKeys) {
    // On Android com.a stays, since its KR ban is under the iOS key; com.b is banned, the third
    // entry has no Android id, and com.d has no picture. On iOS 111 is banned, 222 and 333 stay,
    // and com.d has no id.
    const auto parsed = parse_category_catalogue(R"({"PACKAGE": [
        {"AOS_PACKAGE": "com.a", "iOS_APPID": "111", "IMG_URL": "http://x/a", "IOS_DENY_CONTRY_CODE": "KR"},
        {"AOS_PACKAGE": "com.b", "iOS_APPID": "222", "IMG_URL": "http://x/b", "AOS_DENY_CONTRY_CODE": "KR"},
        {"iOS_APPID": "333", "IMG_URL": "http://x/c"},
        {"AOS_PACKAGE": "com.d", "IMG_URL": "empty"}]})");
    ASSERT_TRUE(parsed.has_value());
    auto ids = [&](MorePlatform platform) {
        std::vector<std::string> out;
        for (const PromotedApp& app : promoted_apps(*parsed, platform, "own", "KR")) {
            out.push_back(app.id);
        }
        return out;
    };
    EXPECT_EQ(ids(MorePlatform::Android), (std::vector<std::string>{"com.a"}));
    EXPECT_EQ(ids(MorePlatform::Ios), (std::vector<std::string>{"222", "333"}));
}

TEST(CategoryCatalogue, TheSampleCatalogueParsesWhole) {
    // If the file cannot be opened the text stays empty, which does not parse, so the test stops
    // at the check below.
    std::ifstream in(std::string(LUMARO_SAMPLE_CATALOGUE) + "/moregame/casino.json");
    std::ostringstream text;
    text << in.rdbuf();
    const auto parsed = parse_category_catalogue(text.str());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->rate, 100);
    // A lower bound and not an exact count, so apps can be added to the sample without changing
    // the test. Two countries are asked for, so a country list that shuts out too many apps in
    // either is noticed.
    EXPECT_GE(promoted_apps(*parsed, MorePlatform::Android, "com.velstra.lumaro", "KR").size(), 12u);
    EXPECT_GE(promoted_apps(*parsed, MorePlatform::Android, "com.velstra.lumaro", "US").size(), 12u);
}

} // namespace
