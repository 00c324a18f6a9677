// Every screen and popup of the game, shown through the lumaro program by the per-screen scripts, finds
// every picture, sheet, particle file, font and sound it asks for; each script reaches the places it
// screenshots (checked by the dumps it writes beside them).

#include "lumaro_sandbox.h"
#include "screen_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// What a dump written by a script says: the running scene and some of its keys. A key is a path of
// member names and array indices separated by dots ("blackjack.currentSeat"); its value is compared as
// text, so numbers and true/false are written as the dump writes them.
struct Checkpoint {
    // Has to equal the loaded script's name exactly: EveryScreen passes over a row whose name
    // differs, without a failure.
    const char* script;
    // The test appends the extension to open the file, and uses the bare name to label failures.
    const char* dump; // without ".json"
    const char* scene;
    // May be empty, as in the logo row, which then checks the scene alone. Indices in a path count
    // from 0, so "slot.buttons.5" is the sixth button.
    std::vector<std::pair<const char*, const char*>> keys;
};

// One row stands for one dump, and a script has as many rows as it has dumps worth checking:
// "title" has eight. Each row is checked against its own file, so the order of the rows has no
// effect on the result. A dump that a script writes but that has no row here is not looked at by
// these tests.
const std::vector<Checkpoint>& checkpoints() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for both tests that walk the table.
    static const std::vector<Checkpoint> table{
        {"logo", "logo", "LogoLayer", {}},
        {"bonus_daily", "bonus_daily_ready", "BonusLayer", {{"chance", "false"}, {"getShown", "false"}}},
        {"bonus_daily", "bonus_daily_prize", "BonusLayer", {{"getShown", "true"}}},
        {"bonus_chance", "bonus_chance_ready", "BonusLayer", {{"chance", "true"}, {"getShown", "false"}}},
        {"bonus_chance", "bonus_chance_prize", "BonusLayer", {{"chance", "true"}, {"getShown", "true"}}},
        {"bonus_chance", "bonus_chance_countdown", "TitleLayer", {{"bonusWaiting", "true"}, {"popup", "0"}}},
        {"title", "title", "TitleLayer", {{"popup", "0"}, {"panelOpen", "false"}}},
        {"title", "title_panel", "TitleLayer", {{"popup", "0"}, {"panelOpen", "true"}}},
        {"title", "title_options", "TitleLayer", {{"popup", "4"}}},
        {"title", "title_shop", "TitleLayer", {{"popup", "2"}}},
        {"title", "title_class_info", "TitleLayer", {{"popup", "8"}}},
        {"title", "title_exit", "TitleLayer", {{"popup", "5"}}},
        {"title", "title_reward", "TitleLayer", {{"popup", "6"}}},
        {"title", "title_levelup", "TitleLayer", {{"levelUp", "true"}}},
        {"title_korean", "title_korean_panel", "TitleLayer", {{"panelOpen", "true"}, {"ex_cLanguage", "0"}}},
        {"title_korean", "title_korean_exit", "TitleLayer", {{"popup", "5"}}},
        {"title_japanese", "title_japanese_panel", "TitleLayer", {{"panelOpen", "true"}, {"ex_cLanguage", "2"}}},
        {"title_japanese", "title_japanese_exit", "TitleLayer", {{"popup", "5"}}},
        {"title_chinese", "title_chinese_panel", "TitleLayer", {{"panelOpen", "true"}, {"ex_cLanguage", "3"}}},
        {"title_chinese", "title_chinese_exit", "TitleLayer", {{"popup", "5"}}},
        {"title_thai", "title_thai_panel", "TitleLayer", {{"panelOpen", "true"}, {"ex_cLanguage", "11"}}},
        {"title_thai", "title_thai_exit", "TitleLayer", {{"popup", "5"}}},
        {"title_hindi", "title_hindi_panel", "TitleLayer", {{"panelOpen", "true"}, {"ex_cLanguage", "14"}}},
        {"title_hindi", "title_hindi_exit", "TitleLayer", {{"popup", "5"}}},
        {"select", "select_review", "SelectLayer", {{"popup", "7"}}},
        {"select", "select", "SelectLayer", {{"popup", "0"}}},
        {"select", "select_shop", "SelectLayer", {{"popup", "2"}}},
        {"slot", "slot_class_select", "SlotmachineLayer", {{"state", "1"}, {"popup", "1"}}},
        {"slot",
         "slot_betting",
         "SlotmachineLayer",
         {{"state", "11"}, {"slot.lines", "2"}, {"slot.buttons.5", "live"}}},
        {"slot", "slot_chip_set", "SlotmachineLayer", {{"popup", "1"}}},
        {"slot", "slot_shop", "SlotmachineLayer", {{"popup", "2"}}},
        {"slot", "slot_class_info", "SlotmachineLayer", {{"popup", "8"}}},
        {"slot", "slot_leave", "SlotmachineLayer", {{"popup", "3"}}},
        // The clock of slot_game draws three oranges on the top row: line 2 pays 50,000.
        {"slot_game",
         "slot_staked",
         "SlotmachineLayer",
         {{"state", "11"}, {"slot.lines", "3"}, {"slot.totalBet", "30000"}}},
        {"slot_game", "slot_spinning", "SlotmachineLayer", {{"state", "13"}}},
        {"slot_game", "slot_win", "SlotmachineLayer", {{"slot.payoutTotal", "50000"}, {"countingUp", "true"}}},
        {"slot_game", "slot_result", "SlotmachineLayer", {{"state", "14"}}},
        {"slot_game", "slot_next_game", "SlotmachineLayer", {{"state", "11"}, {"slot.totalBet", "30000"}}},
        {"allin", "allin_choice", "AllinLayer", {{"specialOffer", "false"}, {"freeChipShown", "true"}}},
        {"allin", "allin_shop", "AllinLayer", {{"popupKind", "2"}}},
        {"allin", "allin_free_chips", "SelectLayer", {{"messageBar", "true"}}},
        {"allin_offer", "allin_offer", "AllinLayer", {{"specialOffer", "true"}, {"popupKind", "21"}}},
        {"allin_offer", "allin_class_change", "AllinLayer", {{"classChange", "true"}}},
        {"allin_offer", "allin_share", "AllinLayer", {{"popupKind", "9"}}},
        {"blackjack", "blackjack_class_select", "BlackjackLayer", {{"state", "1"}, {"popup", "1"}}},
        {"blackjack", "blackjack_search", "BlackjackLayer", {{"state", "2"}, {"popup", "0"}}},
        {"blackjack", "blackjack_betting", "BlackjackLayer", {{"state", "11"}, {"popup", "0"}}},
        {"blackjack", "blackjack_bet", "BlackjackLayer", {{"state", "11"}, {"blackjack.buttons.2.look", "active"}}},
        {"blackjack", "blackjack_chip_set", "BlackjackLayer", {{"popup", "1"}}},
        {"blackjack", "blackjack_shop", "BlackjackLayer", {{"popup", "2"}}},
        {"blackjack", "blackjack_class_info", "BlackjackLayer", {{"popup", "8"}}},
        {"blackjack", "blackjack_leave", "BlackjackLayer", {{"popup", "3"}}},
        // The cards of blackjack_game and blackjack_levelup follow from their clock: the dealer shows an ace.
        {"blackjack_game", "blackjack_dealing", "BlackjackLayer", {{"state", "12"}}},
        {"blackjack_game", "blackjack_insurance", "BlackjackLayer", {{"state", "13"}, {"popup", "21"}}},
        {"blackjack_game", "blackjack_user_turn", "BlackjackLayer", {{"state", "15"}, {"blackjack.currentSeat", "2"}}},
        {"blackjack_game", "blackjack_settlement", "BlackjackLayer", {{"state", "16"}}},
        {"blackjack_game", "blackjack_rebet", "BlackjackLayer", {{"state", "11"}}},
        {"blackjack_levelup",
         "blackjack_levelup",
         "BlackjackLayer",
         {{"state", "3"}, {"levelUp", "true"}, {"ex_cInfo.3", "1"}}},
        {"blackjack_levelup", "blackjack_levelup_class_select", "BlackjackLayer", {{"state", "1"}, {"popup", "1"}}},
        {"baccarat", "baccarat_class_select", "BaccaratLayer", {{"state", "1"}, {"popup", "1"}}},
        {"baccarat", "baccarat_search", "BaccaratLayer", {{"state", "2"}, {"popup", "0"}}},
        {"baccarat", "baccarat_betting", "BaccaratLayer", {{"state", "11"}, {"baccarat.bettingOpen", "true"}}},
        {"baccarat", "baccarat_bet", "BaccaratLayer", {{"state", "11"}, {"baccarat.bets.2.1", "5000"}}},
        // The first coup of this clock is the banker's: 6 against 2.
        {"baccarat",
         "baccarat_dealt",
         "BaccaratLayer",
         {{"state", "13"}, {"baccarat.bankerTotal", "6"}, {"baccarat.playerTotal", "2"}}},
        {"baccarat", "baccarat_result", "BaccaratLayer", {{"baccarat.winner", "2"}}},
        {"baccarat", "baccarat_win", "BaccaratLayer", {{"countingUp", "true"}}},
        {"baccarat",
         "baccarat_history",
         "BaccaratLayer",
         {{"baccarat.historyOpen", "true"}, {"baccarat.historyCount", "1"}}},
        {"baccarat", "baccarat_chip_set", "BaccaratLayer", {{"state", "11"}, {"popup", "1"}}},
        {"baccarat", "baccarat_shop", "BaccaratLayer", {{"popup", "2"}}},
        {"baccarat", "baccarat_class_info", "BaccaratLayer", {{"popup", "8"}}},
        {"baccarat", "baccarat_leave", "BaccaratLayer", {{"popup", "3"}}},
        {"roulette", "roulette_class_select", "RouletteLayer", {{"state", "1"}, {"popup", "1"}}},
        {"roulette", "roulette_guide", "RouletteLayer", {{"state", "11"}, {"popup", "0"}}},
        // Red covers 18 numbers: all of them lit while the chip hangs over it.
        {"roulette", "roulette_drag", "RouletteLayer", {{"roulette.highlights", "18"}}},
        {"roulette",
         "roulette_board",
         "RouletteLayer",
         {{"roulette.bets.143", "1000"},
          {"roulette.bets.14", "500"},
          {"roulette.bets.39", "500"},
          {"roulette.bets.110", "500"},
          {"roulette.bets.131", "1000"},
          {"roulette.bets.146", "1000"},
          {"roulette.bets.151", "500"}}},
        {"roulette", "roulette_info", "RouletteLayer", {{"roulette.infoPopup", "true"}}},
        {"roulette", "roulette_history", "RouletteLayer", {{"roulette.historyOpen", "true"}}},
        {"roulette", "roulette_leave", "RouletteLayer", {{"popup", "3"}}},
        // The clock of roulette_game draws 22, black: the chip on red is lost.
        {"roulette_game", "roulette_staked", "RouletteLayer", {{"state", "11"}, {"roulette.total", "1000"}}},
        {"roulette_game", "roulette_spinning", "RouletteLayer", {{"state", "12"}, {"roulette.ballPocket", "-1"}}},
        {"roulette_game",
         "roulette_result",
         "RouletteLayer",
         {{"roulette.resultNumber", "22"}, {"roulette.resultShown", "true"}}},
        {"roulette_game", "roulette_next_game", "RouletteLayer", {{"state", "11"}, {"roulette.total", "0"}}},
        {"roulette_game", "roulette_history_number", "RouletteLayer", {{"roulette.historyOpen", "true"}}},
        // The clock of videopoker_game deals Qs Kd 9d 8h Kh: the kings held pay every hand.
        {"videopoker_game", "videopoker_staked", "VideoPokerLayer", {{"state", "11"}, {"videopoker.betLevel", "2"}}},
        {"videopoker_game", "videopoker_dealing", "VideoPokerLayer", {{"videopoker.dealing", "true"}}},
        {"videopoker_game",
         "videopoker_held",
         "VideoPokerLayer",
         {{"state", "12"}, {"videopoker.holds.1", "true"}, {"videopoker.holds.4", "true"}}},
        {"videopoker_game", "videopoker_result", "VideoPokerLayer", {{"state", "14"}}},
        {"videopoker_game", "videopoker_paid", "VideoPokerLayer", {{"videopoker.payoutTotal", "30000"}}},
        {"videopoker_game", "videopoker_cards_down", "VideoPokerLayer", {{"popup", "0"}}},
        {"videopoker", "videopoker_class_select", "VideoPokerLayer", {{"state", "1"}, {"popup", "1"}}},
        {"videopoker", "videopoker_betting", "VideoPokerLayer", {{"state", "11"}, {"popup", "0"}}},
        {"videopoker",
         "videopoker_bet",
         "VideoPokerLayer",
         {{"videopoker.betLevel", "1"}, {"videopoker.extraHands.1", "true"}, {"videopoker.buttons.3.look", "live"}}},
        {"videopoker", "videopoker_chip_set", "VideoPokerLayer", {{"popup", "1"}}},
        {"videopoker", "videopoker_shop", "VideoPokerLayer", {{"popup", "2"}}},
        {"videopoker", "videopoker_class_info", "VideoPokerLayer", {{"state", "12"}, {"popup", "8"}}},
        {"videopoker",
         "videopoker_holds_back",
         "VideoPokerLayer",
         {{"popup", "0"},
          {"videopoker.holds.1", "true"},
          {"videopoker.holds.4", "true"},
          {"videopoker.buttons.4.enabled", "true"}}},
        {"videopoker", "videopoker_leave", "VideoPokerLayer", {{"popup", "3"}}},
    };
    return table;
}

// The value at a dotted path, or null when the path leads nowhere.
Json::Value valueAt(const Json::Value& root, const std::string& path) {
    // The walk moves a copy down the tree, so the caller's dump is never changed. An empty path
    // takes no step and returns the whole root.
    Json::Value node = root;
    std::istringstream parts(path);
    // Each turn takes the text up to the next dot: "blackjack.buttons.2.look" gives "blackjack",
    // "buttons", "2" and "look", and the loop ends when the text is used up.
    for (std::string part; std::getline(parts, part, '.');) {
        // Digits are an index only while the node is an array; in an object, "2" is looked up as a
        // member name. Testing for digits first keeps std::stoul from throwing on a word, and a
        // word applied to an array ends in the null return below.
        if (node.isArray() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos) {
            const auto index = static_cast<Json::ArrayIndex>(std::stoul(part));
            // The bound is tested first because the non-const operator[] of jsoncpp grows an array
            // when asked for an index past its end. An index out of range gives null, and any
            // further part of the path then ends in null as well.
            node = index < node.size() ? node[index] : Json::Value();
        } else if (node.isObject() && node.isMember(part)) {
            // Reached only for a member that exists, since operator[] on a non-const object would
            // otherwise insert a null under that name.
            node = node[part];
        } else {
            // A path that leads nowhere and a member that is really null look the same to the
            // caller; asText shows both in the same form.
            return {};
        }
    }
    return node;
}

// Gives scalars their plain text, such as "30000" or "true", for comparison with the table. Null,
// objects and arrays are put in parentheses instead: asString would turn null into an empty string
// and throw on the other two. A mistyped key therefore fails with a visible "(null" in the message
// and cannot match an expected "0" or "false".
std::string asText(const Json::Value& value) {
    return value.isNull() || value.isObject() || value.isArray() ? "(" + value.toStyledString() + ")"
                                                                 : value.asString();
}

#if LUMARO_HAS_BLACKJACK
// A macro that is not defined counts as 0 in #if, so such a build takes the false branch. Holding
// the answer in a constant lets the test code compile the same way in both builds.
constexpr bool kHasBlackjack = true;
#else
constexpr bool kHasBlackjack = false;
#endif

// rfind with position 0 can match only at the very start, which makes this a prefix test. It
// covers "blackjack", "blackjack_game" and "blackjack_levelup", and any later script whose name
// starts the same way.
bool needsBlackjack(const std::string& script) {
    return script.rfind("blackjack", 0) == 0;
}

// Looks at the letters in bytes 1 to 3 of the signature, as byte 0 is not a letter. The signature
// takes eight bytes, so the size test asks for at least one byte after it; it also has to come
// first, because compare throws when its start lies past the end of an empty string. The picture
// itself is not decoded.
bool isPng(const std::string& bytes) {
    return bytes.size() > 8 && bytes.compare(1, 3, "PNG") == 0;
}

// The parameter is a script name. The fixture holds nothing, so the cases share no state and can
// run alone or in any order.
class EveryScreen : public ::testing::TestWithParam<std::string> {};

// Runs the script once and then examines what it left. After the load, the checks are all EXPECTs,
// so a single run reports a bad exit status, missing assets, bad screenshots and wrong dump values
// together.
TEST_P(EveryScreen, ShowsWithEveryAssetFoundAndReachesItsCheckpoints) {
    // GTEST_SKIP returns from the test body, so a blackjack script is neither loaded nor run in a
    // build without that table.
    if (!kHasBlackjack && needsBlackjack(GetParam())) {
        GTEST_SKIP() << "the blackjack table is not in this build yet";
    }
    const ScreenScript script = load_screen_script(GetParam());
    // An ASSERT, because everything below depends on a script that loaded.
    ASSERT_EQ(script.error, "");
    // A new sandbox for each case starts with an empty save folder, so no script sees the saves of
    // another. Its folder goes when the test ends, so all files have to be read before that.
    LumaroSandbox sandbox;
    const RunOutcome outcome = script.runIn(sandbox);

    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Checked apart from the status, because a run can exit with 0 and still have reported missing
    // assets, as the last test here shows.
    EXPECT_THAT(outcome.missingAssets(), IsEmpty()) << outcome.err;
    for (const std::string& shot : script.screenshots) {
        EXPECT_TRUE(isPng(sandbox.text(shot))) << shot;
    }
    // Walks the whole table and keeps the rows of this script. A script without rows passes here
    // and is held only to the checks above.
    for (const Checkpoint& point : checkpoints()) {
        if (script.name != point.script) {
            continue;
        }
        // Adds the dump's name to each failure in this turn of the loop, including the one
        // sandbox.json raises itself; the paths alone, such as "popup", recur in many rows.
        SCOPED_TRACE(point.dump);
        // A missing or bad dump comes back as null after its own failure. The checks below still
        // run on it: the scene reads as an empty string and every key as null, so they fail too,
        // but nothing throws.
        const Json::Value dump = sandbox.json(std::string(point.dump) + ".json");
        EXPECT_EQ(dump["scene"].asString(), point.scene);
        for (const auto& [path, expected] : point.keys) {
            // Both sides are text, so the dump's number 5000 at "baccarat.bets.2.1" matches the
            // table's "5000".
            EXPECT_EQ(asText(valueAt(dump, path)), expected) << path;
        }
    }
}

// Puts the script's name into the test's name in place of a running number, so one screen can be
// picked with a filter. GoogleTest accepts only letters, digits and underscores here, and each
// name once, which binds the naming of the scripts.
std::string scriptTestName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// The names are fetched when GoogleTest registers its tests, before any of them runs, so a script
// added to that list becomes a case with no change here.
INSTANTIATE_TEST_SUITE_P(Scripts, EveryScreen, ::testing::ValuesIn(screen_script_names()), scriptTestName);

// Every checkpoint names a script that exists, so none is silently never checked.
TEST(ScreenCheckpoints, NameExistingScripts) {
    const std::vector<std::string> names = screen_script_names();
    for (const Checkpoint& point : checkpoints()) {
        // An EXPECT, so one run lists every row with a wrong script name, each with its dump.
        EXPECT_THAT(names, Contains(point.script)) << point.dump;
    }
}

// The check above means something only if a missing asset shows in the run's output: with an empty
// resource folder even the logo's picture is reported.
TEST(MissingAssets, AreReportedByTheRun) {
    LumaroSandbox sandbox;
    // The folder exists but stays empty, so the program is given a real place that holds no
    // assets. It lies inside the sandbox and is removed with it.
    std::filesystem::create_directories(sandbox.folder() / "no-resources");
    RunSetup setup;
    setup.clock = "2026-12-23T09:00:00";
    // Has to be set, since an empty string would select the build's generated resources, where the
    // logo can be found.
    setup.resources = (sandbox.folder() / "no-resources").string();
    // Stays on the logo screen, the first one shown, as its picture is the asset expected in the
    // report.
    const RunOutcome outcome = sandbox.run("wait 0.5\nexpect-scene LogoLayer\n", setup);

    // Missing assets alone must not make the run fail, which is why EveryScreen has to read the
    // list as well as the status.
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Contains, not an exact list: other assets may be reported missing too.
    EXPECT_THAT(outcome.missingAssets(), Contains("title/logo.png")) << outcome.err;
}

} // namespace
