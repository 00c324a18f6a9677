/*
 * Turns the two catalogue texts into plain structures and answers questions about them, with no
 * state kept between calls. Both parsers go through parseObject, which bounds the input and yields
 * a JSON object or nothing; the member helpers then replace absent or mistyped values with a
 * default, mostly the text "empty". The later functions rely on that marker: a caller takes an
 * address from the main catalogue, parses the category catalogue found there, and filters its
 * entries by platform, own id and country. Lists inside the texts are separated by "|".
 */
#include "promo/more_catalogue.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace {

// A catalogue is a few kilobytes; these bound what a hostile text can make the parser do.
constexpr std::size_t kMaxTextBytes = 1u << 20;
constexpr int kMaxNesting = 32;
constexpr std::size_t kMaxFileName = 255;

std::optional<Json::Value> parseObject(std::string_view text) {
    // Checked before the parser sees anything; a text of exactly 1,048,576 bytes still passes.
    if (text.size() > kMaxTextBytes) {
        return std::nullopt;
    }
    // substr clamps to the text's length, so a text shorter than three bytes simply compares
    // unequal.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3); // a byte-order mark some servers put before UTF-8 texts
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxNesting;
    // Without this the parser would accept a valid object followed by other content, such as "{}
    // x".
    builder["failIfExtra"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    try {
        // An array or a bare value parses without error, so the root's type is checked too; the
        // callers look members up by key. The error text is collected but not passed on.
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject()) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt; // nesting past the limit
    }
    return root;
}

// A member of an object, or nullptr.
const Json::Value* member(const Json::Value& object, std::string_view key) {
    // find requires an object, so the type is tested first. The pointer refers into the given
    // object and is valid only while that object lives unchanged.
    return object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
}

// A text member, or the default when it is absent or not a text.
std::string textMember(const Json::Value& object, std::string_view key, const char* fallback = "empty") {
    // A text member "" stays "", which differs from "empty"; a member whose text is "empty" can't
    // be told from an absent one.
    const Json::Value* value = member(object, key);
    return value != nullptr && value->isString() ? value->asString() : fallback;
}

// An app id: a text, or a whole number written without quotes, which counts as its decimal text (store app
// ids are numbers). Anything else is absent.
std::string idMember(const Json::Value& object, std::string_view key) {
    const Json::Value* value = member(object, key);
    if (value != nullptr && value->isIntegral()) {
        return value->isUInt64() ? std::to_string(value->asUInt64()) : std::to_string(value->asInt64());
    }
    return textMember(object, key);
}

// "RATE" as a percentage: a whole number, above 100 counted as 100 and below 0 as 0; nothing for anything else.
std::optional<int> rateMember(const Json::Value& object) {
    const Json::Value* value = member(object, "RATE");
    if (value == nullptr || !value->isNumeric()) {
        return std::nullopt;
    }
    const double rate = value->asDouble();
    // 80 and 80.0 both pass, 12.5 gives nothing.
    if (!std::isfinite(rate) || std::floor(rate) != rate) {
        return std::nullopt;
    }
    // Clamping comes before the cast because converting a double outside int's range is undefined:
    // 1e12 becomes 100, -5 becomes 0.
    return static_cast<int>(std::clamp(rate, 0.0, 100.0));
}

std::map<std::string, std::string> textMembers(const Json::Value& object, std::string_view key) {
    std::map<std::string, std::string> out;
    // The local variable hides the function of the same name, hence the leading "::".
    const Json::Value* member = ::member(object, key);
    if (member == nullptr || !member->isObject()) {
        return out;
    }
    for (auto it = member->begin(); it != member->end(); ++it) {
        if (it->isString()) {
            out[it.name()] = it->asString();
        }
    }
    return out;
}

char lower(char c) {
    // tolower is undefined for negative values other than EOF, which a plain char of a UTF-8 text
    // can be; the cast through unsigned char prevents that.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    // The lengths must be compared first: std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Compares at most n characters, letter case ignored, as strncasecmp does (a shorter text ends there).
bool prefixEqualsIgnoringCase(const std::string& a, const std::string& b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const char x = i < a.size() ? lower(a[i]) : '\0';
        const char y = i < b.size() ? lower(b[i]) : '\0';
        if (x != y) {
            return false;
        }
        // x equals y here, so both texts ended together and nothing is left to compare.
        if (x == '\0') {
            return true;
        }
    }
    return true;
}

// Only the first four characters count, so "None" and "nonet" are none, while "non" and "" are
// not.
bool isNone(const std::string& text) {
    return prefixEqualsIgnoringCase(text, "none", 4);
}

// Two characters decide: country "us" matches the entry "USA", but not "U", and not " US", since
// entries aren't trimmed. An empty entry matches only an empty country.
bool countryListed(const std::string& list, const std::string& country) {
    for (const std::string& entry : split_catalogue_list(list, '|')) {
        if (prefixEqualsIgnoringCase(country, entry, 2)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<MainCatalogue> parse_main_catalogue(std::string_view text) {
    std::optional<Json::Value> root = parseObject(text);
    if (!root) {
        return std::nullopt;
    }
    return MainCatalogue{textMembers(*root, "APPS"), textMembers(*root, "CATEGORYS")};
}

std::optional<CategoryCatalogue> parse_category_catalogue(std::string_view text) {
    std::optional<Json::Value> root = parseObject(text);
    if (!root) {
        return std::nullopt;
    }
    CategoryCatalogue out;
    out.denyAppIds = idMember(*root, "DENY_APPID");
    out.rate = rateMember(*root);
    out.backgroundRow = textMember(*root, "BG_IMG_URL_ROW");
    out.backgroundColumn = textMember(*root, "BG_IMG_URL_COL");
    // The order is fixed: entry i fills pictures[i], which is screen slot i + 1. Slot 0, the
    // background, has its own row and column addresses above.
    const char* const pictureKeys[] = {"GOTIT_IMG_URL", "ICONBACK_IMG_URL", "MORE_IMG_URL", "START_IMG_URL",
                                       "X_IMG_URL"};
    for (int i = 0; i < kMorePictureCount - 1; ++i) {
        out.pictures[i] = textMember(*root, pictureKeys[i]);
    }
    // A missing or mistyped "PACKAGE" leaves the list empty and the catalogue still counts as
    // parsed.
    if (const Json::Value* packages = member(*root, "PACKAGE"); packages != nullptr && packages->isArray()) {
        for (const Json::Value& entry : *packages) {
            if (!entry.isObject()) {
                continue;
            }
            CatalogueApp app;
            app.aosPackage = idMember(entry, "AOS_PACKAGE");
            app.aosAllow = textMember(entry, "AOS_ALLOW_CONTRY_CODE");
            app.aosDeny = textMember(entry, "AOS_DENY_CONTRY_CODE");
            app.iosAppId = idMember(entry, "iOS_APPID");
            app.iosAllow = textMember(entry, "IOS_ALLOW_CONTRY_CODE");
            app.iosDeny = textMember(entry, "IOS_DENY_CONTRY_CODE");
            app.image = textMember(entry, "IMG_URL");
            out.packages.push_back(std::move(app));
        }
    }
    return out;
}

// Two lookups in a row: with apps {"a1": "card"} and categories {"card": "x/card.json"}, own id
// "a1" gives "x/card.json". Both keys are matched exactly, letter case included.
std::optional<std::string> category_address(const MainCatalogue& main, const std::string& ownId) {
    auto app = main.apps.find(ownId);
    const std::string category = app != main.apps.end() ? app->second : "none";
    if (isNone(category)) {
        return std::nullopt;
    }
    auto address = main.categories.find(category);
    const std::string url = address != main.categories.end() ? address->second : "none";
    if (isNone(url)) {
        return std::nullopt;
    }
    return url;
}

std::vector<std::string> split_catalogue_list(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For "a|" the second round starts at 2, the text's length, where substr still is valid
        // and gives the empty last part. So there is always at least one part.
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

bool is_app_denied(const std::string& denyAppIds, const std::string& ownId) {
    const std::vector<std::string> ids = split_catalogue_list(denyAppIds, '|');
    // Whole ids are compared, so "12" is not denied by "123".
    return std::any_of(ids.begin(), ids.end(),
                       [&ownId](const std::string& id) { return equalsIgnoringCase(id, ownId); });
}

std::vector<PromotedApp> promoted_apps(const CategoryCatalogue& catalogue, MorePlatform platform,
                                       const std::string& ownId, const std::string& country) {
    std::vector<PromotedApp> out;
    for (const CatalogueApp& app : catalogue.packages) {
        const bool ios = platform == MorePlatform::Ios;
        const std::string& id = ios ? app.iosAppId : app.aosPackage;
        const std::string& allow = ios ? app.iosAllow : app.aosAllow;
        const std::string& deny = ios ? app.iosDeny : app.aosDeny;
        if (id == "empty" || app.image == "empty" || equalsIgnoringCase(id, ownId)) {
            continue;
        }
        // An allow list settles the matter alone: with allow "US|KR", country "kr" passes even if
        // the deny list names it.
        if (allow != "empty") {
            if (!countryListed(allow, country)) {
                continue;
            }
        } else if (deny != "empty" && countryListed(deny, country)) {
            continue;
        }
        out.push_back({id, app.image});
    }
    return out;
}

std::string picture_file_name(const std::string& address) {
    const std::size_t slash = address.rfind('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    // The length is explicit in std::string, so a NUL inside the name is found here; a C file call
    // would end the name at it. "img/icon.png" gives "icon.png", "img/" gives "".
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxFileName ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) {
        return "";
    }
    return name;
}
