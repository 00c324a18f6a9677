// Every picture, sheet frame, particle file, sound and font that the screens read by name exists, and the
// pictures whose size the layouts depend on have that size. The names are the ones the screens use; a
// renamed or forgotten asset fails here.

#include "tests/assets/resource_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

using namespace asset_files;

namespace {

// Each letter stands for three files, one in each of common, class and levelup. SS, for example,
// gives common/ClassSS.webp, class/ClassSS.webp and levelup/ClassSS.webp.
const std::vector<std::string> gradeLetters = {"D", "C", "B", "A", "S", "SS"};

// Starts from the names written out in full and then appends the numbered families. The loop
// bounds are part of the check: one step too many reports a file that is not there, and one too
// few leaves a picture unchecked.
std::vector<std::string> picturesTheScreensName() {
    std::vector<std::string> names = {
        // Start-up, top bar, popups, message bar.
        "title/logo.png",
        "common/TopUi.webp",
        "common/Back.webp",
        "common/My.webp",
        "common/BetUi.webp",
        "common/Option.webp",
        "popup/pop_back.webp",
        "popup/Window.webp",
        "popup/Yes.webp",
        "popup/No.webp",
        "popup/Close.webp",
        "popup/Ok.webp",
        "popup/Share.webp",
        "popup/PostMessage.webp",
        "popup/popup_more.webp",
        "shop/Shop.webp",
        "option/SoundOn.webp",
        "option/SoundOff.webp",
        "option/Review.webp",
        "option/Facebook.webp",
        "option/CS.webp",
        "option/bt_option_gdpr.webp",
        "mode_select/Shop.webp",
        // Class pictures and the level-up banner.
        "class/ClassInfo.webp",
        "class/SelectBet.webp",
        "class/Now.webp",
        "class/Next.webp",
        "class/End.webp",
        "class/MaxBet.webp",
        "class/Check.webp",
        "class/Arrow.webp",
        "class/NowText.webp",
        "class/Class0.webp",
        "class/Class1.webp",
        "class/Class2.webp",
        "class/Class3.webp",
        "levelup/Up00.webp",
        "levelup/Up01.webp",
        "levelup/ButtonOk.webp",
        // Game base: win pile, captions, hint.
        "common/ChipWin0.webp",
        "common/ChipWin1.webp",
        "common/Bet.webp",
        "common/Total.webp",
        "common/Finger.webp",
        // Blackjack table.
        "blackjack_table/Table.webp",
        "roulette/BgCommand.webp",
        "blackjack_table/WaterMark.webp",
        "blackjack_table/CardShoe1.webp",
        "blackjack_table/CardShoe2.webp",
        "blackjack_table/CardShoe3.webp",
        "blackjack_table/ChipZone.webp",
        "blackjack_table/Info.webp",
        "blackjack_table/PointBox.webp",
        "baccarat/ButtonRebet.webp",
        "blackjack_table/ButtonDoublex2.webp",
        "blackjack_table/ButtonDeal.webp",
        "blackjack_table/ButtonDouble.webp",
        "blackjack_table/ButtonSplit.webp",
        "blackjack_table/ButtonStand.webp",
        "blackjack_table/ButtonHit.webp",
        "blackjack_table/Stand.webp",
        "blackjack_table/Bust.webp",
        "blackjack_table/Hit.webp",
        "blackjack_table/Double.webp",
        "blackjack_table/Split.webp",
        "blackjack_table/BlackJack1.webp",
        "blackjack_table/BlackJack2.webp",
        "blackjack_table/Win1.webp",
        "blackjack_table/Win2.webp",
        "blackjack_table/Lose.webp",
        "blackjack_table/Push.webp",
        "blackjack_table/Cursor.webp",
        "blackjack_table/Guide1.webp",
        "blackjack_table/Guide2.webp",
        "blackjack_table/ChipCursor.webp",
        "search/search1.webp",
        "search/search2.webp",
        "npc/Default.webp",
        "hurry/Hurry1.webp",
        "hurry/Hurry2.webp",
        "hurry/Hurry3.webp",
        // Bonus wheel.
        "title/BG.webp",
        "bonusgame/Title.webp",
        "bonusgame/TextEveryday.webp",
        "bonusgame/TextChance.webp",
        "bonusgame/Circle01.webp",
        "bonusgame/Circle02.webp",
        "bonusgame/CircleLight.webp",
        "bonusgame/ChipZone01.webp",
        "bonusgame/ChipZone02.webp",
        "bonusgame/MultipleZone.webp",
        "bonusgame/Multiple2.webp",
        "bonusgame/Multiple3.webp",
        "bonusgame/Multiple5.webp",
        "bonusgame/Multiple10.webp",
        "bonusgame/ButtonSpin.webp",
        "bonusgame/ButtonGet.webp",
        "bonusgame/ButtonSkip.webp",
        // Title screen.
        "title/TitleTable.webp",
        "title/Title.webp",
        "title/TitleD7.webp",
        "title/TitleH7.webp",
        "title/TitleC10.webp",
        "title/TitleHa.webp",
        "title/TitleSa.webp",
        "title/TitleC5.webp",
        "title/TitleD2.webp",
        "title/TitleCk.webp",
        "title/TitleSj.webp",
        "title/TitleChipG.webp",
        "title/TitleChipP.webp",
        "title/TitleChipB.webp",
        "title/TitleChipR3.webp",
        "title/TitleChipY.webp",
        "title/TitleChipR.webp",
        "title/TitleChipP2.webp",
        "title/TitleChipY2.webp",
        "title/Enter00.webp",
        "title/Enter01.webp",
        "title/Achieve.webp",
        "title/Leader.webp",
        "title/More.webp",
        "title/Bonus04.webp",
        "title/Bar.webp",
        "title/bottommore.webp",
        "title/BottomShare.webp",
        "title/BottomFace.webp",
        "title/bottomyoutube.webp",
        "title/BottomControl.webp",
        "title/Slide.webp",
        "title/SlideLeader.webp",
        "title/SlideAchieve.webp",
        "title/SlideLeaderK.webp",
        "title/SlideAchieveK.webp",
        "title/SlideLeaderJ.webp",
        "title/SlideAchieveJ.webp",
        "title/SignIn.webp",
        "title/SignOut.webp",
        // Out-of-chips screen and its special offer.
        "allin/Casino00.webp",
        "allin/Casino01.webp",
        "allin/NoMore.webp",
        "allin/FreeChip.webp",
        "allin/Lobby.webp",
        "allin/ChipShop.webp",
        "event/event.webp",
        "event/shine.webp",
    };
    for (const auto& letter : gradeLetters) {
        names.push_back("common/Class" + letter + ".webp");
        names.push_back("class/Class" + letter + ".webp");
        names.push_back("levelup/Class" + letter + ".webp");
    }
    // These two families count from 1 and have no leading zero: Buy1 to Buy5, then Dealer1 to
    // Dealer6.
    for (int i = 1; i <= 5; ++i) {
        names.push_back("shop/Buy" + std::to_string(i) + ".webp");
    }
    for (int i = 1; i <= 6; ++i) {
        names.push_back("dealer/Dealer" + std::to_string(i) + ".webp");
    }
    // The precision in %.2d pads to two digits, so 7 becomes npc/NPC07.webp; std::to_string would
    // give NPC7. The run goes from NPC00 to NPC59.
    for (int i = 0; i < 60; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "npc/NPC%.2d.webp", i);
        names.push_back(name);
    }
    // Covers Bonus00 to Bonus03. Bonus04 is already in the list above.
    for (int i = 0; i < 4; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "title/Bonus%.2d.webp", i);
        names.push_back(name);
    }
    // Two pictures for each game, such as mode_select/Roulette00.webp and
    // mode_select/Roulette01.webp.
    for (const char* game : {"Blackjack", "Baccarat", "VideoPoker", "Roulette", "SlotMachine"}) {
        names.push_back(std::string("mode_select/") + game + "00.webp");
        names.push_back(std::string("mode_select/") + game + "01.webp");
    }
    // The amounts are strings because they are pasted into file names digit for digit. The same
    // nine amounts are repeated in the size test below, so a new one has to be added in both
    // places.
    for (const char* amount : {"500", "1000", "5000", "10000", "50000", "100000", "500000", "1000000", "5000000"}) {
        names.push_back(std::string("bonusgame/ChipNum") + amount + ".webp");
    }
    return names;
}

// The baccarat, roulette, video poker and slot machine screens.
std::vector<std::string> picturesTheOtherTablesName() {
    std::vector<std::string> names = {
        "baccarat/BettingZone.webp",
        "baccarat/TablePlayer.webp",
        "baccarat/TableBanker.webp",
        "baccarat/SelectPlayer.webp",
        "baccarat/SelectBanker.webp",
        "baccarat/SelectTie.webp",
        "baccarat/Bet.webp",
        "baccarat/History.webp",
        "baccarat/HistoryArrow.webp",
        "baccarat/HistoryPlayer.webp",
        "baccarat/HistoryBanker.webp",
        "baccarat/HistoryTie.webp",
        "baccarat/ButtonDeal.webp",
        "video/Machine.webp",
        "video/HoldBig.webp",
        "video/ButtonHold.webp",
        "video/MoreDeal1.webp",
        "video/MoreDeal2.webp",
        "video/Rank000.webp",
        "video/Rank100.webp",
        "video/VideoPoker.webp",
        "video/PorkerRanking.webp",
        "video/ButtonBet+.webp",
        "video/ButtonBet-.webp",
        "video/ButtonRebet.webp",
        "video/ButtonDeal.webp",
        "video/ButtonChange.webp",
        "video/ButtonOk.webp",
        "slot/Machine.webp",
        "slot/Made.webp",
        "slot/View.webp",
        "slot/ViewShadow.webp",
        "slot/Double.webp",
        "slot/Spin.webp",
        "slot/AutoOn.webp",
        "slot/AutoOff.webp",
        "common/BG.webp",
    };
    for (int i = 0; i < 2; ++i) {
        names.push_back("video/Light" + std::to_string(i) + ".webp");
        names.push_back("slot/Light" + std::to_string(i) + ".webp");
    }
    for (int i = 0; i < 3; ++i) {
        names.push_back("video/Ani" + std::to_string(i) + ".webp");
        names.push_back("slot/LineMade" + std::to_string(i + 1) + ".webp");
        names.push_back("slot/BetPoinOff" + std::to_string(i + 1) + ".webp");
    }
    for (int i = 1; i <= 6; ++i) {
        names.push_back("slot/Made" + std::to_string(i) + ".webp");
        names.push_back("slot/BetPoinOn" + std::to_string(i) + ".webp");
    }
    return names;
}

// Written out here and not taken from effect_files(), so an effect added to that list has to be
// added here too before its file is checked.
const std::vector<std::string> soundEffects = {
    "snd/popup.ogg",       "snd/button.ogg",    "snd/command.ogg",        "snd/shuffle.ogg",      "snd/card_flip.ogg",
    "snd/chip_select.ogg", "snd/start.ogg",     "snd/next_game.ogg",      "snd/chip_down.ogg",    "snd/chip_send.ogg",
    "snd/turn.ogg",        "snd/levelup.ogg",   "snd/max_bet.ogg",        "snd/no_money.ogg",     "snd/banker_win.ogg",
    "snd/player_win.ogg",  "snd/tie_win.ogg",   "snd/black_jack.ogg",     "snd/bust.ogg",         "snd/push.ogg",
    "snd/win.ogg",         "snd/lose.ogg",      "snd/plus_button.ogg",    "snd/minus_button.ogg", "snd/slot_spin.ogg",
    "snd/slot_win.ogg",    "snd/slot_none.ogg", "snd/ro_spin_1.ogg",      "snd/ro_spin_2.ogg",    "snd/no_pair.ogg",
    "snd/video_plus.ogg",  "snd/chip_add.ogg",  "snd/atten_1roullet.ogg", "snd/atten_3result.ogg"};
// The first name is spelled as in the sound fixture's kTitleMusic, and the file must carry the
// same spelling.
const std::vector<std::string> musicTracks = {"snd/main_tilte_bgm.ogg", "snd/game_select_bgm.ogg", "snd/atten_bgm.ogg"};

// Holds the manifest as a set for quick lookup by exact name. Letter case counts, so
// common/topui.webp would not stand in for common/TopUi.webp even where the file system ignores
// case. The local variable makes both iterators come from the same container.
std::set<std::string> manifestSet() {
    const auto names = manifestNames();
    return {names.begin(), names.end()};
}

// A sheet's path below the resource folder and the frames that must be in it. The member order
// matters, as the values are filled in by position and unpacked by position in the test.
struct SheetFrames {
    std::string sheet;
    std::vector<std::string> frames;
};

// Builds the expected frames of five sheets. Frame names are keys inside a sheet, not files, which
// is why they are kept apart from the picture lists and checked by reading the sheet.
std::vector<SheetFrames> framesTheScreensName() {
    SheetFrames chip{"gfx/chip.plist", {}};
    for (const char* v : {"100", "500", "1K", "5K", "10K", "50K", "100K", "500K", "1M", "5M", "10M", "100M"}) {
        chip.frames.push_back(std::string(v) + ".webp");
    }
    // The small chips cover the twelve values above and five more: 1B, 500M, 50M, 50 and 10. That
    // makes 17 small frames, such as Small1B.webp.
    for (const char* v : {"1B", "500M", "100M", "50M", "10M", "5M", "1M", "500K", "100K", "50K", "10K", "5K", "1K",
                          "500", "100", "50", "10"}) {
        chip.frames.push_back(std::string("Small") + v + ".webp");
    }
    // Both card sheets start with the card back and gain 52 faces in the loops, which makes 53
    // frames each.
    SheetFrames cards{"gfx/card.plist", {"back.webp"}};
    SheetFrames bigCards{"gfx/cardBig.plist", {"back.webp"}};
    const char* letters[4] = {"C", "D", "H", "S"};
    const char* words[4] = {"clover", "diamond", "heart", "spade"};
    for (int s = 0; s < 4; ++s) {
        // The two sheets number the same card differently: the small one counts from 1 after a
        // letter, the big one from 0 after a word. The first pass gives C01.webp and
        // clover00.webp, the last S13.webp and spade12.webp.
        for (int rank = 0; rank < 13; ++rank) {
            char name[32];
            std::snprintf(name, sizeof name, "%s%.2d.webp", letters[s], rank + 1);
            cards.frames.push_back(name);
            std::snprintf(name, sizeof name, "%s%.2d.webp", words[s], rank);
            bigCards.frames.push_back(name);
        }
    }
    SheetFrames ranks{"gfx/rank.plist", {}};
    // Each code gives two frames. The 1 in the second format is a literal digit before a two-digit
    // number, so code 3 yields Rank003.webp and Rank103.webp. Rank000 and Rank100 are not expected
    // in this sheet; they are picture files in the video folder.
    for (int code = 1; code <= 9; ++code) {
        char name[32];
        std::snprintf(name, sizeof name, "Rank%.3d.webp", code);
        ranks.frames.push_back(name);
        std::snprintf(name, sizeof name, "Rank1%.2d.webp", code);
        ranks.frames.push_back(name);
    }
    // The capitals differ between Object7Blue and Object7red, and the lookup is exact, so both
    // must stay as the sheet has them.
    SheetFrames symbols{"gfx/object.plist",
                        {"ObjectOrange.webp", "ObjectCherry.webp", "ObjectBar.webp", "Object7Blue.webp",
                         "Object7red.webp", "ObjectCrown.webp"}};
    return {chip, cards, bigCards, ranks, symbols};
}

} // namespace

TEST(GameAssetNames, EveryPictureTheScreensNameExists) {
    // Stops this test with the cause when no resource folder is known, instead of going on to the
    // long list of names.
    ASSERT_FALSE(resourcesDir().empty()) << "LUMARO_RESOURCES is not set";
    const auto present = manifestSet();
    for (const auto& name : picturesTheScreensName()) {
        // EXPECT and not ASSERT, so one run lists every missing picture.
        EXPECT_TRUE(present.count(name)) << name << " is missing";
    }
}

TEST(GameAssetNames, EveryPictureTheOtherTablesNameExists) {
    const auto present = manifestSet();
    for (const auto& name : picturesTheOtherTablesName()) {
        EXPECT_TRUE(present.count(name)) << name << " is missing";
    }
}

TEST(GameAssetNames, EverySoundEffectAndMusicTrackExists) {
    const auto present = manifestSet();
    for (const auto& names : {soundEffects, musicTracks}) {
        for (const auto& name : names) {
            EXPECT_TRUE(present.count(name)) << name << " is missing";
        }
    }
}

TEST(GameAssetNames, FontsAndParticleFilesExistUnderTheNamesTheEngineLooksFor) {
    const auto present = manifestSet();
    // The extension is part of the check: the CJK fallback is a .ttc collection while the other
    // fonts are .ttf files.
    for (const char* name :
         {"fonts/arial.ttf", "fonts/fallback_cjk.ttc", "fonts/fallback_thai.ttf", "fonts/fallback_deva.ttf",
          "gfx/effect_plist_firecrackerbg.plist", "gfx/effect_plist_firecracker.plist"}) {
        EXPECT_TRUE(present.count(name)) << name << " is missing";
    }
}

TEST(GameAssetNames, EveryFrameTheTablesNameIsInItsSheet) {
    for (const auto& [sheetName, frames] : framesTheScreensName()) {
        std::string error;
        const auto sheet = readSheet(resourcesDir() / sheetName, error);
        // The sheet is an optional and must hold a value before the loop reads its frames. ASSERT
        // leaves the whole test, so after an unreadable sheet the later ones are not looked at in
        // that run.
        ASSERT_TRUE(sheet.has_value()) << sheetName << ": " << error;
        for (const auto& frame : frames) {
            EXPECT_TRUE(sheet->frames.count(frame)) << sheetName << " has no frame " << frame;
        }
    }
}

TEST(GameAssetSizes, PicturesHaveTheSizesTheLayoutsDependOn) {
    struct Expected {
        std::string name;
        int width;
        int height;
    };
    // The popup background shows how the numbers hang together: 32 x 15 is 480 and 32 x 25 is 800,
    // so a picture of another size would no longer fit the screen at that scale. The 394 x 357 of
    // the level-up pictures is also the size of the rectangle used in the screen capture tests.
    std::vector<Expected> expected = {
        {"popup/Window.webp", 150, 150}, // nine-slice source rectangle 0, 0, 150, 150
        {"popup/pop_back.webp", 32, 32}, // scaled 15 x 25 to cover the 480 x 800 screen
        {"title/BG.webp", 480, 800},           {"common/BG.webp", 480, 800},
        {"levelup/Up00.webp", 394, 357}, // the captured region of the celebration
        {"levelup/Up01.webp", 394, 357},       {"blackjack_table/Table.webp", 480, 697},
        {"roulette/BgCommand.webp", 480, 187}, {"common/TopUi.webp", 480, 125},
        {"popup/PostMessage.webp", 480, 107},  {"title/Bar.webp", 480, 59},
        {"title/Bonus04.webp", 79, 79},
    };
    // The zero is part of the text and i has one digit, giving Bonus00 to Bonus03; the table above
    // already holds Bonus04.
    for (int i = 0; i < 4; ++i) {
        expected.push_back({"title/Bonus0" + std::to_string(i) + ".webp", 79, 79});
    }
    for (const char* amount : {"500", "1000", "5000", "10000", "50000", "100000", "500000", "1000000", "5000000"}) {
        expected.push_back({std::string("bonusgame/ChipNum") + amount + ".webp", 215, 40}); // the reel's cells
    }
    for (const auto& e : expected) {
        // Decodes the picture itself, so a file that exists but cannot be read fails here although
        // the name tests pass. The ASSERT that follows guards the reads of width and height.
        const auto picture = decodePicture(resourcesDir() / e.name);
        ASSERT_TRUE(picture.has_value()) << e.name;
        EXPECT_EQ(picture->width, e.width) << e.name;
        EXPECT_EQ(picture->height, e.height) << e.name;
    }
}

TEST(GameAssetSizes, SlidePanelIsAsWideAsItsSlide) {
    // The panel slides 340 points in from beyond the right edge and must then lie fully on screen.
    const auto panel = decodePicture(resourcesDir() / "title/Slide.webp");
    ASSERT_TRUE(panel.has_value());
    // Exact, because the distance of the slide is fixed: a panel wider than 340 would still reach
    // past the right edge when it stops.
    EXPECT_EQ(panel->width, 340);
    // Half of 600 is 300, so at this height the point 300 below the middle is just at the panel's
    // lower edge.
    EXPECT_GE(panel->height, 600); // its sign-in button sits 300 below its middle
}

// Round is judged by equal width and height alone; no pixels are looked at. The light must be
// exactly as wide as the frame, while the wheel may be smaller or the same.
TEST(GameAssetSizes, BonusWheelIsRoundAndInsideItsFrame) {
    const auto wheel = decodePicture(resourcesDir() / "bonusgame/Circle02.webp");
    const auto frame = decodePicture(resourcesDir() / "bonusgame/Circle01.webp");
    const auto light = decodePicture(resourcesDir() / "bonusgame/CircleLight.webp");
    ASSERT_TRUE(wheel && frame && light);
    EXPECT_EQ(wheel->width, wheel->height);
    EXPECT_EQ(frame->width, frame->height);
    EXPECT_EQ(light->width, frame->width);
    EXPECT_LE(wheel->width, frame->width);
}

// Checks groups of frames picked by the start of their names, then the rack chips one by one. A
// group has either one exact size or an upper limit.
TEST(GameAssetSizes, SheetFramesHaveTheSizesTheTablesDependOn) {
    struct Expected {
        std::string sheet;
        std::string prefix; // frames whose names start with it
        int width;          // exact, or the most when `atMost`
        int height;
        bool atMost;
    };
    const std::vector<Expected> expected = {
        {"gfx/chip.plist", "Small", 29, 32, false},    // the chip-stack pictures
        {"gfx/cardBig.plist", "", 60, 84, false},      // video poker's card places
        {"gfx/object.plist", "Object", 104, 74, true}, // a reel cell: 104 wide, 74 high
    };
    for (const auto& e : expected) {
        std::string error;
        const auto sheet = readSheet(resourcesDir() / e.sheet, error);
        ASSERT_TRUE(sheet.has_value()) << e.sheet << ": " << error;
        int matched = 0;
        for (const auto& [name, f] : sheet->frames) {
            // rfind from position 0 can match just at the start, so this is a prefix test. In the
            // chip sheet Small10.webp is measured and 100.webp is skipped.
            if (name.rfind(e.prefix, 0) != 0) {
                continue;
            }
            ++matched;
            // Symbols may be smaller than the reel cell but must not exceed it in either
            // direction. A frame of 90 x 74 would pass, one of 105 x 74 would fail.
            if (e.atMost) {
                EXPECT_LE(f.w, e.width) << e.sheet << " " << name;
                EXPECT_LE(f.h, e.height) << e.sheet << " " << name;
            } else {
                EXPECT_EQ(f.w, e.width) << e.sheet << " " << name;
                EXPECT_EQ(f.h, e.height) << e.sheet << " " << name;
            }
        }
        // Without this count, a prefix that matches no frame would let the row pass with nothing
        // measured.
        EXPECT_GT(matched, 0) << e.sheet << " " << e.prefix;
    }
    // The rack chips: the class popup presses them with a grey 57 x 60 crop of the same picture.
    std::string error;
    // The rack chips have no prefix in common, so they are looked up by full name instead of going
    // through the table above.
    const auto chips = readSheet(resourcesDir() / "gfx/chip.plist", error);
    ASSERT_TRUE(chips.has_value()) << error;
    for (const char* v : {"100", "500", "1K", "5K", "10K", "50K", "100K", "500K", "1M", "5M", "10M", "100M"}) {
        // at() throws for a name that is not in the sheet, which ends the test as a failure, so no
        // size is read from a frame that does not exist.
        const auto& f = chips->frames.at(std::string(v) + ".webp");
        EXPECT_EQ(f.w, 57) << v;
        EXPECT_EQ(f.h, 60) << v;
    }
}

// Compares decoded pixels, not files, so the same face saved twice under different names is found
// even if the files differ in their bytes. A single differing pixel is enough to count as another
// face.
TEST(GameAssetSizes, ComputerPlayersHaveSixtyDifferentFaces) {
    std::set<std::vector<std::uint8_t>> faces;
    for (int i = 0; i < 60; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "npc/NPC%.2d.webp", i);
        const auto face = decodePicture(resourcesDir() / name);
        ASSERT_TRUE(face.has_value()) << name;
        // insert reports false in second when an equal pixel buffer is already in the set, so the
        // message names the later of the two files.
        EXPECT_TRUE(faces.insert(face->rgba).second) << name << " repeats an earlier face";
    }
}
