/*
 * Drives the shared casino screen through its popups, message bar, labels and back key, and checks
 * the nodes, sounds, host calls and settings file that result. Popups open with popup_visible,
 * close with popup_disable and take presses through cb_popupbtn_touched; passedTags collects the
 * presses handed on to the concrete screen. Much of the state is global: ex_cPopupType holds the
 * open popup, with 0 for none, and ex_lMyMoney, ex_cInfo and ex_cLanguage feed what is shown.
 * Tests therefore set those values before the step that reads them, which is building the layer
 * for some and opening a popup for others.
 */
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "frame_layer_fixture.h"
#include "host/host_callbacks.h"
#include "host/languages.h"
#include "state/grades.h"
#include "test_layers.h"

#include <functional>
#include <set>

namespace {

using CasinoBaseLayerTest = FrameLayerTest;

// The popup elements by name, so that a table of cases can say which of them a popup shows.
std::map<std::string, eng::Node*> popupElements(ProbeCasinoLayer& l) {
    std::map<std::string, eng::Node*> e{
        {"text", l.m_popupText},      {"yesNo", l.m_yesNoMenu},          {"close", l.m_closeButton},
        {"ok", l.m_okButton},         {"share", l.m_shareButton},        {"shopTitle", l.m_shopTitle},
        {"shop", l.m_shopMenu},       {"classInfo", l.m_classInfoTitle}, {"rows", l.m_classRows[0]},
        {"nowMarker", l.m_nowMarker}, {"shortcut", l.m_shortcutMenu},
    };
    // These elements are not built on every screen. One whose pointer is null stays out of the
    // map, so the loop over the map never follows a null node.
    if (l.m_optionMenu)
        e["options"] = l.m_optionMenu;
    if (l.m_userIdLabel)
        e["userId"] = l.m_userIdLabel;
    if (l.m_moreMenu)
        e["more"] = l.m_moreMenu;
    // The panel stands for its badge, chip rows and check mark as well: if it exists, they are
    // taken to exist too.
    if (l.m_selectBetPanel) {
        e["selectPanel"] = l.m_selectBetPanel;
        e["badge"] = l.m_gradeBadges[0];
        e["chipRows"] = l.m_chipRowMenu;
        e["check"] = l.m_checkMark;
    }
    return e;
}

// One popup type with its window and the elements it may show. The names in shown must be spelled
// like the keys of popupElements; an element in the map that is not listed here has to be hidden.
struct PopupCase {
    char type;
    bool table;
    float windowY; // offset from the centre
    float width;
    float height;
    std::set<std::string> shown;
};

// GoogleTest finds this overload by its name and uses it when it prints a parameter. The cast
// makes type 3 print as a number and not as a control character.
void PrintTo(const PopupCase& c, std::ostream* os) {
    *os << "popup " << int(c.type);
}

class PopupTypes : public FrameLayerTest, public testing::WithParamInterface<PopupCase> {};

TEST_P(PopupTypes, ShowTheirWindowAndOnlyTheirOwnElements) {
    const PopupCase& c = GetParam();
    // The 36 characters of the id and its closing zero make 37 bytes.
    std::memcpy(ex_szUuid, "2F6F0304-8758-11EE-9C3A-0AB1C2D3E4F5", 37);
    auto* layer = show(ProbeCasinoLayer::make(c.table, !c.table));
    frames(1);
    layer->popup_visible(c.type, true);
    frames(1);

    EXPECT_EQ(ex_cPopupType, c.type);
    EXPECT_TRUE(layer->m_popupWindow->isVisible());
    EXPECT_FLOAT_EQ(layer->m_popupWindow->getPositionY(), layer->cy() + c.windowY);
    EXPECT_EQ(layer->m_popupWindow->getContentSize(), eng::Size(c.width, c.height));
    // Checks both directions: a listed element must be visible and an unlisted one hidden, so
    // anything left over from another popup is caught too.
    for (const auto& [name, node] : popupElements(*layer))
        EXPECT_EQ(node->isVisible(), c.shown.count(name) == 1) << "popup " << int(c.type) << ", " << name;
}

// Popup 3, for example, expects a 360 x 340 window centred 160 below the middle of the screen,
// with only its text and the Yes and No menu. Popup 21 shows its window and none of the named
// elements. The last argument turns the type into the test's name, such as Type3; GoogleTest needs
// these names to be unique, so a type can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    EveryType, PopupTypes,
    testing::Values(
        PopupCase{1, true, -35, 380, 472, {"close", "ok", "share", "selectPanel", "badge", "chipRows", "check"}},
        PopupCase{2, false, -39, 380, 610, {"close", "shopTitle", "shop"}},
        PopupCase{3, true, -160, 360, 340, {"text", "yesNo"}},
        PopupCase{4, false, -70, 380, 440, {"close", "options", "userId"}},
        PopupCase{5, false, -160, 360, 340, {"text", "yesNo", "more"}},
        PopupCase{6, false, 0, 400, 240, {"text", "ok"}}, PopupCase{7, false, 0, 380, 300, {"text", "ok", "close"}},
        PopupCase{8, false, 0, 360, 500, {"close", "classInfo", "rows", "nowMarker", "shortcut"}},
        PopupCase{21, true, 0, 360, 360, {}}),
    [](const testing::TestParamInfo<PopupCase>& info) { return "Type" + std::to_string(int(info.param.type)); });

TEST_F(CasinoBaseLayerTest, PopupButtonsMoveToThePlacesOfTheirPopup) {
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    const float cx = layer->cx(), cy = layer->cy();
    // The popups share their buttons, so opening one has to move them. Close goes to the window's
    // upper right corner: popup 1's window is 472 high and centred at cy - 35, so its top is at cy
    // - 35 + 236 = cy + 201, and the button sits 2 below that at cy + 199. Popup 2 works out the
    // same way: cy - 39 + 305 = cy + 266, less 2 is cy + 264.
    struct Case {
        char type;
        eng::MenuItemImage* button;
        eng::Vec2 at;
    } cases[] = {
        {1, layer->m_closeButton, {cx + 189, cy + 199}}, {1, layer->m_okButton, {cx + 75, cy - 218}},
        {1, layer->m_shareButton, {cx - 100, cy - 218}}, {2, layer->m_closeButton, {cx + 189, cy + 264}},
        {3, layer->m_yesButton, {cx + 80, cy - 280}},    {3, layer->m_noButton, {cx - 80, cy - 280}},
        {6, layer->m_okButton, {cx, cy - 72}},           {7, layer->m_okButton, {cx, cy - 100}},
        {7, layer->m_closeButton, {cx + 189, cy + 148}}, {8, layer->m_closeButton, {cx + 179, cy + 250}},
    };
    for (const Case& c : cases) {
        layer->popup_visible(c.type, true);
        EXPECT_EQ(c.button->getPosition(), c.at) << "popup " << int(c.type);
        layer->popup_disable();
    }
}

TEST_F(CasinoBaseLayerTest, ConfirmationTextsComeFromTheMessageTableOfTheLanguage) {
    ex_cLanguage = 0; // Korean
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    layer->popup_visible(3, true);
    // The message table has eight entries for each language, so text t of language n is entry n *
    // 8 + t. Popup 3 uses text 1.
    EXPECT_EQ(layer->m_popupText->getString(), ex_cLangDesc[0 * 8 + 1]);
    EXPECT_FLOAT_EQ(layer->m_popupText->getPositionY(), layer->cy() - 110);
    layer->popup_disable();
    // Changed while the layer is alive: the text is looked up when the popup opens, not when the
    // layer is built.
    ex_cLanguage = 1;
    layer->popup_visible(7, true);
    EXPECT_EQ(layer->m_popupText->getString(), "Did you enjoy the game?\nPlease review if you liked\nthe game");
}

TEST_F(CasinoBaseLayerTest, ClosingRestoresTheTopMenuAndDimmerOnlyOutsideTheTablesEarlyStates) {
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    // Takes values on both sides of each limit. States 1 to 9 keep the top menu locked and the
    // dimmer up after closing; 0 and everything from 10 on give the menu back.
    for (int state : {0, 1, 3, 9, 10, 11, 17}) {
        layer->m_cState = static_cast<std::int8_t>(state);
        // Undoes what the previous state left behind, so that the checks after opening prove that
        // popup_visible itself locks the menu and shows the dimmer.
        layer->m_topMenu->setEnabled(true);
        layer->m_dimmer->setVisible(false);

        layer->popup_visible(2, true);
        EXPECT_EQ(ex_cPopupType, 2);
        EXPECT_FALSE(layer->m_topMenu->isEnabled());
        EXPECT_TRUE(layer->m_dimmer->isVisible());

        layer->popup_disable();
        const bool restored = state == 0 || state > 9;
        EXPECT_EQ(ex_cPopupType, 0);
        EXPECT_FALSE(layer->m_popupWindow->isVisible());
        EXPECT_EQ(layer->m_topMenu->isEnabled(), restored) << "state " << state;
        EXPECT_EQ(layer->m_dimmer->isVisible(), !restored) << "state " << state;
    }
}

TEST_F(CasinoBaseLayerTest, ConfirmationPopupsShowTheInPopupAdvertUntilClosed) {
    auto* layer = show(ProbeCasinoLayer::make(false, true));
    layer->popup_visible(2, true);
    layer->popup_disable();
    // Neither opening nor closing popup 2 touches the advert, so the host is not told to remove an
    // advert that was never shown.
    EXPECT_TRUE(host->callsNamed("doMiddleAdOn").empty());
    EXPECT_TRUE(host->callsNamed("doMiddleAdOff").empty());

    for (char type : {char(3), char(5)}) {
        layer->popup_visible(type, true);
        layer->popup_disable();
    }
    // One call on opening and one on closing for each of popups 3 and 5.
    EXPECT_EQ(host->callsNamed("doMiddleAdOn").size(), 2u);
    EXPECT_EQ(host->callsNamed("doMiddleAdOff").size(), 2u);
}

TEST_F(CasinoBaseLayerTest, TopBarButtonsOpenTheirPopupsAndAreDeadWhileOneIsOpen) {
    struct Case {
        bool table;
        float x; // from the left edge
        char popup;
    } cases[] = {
        {true, 30, 3}, {true, 100, 8}, {true, 275.5f, 2}, {true, 450, 1}, {false, 450, 4},
    };
    for (const Case& c : cases) {
        auto* layer = show(ProbeCasinoLayer::make(c.table, false));
        frames(1);
        // Counted beforehand because the counter runs on from case to case; only an increase shows
        // that this press made a sound.
        const unsigned played = eng::Audio::get().effectsPlayed();
        // A real touch at the button's place, which goes through hit testing and the menu's
        // enabled state. Calling the handler directly would bypass both.
        tap({layer->left() + c.x, layer->top() - 104});
        EXPECT_EQ(ex_cPopupType, c.popup) << "button at " << c.x;
        EXPECT_GT(eng::Audio::get().effectsPlayed(), played);
        // The top menu is disabled under a popup: another press changes nothing.
        tap({layer->left() + 275.5f, layer->top() - 104});
        EXPECT_EQ(ex_cPopupType, c.popup);
        layer->popup_disable();
        // The old layer has to be gone before the next case, or its buttons would lie under the
        // same taps.
        layer->removeFromParent();
        frames(1);
    }
}

TEST_F(CasinoBaseLayerTest, BackKeyPressesTheFrontButtonCelebrationCloseOkNoYes) {
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    layer->m_cState = 11;
    frames(1);

    layer->popup_visible(1, true); // closable class select: Close
    layer->backPress();
    layer->popup_disable();
    layer->popup_visible(1, false); // not closable: OK
    layer->backPress();
    layer->popup_disable();
    layer->popup_visible(3, true); // Yes and No: No
    layer->backPress();
    // Close, OK and No in that order. The back key only passes the tag on here: popup 3 is still
    // open afterwards, which is what puts the celebration in front of an open popup in the next
    // step.
    EXPECT_EQ(layer->passedTags, (std::vector<int>{16, 17, 1}));

    // The celebration in front of the open popup is dismissed first, and nothing goes to the popup.
    layer->setLvlUp();
    layer->backPress();
    EXPECT_EQ(layer->dismissals, 1);
    EXPECT_FALSE(layer->isLvlUpShowing());
    EXPECT_EQ(layer->passedTags.size(), 3u);
    EXPECT_EQ(ex_cPopupType, 3);

    layer->popup_disable();
    layer->backPress(); // nothing in front
    EXPECT_EQ(layer->passedTags.size(), 3u);
    EXPECT_EQ(layer->dismissals, 1);
}

TEST_F(CasinoBaseLayerTest, ClassPopupLowersTheRowToWhatTheBalanceAffordsAndRefusesDearerRows) {
    ex_lMyMoney = 700;
    ex_cInfo[kInfoChipRow] = 2;
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    frames(1);
    layer->popup_visible(1, true);

    // Opening the popup changes the stored row itself, not just its display: 700 covers row 1,
    // which starts at 500, but not row 2.
    EXPECT_EQ(ex_cInfo[kInfoChipRow], 1);
    EXPECT_EQ(ex_cTmpChipOffset, 2);
    // The mark stands 34 above the button of the chosen row. Buttons are 100 apart, so row 1 is at
    // cx and row 0 at cx - 100.
    EXPECT_EQ(layer->m_checkMark->getPosition(), eng::Vec2(layer->cx(), layer->cy() - 90));
    // A cover lies on a row the balance cannot pay for and is absent from one it can.
    EXPECT_FALSE(layer->m_chipRowCovers[1]->isVisible());
    EXPECT_TRUE(layer->m_chipRowCovers[2]->isVisible());

    // The handler tests the balance again. A press on the covered row leaves the choice at row 1
    // and brings up the warning with its sound.
    layer->cb_popupbtn_touched(layer->m_chipRowButtons[2]);
    EXPECT_EQ(ex_cInfo[kInfoChipRow], 1);
    EXPECT_TRUE(layer->isMessageBarVisible());
    EXPECT_EQ(layer->m_msgBarText->getString(), "Insufficient chips. Please go to Chip Store.");
    EXPECT_EQ(eng::Audio::get().lastEffect(), "snd/no_money.ogg");

    layer->cb_popupbtn_touched(layer->m_chipRowButtons[0]);
    EXPECT_EQ(ex_cInfo[kInfoChipRow], 0);
    EXPECT_EQ(layer->m_checkMark->getPosition(), eng::Vec2(layer->cx() - 100, layer->cy() - 90));
    EXPECT_EQ(ex_cPopupType, 1) << "choosing a row keeps the popup open";
    EXPECT_TRUE(fileBytes("lumaro.dat").empty()) << "the table saves the row when it applies it";
}

TEST_F(CasinoBaseLayerTest, ClassPopupShowsTheGradesBadgesSignAndEachRowsThirdChip) {
    struct Case {
        std::int8_t grade;
        const char* badge;
        const char* nextBadge; // nullptr: the top grade has one badge
        const char* sign;
        // The chips run 1K, 5K, 10K, 50K, 100K, 500K, 1M, 5M, and row r of grade g shows number g
        // + r counted from zero. Grade 2, row 1 is number 3, the 50K chip; the top grade's last
        // row is number 7, the 5M chip.
        const char* rowChips[3];
    } cases[] = {
        {0, "class/ClassD.webp", "class/ClassC.webp", "class/Next.webp", {"1K.webp", "5K.webp", "10K.webp"}},
        {1, "class/ClassC.webp", "class/ClassB.webp", "class/Next.webp", {"5K.webp", "10K.webp", "50K.webp"}},
        {2, "class/ClassB.webp", "class/ClassA.webp", "class/Next.webp", {"10K.webp", "50K.webp", "100K.webp"}},
        {3, "class/ClassA.webp", "class/ClassS.webp", "class/Next.webp", {"50K.webp", "100K.webp", "500K.webp"}},
        {4, "class/ClassS.webp", "class/ClassSS.webp", "class/Next.webp", {"100K.webp", "500K.webp", "1M.webp"}},
        {5, "class/ClassSS.webp", nullptr, "class/End.webp", {"500K.webp", "1M.webp", "5M.webp"}},
    };
    for (const Case& c : cases) {
        // Set before the layer is made, because the badges, the sign and the chip buttons are
        // checked without opening the popup.
        ex_cInfo[kInfoGrade] = c.grade;
        auto* layer = show(ProbeCasinoLayer::make(true, false));
        const float cx = layer->cx(), cy = layer->cy();
        EXPECT_EQ(layer->m_gradeBadges[0]->getName(), c.badge) << "grade " << int(c.grade);
        EXPECT_EQ(layer->m_gradeBadges[0]->getPosition(), eng::Vec2(cx - 73.75f, cy + 105));
        if (c.nextBadge) {
            // Stops the test here, since the next lines follow the pointer.
            ASSERT_NE(layer->m_gradeBadges[1], nullptr);
            EXPECT_EQ(layer->m_gradeBadges[1]->getName(), c.nextBadge);
            EXPECT_EQ(layer->m_gradeBadges[1]->getPosition(), eng::Vec2(cx + 93.75f, cy + 105));
        } else {
            EXPECT_EQ(layer->m_gradeBadges[1], nullptr);
        }
        EXPECT_EQ(layer->m_nextSign->getName(), c.sign);
        for (int row = 0; row < 3; ++row) {
            const eng::SpriteFrame* expected = eng::SpriteFrameCache::get().getSpriteFrameByName(c.rowChips[row]);
            // Without this a chip missing from the cache would give a null expectation, and a
            // button without a frame would then match it.
            ASSERT_NE(expected, nullptr) << c.rowChips[row];
            eng::MenuItemImage* button = layer->m_chipRowButtons[row];
            // Compares pointers: the button must use the very frame object that the cache holds
            // under this name.
            EXPECT_EQ(button->getNormalImage()->getSpriteFrame(), expected)
                << "grade " << int(c.grade) << " row " << row;
            EXPECT_EQ(button->getTag(), 8 + row);
            EXPECT_EQ(button->getPosition(), eng::Vec2(cx - 100 + 100.0f * row, cy - 124));
        }
        layer->removeFromParent();
    }
}

TEST_F(CasinoBaseLayerTest, ClassPopupNeverRaisesTheRowAndTestsTheThirdChipAtTheMachines) {
    struct Case {
        // The row falls until the balance covers it and stays where it is if it already does.
        // Kinds 0 and 1 go by the row's start, so 499 is one short of row 1. Kinds 3 and 4 go by
        // the third chip: 4000 would cover the start of 500 but not the 5000 chip, so row 2 drops
        // to 0. A balance equal to the chip, 10000, is enough.
        std::int8_t tableKind;
        long long balance;
        std::int8_t row;
        std::int8_t rowAfter;
    } cases[] = {
        {0, 2000, 0, 0},                   // affordable higher rows do not raise it
        {1, 600, 2, 1},                    // row 1 starts at 500
        {1, 499, 2, 0},   {3, 4000, 2, 0}, // slot machine: row 1's third chip is 5000
        {4, 10000, 2, 2},                  // video poker: row 2's third chip is 10000
    };
    for (const Case& c : cases) {
        ex_lMyMoney = c.balance;
        ex_cInfo[kInfoChipRow] = c.row;
        auto* layer = show(ProbeCasinoLayer::make(true, false));
        // Set after the layer is built and before the popup opens, since the row is tested on
        // opening.
        layer->m_cTableKind = c.tableKind;
        layer->popup_visible(1, true);
        EXPECT_EQ(ex_cInfo[kInfoChipRow], c.rowAfter) << "kind " << int(c.tableKind) << " balance " << c.balance;
        layer->popup_disable();
        layer->removeFromParent();
    }
}

TEST_F(CasinoBaseLayerTest, MessageBarKindsShowTheirTextHeightCaptionAndSound) {
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    struct Case {
        int kind;
        std::int8_t language;
        // Index within the language's eight entries: language 11 with text 3 reads entry 11 * 8 +
        // 3 = 91.
        int text;
        float height;
        bool maxBet;
        const char* sound; // nullptr: none
    } cases[] = {
        {0, 1, 3, 68, true, "snd/max_bet.ogg"},  {1, 1, 4, 53.5f, false, "snd/no_money.ogg"},
        {2, 1, 6, 53.5f, false, nullptr},        {1, 0, 4, 53.5f, false, "snd/no_money.ogg"},
        {0, 11, 3, 68, true, "snd/max_bet.ogg"},
    };
    for (const Case& c : cases) {
        ex_cLanguage = c.language;
        // Hides the bar left by the previous case, so that finding it visible proves that this
        // call showed it.
        layer->m_msgBar->setVisible(false);
        const unsigned played = eng::Audio::get().effectsPlayed();
        layer->setMessageBar(c.kind);
        EXPECT_TRUE(layer->isMessageBarVisible());
        EXPECT_EQ(layer->m_msgBarText->getString(), ex_cLangDesc[c.language * 8 + c.text]);
        EXPECT_FLOAT_EQ(layer->m_msgBarText->getPositionY(), c.height);
        EXPECT_EQ(layer->m_msgBarMaxBet->isVisible(), c.maxBet);
        if (c.sound) {
            EXPECT_EQ(eng::Audio::get().lastEffect(), c.sound);
        } else {
            // For a silent kind the count must stand still. lastEffect would not do, as it still
            // names the sound of the case before.
            EXPECT_EQ(eng::Audio::get().effectsPlayed(), played);
        }
    }
    // The last case was of kind 0, so the caption it set is still there to be read.
    EXPECT_EQ(layer->m_msgBarMaxBet->getString(), "Max Bet 100,000");
}

TEST_F(CasinoBaseLayerTest, MessageBarShownAgainRestartsItsTickCount) {
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    layer->setMessageBar(1);
    for (int i = 0; i < 6; ++i)
        layer->messageBarTick(10);
    // Six ticks have passed when the bar is shown again. If the count ran on, the fourth of the
    // next nine ticks would be the tenth and hide the bar; restarted, it lasts through nine and
    // goes at the tenth.
    layer->setMessageBar(0);
    for (int i = 0; i < 9; ++i)
        layer->messageBarTick(10);
    EXPECT_TRUE(layer->isMessageBarVisible());
    layer->messageBarTick(10);
    EXPECT_FALSE(layer->isMessageBarVisible());
}

TEST_F(CasinoBaseLayerTest, BalanceAndLimitLabelsKeepTheirRightEndFixed) {
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    struct Case {
        long long balance;
        const char* text;
        float x; // from the centre
    } cases[] = {
        {0, "0", 111 - 5.5f},
        {100000, "100,000", 111 - 5.5f * 6 - 3},
        {1234567890123LL, "999,999,999,999", 111 - 5.5f * 12 - 9},
    };
    for (const Case& c : cases) {
        ex_lMyMoney = c.balance;
        layer->view_user_ownmoney();
        EXPECT_EQ(layer->m_moneyLabel->getString(), c.text);
        EXPECT_FLOAT_EQ(layer->m_moneyLabel->getPositionX(), layer->cx() + c.x);
    }
    layer->setMaxMinBetTxt(500, 500000);
    EXPECT_EQ(layer->m_minBetLabel->getString(), "500");
    // These two positions are plain numbers without cx(): 246 - 16.5 = 229.5 for "500", and 246 -
    // 33 - 3 = 210 for "500,000".
    EXPECT_FLOAT_EQ(layer->m_minBetLabel->getPositionX(), 246 - 5.5f * 3);
    EXPECT_EQ(layer->m_maxBetLabel->getString(), "500,000");
    EXPECT_FLOAT_EQ(layer->m_maxBetLabel->getPositionX(), 246 - 5.5f * 6 - 3);
}

TEST_F(CasinoBaseLayerTest, SoundSwitchWritesTheSettingsEachTimeAndRestartsTheTitleMusic) {
    auto* layer = show(ProbeCasinoLayer::make(false, true));
    layer->popup_visible(4, true);
    EXPECT_TRUE(layer->m_soundOnButton->isVisible());
    EXPECT_FALSE(layer->m_soundOffButton->isVisible());

    // Each of the two buttons shows a state and is pressed to leave it, so exactly one of them is
    // visible at a time.
    layer->cb_popupbtn_touched(layer->m_soundOnButton); // sound is on: switch it off
    EXPECT_EQ(ex_cInfo[kInfoSound], 0);
    EXPECT_FALSE(layer->m_soundOnButton->isVisible());
    EXPECT_TRUE(layer->m_soundOffButton->isVisible());
    // The file is rewritten at once, without waiting for the popup to close. Between the two
    // writes only the second byte differs, 0 for off and 1 for on.
    EXPECT_EQ(fileBytes("lumaro.dat"), (std::vector<unsigned char>{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(eng::Audio::get().isBackgroundMusicPlaying());

    layer->cb_popupbtn_touched(layer->m_soundOffButton);
    EXPECT_EQ(ex_cInfo[kInfoSound], 1);
    EXPECT_TRUE(layer->m_soundOnButton->isVisible());
    EXPECT_EQ(fileBytes("lumaro.dat"), (std::vector<unsigned char>{0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(eng::Audio::get().currentMusic(), "snd/main_tilte_bgm.ogg");
    // The audio object is shared, so the music would otherwise play on into the next test.
    eng::Audio::get().stopBackgroundMusic();
}

TEST_F(CasinoBaseLayerTest, OptionColumnMakesRoomForThePrivacyButtonOnlyWhenConsentApplies) {
    for (bool consent : {false, true}) {
        // The host's answer must be in place before the layer is made, because the privacy button
        // is built, or left out, at that point.
        host->answers["ump_getConsentOn"] = consent;
        auto* layer = show(ProbeCasinoLayer::make(false, false));
        // Without the privacy button the column sits 20 lower: the sound button is at cy + 60
        // instead of cy + 80.
        const float shift = consent ? 0 : -20;
        EXPECT_FLOAT_EQ(layer->m_soundOnButton->getPositionY(), layer->cy() + 80 + shift);
        EXPECT_EQ(layer->m_privacyButton != nullptr, consent);
        if (consent) {
            EXPECT_FLOAT_EQ(layer->m_privacyButton->getPositionY(), layer->cy() - 240);
            layer->popup_visible(4, true);
            layer->cb_popupbtn_touched(layer->m_privacyButton);
            // Pressing the button closes the options popup as well as asking the host for its
            // privacy options.
            EXPECT_EQ(ex_cPopupType, 0);
            EXPECT_EQ(host->callsNamed("ump_showPrivacyOptions").size(), 1u);
        }
        layer->removeFromParent();
    }
}

TEST_F(CasinoBaseLayerTest, ShopShowsBuyUntilTheHostSendsPricesAndChargesTheProductPressed) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    for (eng::Label* price : layer->m_shopPrices)
        EXPECT_EQ(price->getString(), "BUY");

    // Six prices separated by bars arrive for the five labels checked here, which take the first
    // five in order. The layer already exists at this point, so it must pick up prices that come
    // late.
    setChargePrices("$0.99|$1.99|$4.99|$9.99|$19.99|$2.99");
    layer->popup_visible(2, true);
    const char* expected[] = {"$0.99", "$1.99", "$4.99", "$9.99", "$19.99"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(layer->m_shopPrices[i]->getString(), expected[i]);

    layer->cb_popupbtn_touched(layer->m_shopButtons[3]);
    const std::vector<HostCall> charges = host->callsNamed("doCharge");
    ASSERT_EQ(charges.size(), 1u);
    // The host gets the button's index counted from zero, so the fourth product is charged as 3.
    // The shop closes with the press.
    EXPECT_EQ(charges[0].args, (std::vector<HostValue>{HostValue(3LL)}));
    EXPECT_EQ(ex_cPopupType, 0);
}

TEST_F(CasinoBaseLayerTest, LinkButtonsCallTheHostAndTheShortcutOpensTheShop) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    // The cast is unchecked, so the tag must belong to a child that really is a menu item.
    auto item = [](eng::Node* menu, int tag) { return static_cast<eng::MenuItem*>(menu->getChildByTag(tag)); };
    layer->popup_visible(4, true);
    layer->cb_popupbtn_touched(item(layer->m_optionMenu, 13));
    const std::vector<HostCall> reviews = host->callsNamed("doGameCall");
    ASSERT_EQ(reviews.size(), 1u);
    EXPECT_EQ(reviews[0].args, (std::vector<HostValue>{HostValue(std::string("com.velstra.lumaro"))}));
    layer->cb_popupbtn_touched(item(layer->m_optionMenu, 14));
    EXPECT_EQ(host->callsNamed("doFacebookVelstra").size(), 1u);
    layer->cb_popupbtn_touched(item(layer->m_optionMenu, 15));
    // Holds 15 alone: the presses with tags 13 and 14 were answered by the base and never reached
    // the screen.
    EXPECT_EQ(layer->passedTags, std::vector<int>{15}) << "customer service is the screen's own";
    layer->popup_disable();

    layer->popup_visible(8, true);
    // The shop replaces the class popup with no popup_disable in between, so opening it has to
    // hide the elements of the popup before it, as the check of the class rows confirms.
    layer->cb_popupbtn_touched(item(layer->m_shortcutMenu, 20));
    EXPECT_EQ(ex_cPopupType, 2);
    EXPECT_TRUE(layer->m_shopMenu->isVisible());
    EXPECT_FALSE(layer->m_classRows[0]->isVisible());
}

TEST_F(CasinoBaseLayerTest, ShareOnTheClassPopupOpensTheExtraLinkAndLeavesThePopupOpen) {
    auto* layer = show(ProbeCasinoLayer::make(true, false));
    // Opened as not closable, the form in which OK is the button to leave with. The check below
    // makes sure that Share has not taken it away.
    layer->popup_visible(1, false);
    layer->cb_popupbtn_touched(layer->m_shareButton);
    EXPECT_EQ(host->callsNamed("doEtcLink").size(), 1u);
    EXPECT_EQ(ex_cPopupType, 1);
    EXPECT_TRUE(layer->m_okButton->isVisible());
    EXPECT_TRUE(layer->passedTags.empty()) << "the base answers Share itself";
}

TEST_F(CasinoBaseLayerTest, CapturedPictureIsDroppedWhenThePopupClosesOrTheScreenIsLeft) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    for (bool leaving : {false, true}) {
        eng::Sprite* picture = eng::Sprite::create("popup/Window.webp");
        // Without this hold the sprite would be destroyed once the layer let go, and the checks
        // after that would read freed memory.
        picture->retain(); // the test's own hold, to look at it afterwards
        layer->showCapturedSprite(picture, {240, 400}, 60);
        // Lets the hold from creation lapse at the end of the frame, so that the count below holds
        // only the three lasting owners.
        frames(1);
        EXPECT_EQ(picture->getParent(), layer);
        EXPECT_EQ(picture->referenceCount(), 3) << "the test, the layer's tree and the screen's hold";
        if (leaving) {
            layer->pre_replaceScene();
        } else {
            // Showing and closing any popup is one way to lose the picture, leaving the screen the
            // other. Leaving comes second because the same layer serves both rounds.
            layer->popup_visible(6, true);
            layer->popup_disable();
        }
        EXPECT_EQ(picture->getParent(), nullptr);
        frames(1); // a removed node is let go at the end of the frame
        // Only the test's hold is left, so the layer has dropped both the tree's reference and its
        // own. A count of 2 would mean that one of them leaked.
        EXPECT_EQ(picture->referenceCount(), 1);
        picture->release();
    }
}

TEST_F(CasinoBaseLayerTest, ClassInformationMarksTheCurrentGradeRow) {
    ex_cInfo[kInfoGrade] = 2;
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(layer->m_classRows[i]->getPositionY(), layer->bottom() + 200 + 70 * i);
    layer->popup_visible(8, true);
    // Grade 2 is the third row from the bottom: 200 + 2 * 70 = 340, and the marker stands 20 above
    // that at 360.
    EXPECT_EQ(layer->m_nowMarker->getPosition(), eng::Vec2(layer->left() + 96, layer->bottom() + 200 + 140 + 20));
    // The row of the current grade gets Class1, the bottom row Class2 and the rest Class0. With
    // grade 2 the first two fall on different rows, so each can be seen.
    const char* backgrounds[] = {"class/Class2.webp", "class/Class0.webp", "class/Class1.webp",
                                 "class/Class0.webp", "class/Class0.webp", "class/Class0.webp"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(layer->m_classRows[i]->getName(), backgrounds[i]);
    // Grade 0 has no threshold caption; the others have theirs.
    EXPECT_EQ(layer->m_classRows[0]->getChildren().size(), 1u);
    EXPECT_EQ(layer->m_classRows[3]->getChildren().size(), 2u);
}

} // namespace
