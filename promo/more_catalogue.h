#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The more-games catalogue as the server writes it, read without the engine: two JSON texts, the main
// catalogue (which category an app belongs to and where that category's catalogue is) and a category
// catalogue (the screen's pictures, the rate and the promoted apps). The texts come from a server we do not
// control: a text that is not a JSON object gives nothing, and a member of the wrong type counts as absent.

// Which of each app's keys the catalogue is read with.
enum class MorePlatform : std::int8_t { Android = 0, Ios = 1 };

// "moregame/main.json": own id -> category name, category name -> address. Only text members are kept.
struct MainCatalogue {
    std::map<std::string, std::string> apps;
    std::map<std::string, std::string> categories;
};

// One "PACKAGE" entry; every absent text is "empty".
struct CatalogueApp {
    std::string aosPackage = "empty";
    std::string aosAllow = "empty";
    std::string aosDeny = "empty";
    std::string iosAppId = "empty";
    std::string iosAllow = "empty";
    std::string iosDeny = "empty";
    std::string image = "empty";
};

// The six screen pictures, in slot order: background, installed mark, icon frame, More, Start, close.
inline constexpr int kMorePictureCount = 6;

struct CategoryCatalogue {
    std::string denyAppIds = "empty";
    std::optional<int> rate; // 0..100; absent when not a whole number
    std::string backgroundRow = "empty";
    std::string backgroundColumn = "empty";
    std::string pictures[kMorePictureCount - 1] = {"empty", "empty", "empty", "empty", "empty"}; // slots 1..5
    std::vector<CatalogueApp> packages;
};

// Nothing unless the text is one JSON object (nesting and size are bounded).
std::optional<MainCatalogue> parse_main_catalogue(std::string_view text);
std::optional<CategoryCatalogue> parse_category_catalogue(std::string_view text);

// The address of the category catalogue for ownId, or nothing when the app's category or the category's
// address is "none" (absent, or starting with "none" in any letter case).
std::optional<std::string> category_address(const MainCatalogue& main, const std::string& ownId);

// Splits a text at every separator ("a|b" -> a, b; "" -> one empty part).
std::vector<std::string> split_catalogue_list(const std::string& text, char separator);

// Whether ownId is among the "|"-separated ids (letter case ignored).
bool is_app_denied(const std::string& denyAppIds, const std::string& ownId);

// An app the screen may promote: its id and its icon's address.
struct PromotedApp {
    std::string id;
    std::string image;
};

// The entries for the platform that pass the filters, in catalogue order: a known id and icon, not the own
// id, and the country's first two letters in the allow list (when it is not "empty"), else not in the deny
// list (when that is not "empty"), letter case ignored.
std::vector<PromotedApp> promoted_apps(const CategoryCatalogue& catalogue, MorePlatform platform,
                                       const std::string& ownId, const std::string& country);

// The file name a picture's address is kept under: its last part after "/". Empty when that is not a plain
// file name (a "\\" or NUL in it, "." or "..", empty or longer than 255 bytes).
std::string picture_file_name(const std::string& address);
