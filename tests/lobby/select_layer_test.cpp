#include "lobby/select_layer.h"

#include "engine/label.h"
#include "frame/popup_rules.h"
#include "host/host_callbacks.h"
#include "lobby/select_rules.h"
#include "lobby_layer_fixture.h"

namespace {

class SelectLayerTest : public LobbyLayerTest {
protected:
    // The frame after the scene starts lets the screen come to the front, where the cast confirms
    // that it is the real one.
    void open() {
        run(SelectLayer::createScene());
        frames(1);
        select = dynamic_cast<SelectLayer*>(running_screen_info());
        ASSERT_NE(select, nullptr);
    }
    // Finds only buttons that are visible now; for a hidden one the result is null and tapItem
    // fails the test.
    eng::MenuItem* item(const std::string& name) const { return dynamic_cast<eng::MenuItem*>(findShown(select, name)); }
    // One tick is six frames, a tenth of a second at 60 frames per second.
    void ticks(int n) { frames(6 * n); }

    SelectLayer* select = nullptr;
};

TEST_F(SelectLayerTest, FiveHundredChipsOpenBlackjackButVideoPokerLeadsToTheOutOfChipsScreen) {
    struct Case {
        const char* button;
        const char* lands;
    } cases[] = {
        {"mode_select/Blackjack00.webp", "BlackjackLayer"},
        {"mode_select/VideoPoker00.webp", "AllinLayer"},
        {"mode_select/SlotMachine00.webp", "AllinLayer"},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that every button is tried with the same 500 chips.
        ex_lMyMoney = 500;
        open();
        tapItem(item(c.button));
        frames(1);
        EXPECT_EQ(front(), c.lands) << c.button;
        EXPECT_TRUE(eng::Audio::get().currentMusic().empty()) << c.button;
        eng::Director::get().reset();
    }
    ex_lMyMoney = 99;
    open();
    tapItem(item("mode_select/Blackjack00.webp"));
    frames(1);
    EXPECT_EQ(front(), "AllinLayer");
}

// The option popup shows the shown part of the id and customer service sends it; neither reads past the id,
// whatever its memory holds.
TEST_F(SelectLayerTest, CustomerServiceSendsTwelveCharactersOfTheIdAtMost) {
    // Fills the whole array and leaves no terminating zero, so code that searched for the end of
    // the text would run past it.
    std::memset(ex_szUuid, 'X', sizeof ex_szUuid);
    open();
    select->popup_visible(kPopupOptions, true);
    tapItem(item("option/CS.webp"));
    ASSERT_EQ(host->callsNamed("doReward").size(), 1u);
    EXPECT_EQ(host->callsNamed("doReward")[0].args, std::vector<HostValue>{HostValue(std::string(12, 'X'))});
}

TEST_F(SelectLayerTest, TableThatIsNotBuiltKeepsThePlayerHere) {
    ex_lMyMoney = 500;
    open();
    tapItem(item("mode_select/Baccarat00.webp"));
    frames(1);
    EXPECT_EQ(front(), "SelectLayer");
    EXPECT_EQ(eng::Audio::get().currentMusic(), "snd/game_select_bgm.ogg");
    // The screen still works: blackjack opens.
    tapItem(item("mode_select/Blackjack00.webp"));
    frames(1);
    EXPECT_EQ(front(), "BlackjackLayer");
}

TEST_F(SelectLayerTest, ReviewRequestOpensOnceAfterTheThirdStartAndOkOpensTheStorePage) {
    ex_cInfo[kInfoReviewCounter] = 3;
    open();
    EXPECT_EQ(ex_cPopupType, kPopupReview);
    // Opening the screen moves the counter from 3 to 10 and saves it, which is why the second
    // opening below shows no popup.
    EXPECT_EQ(ex_cInfo[kInfoReviewCounter], 10);
    EXPECT_EQ(bytesOf("lumaro.dat").at(2), 10);
    tapItem(item("popup/Ok.webp"));
    EXPECT_EQ(ex_cPopupType, kPopupNone);
    const auto calls = host->callsNamed("doGameCall");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(0)), "com.velstra.lumaro");

    eng::Director::get().reset();
    open();
    EXPECT_EQ(ex_cPopupType, kPopupNone);
}

TEST_F(SelectLayerTest, FreeChipsAreAnnouncedForTwoSeconds) {
    ex_bFreeCharge = 1;
    open();
    EXPECT_EQ(ex_bFreeCharge, 0);
    ASSERT_TRUE(select->isMessageBarVisible());
    EXPECT_TRUE(isShown(findLabel(select, "Free chips are fully received.")));
    // 19 ticks are 114 frames and the bar still shows; the 20th makes 120 frames, the full two
    // seconds.
    ticks(19);
    EXPECT_TRUE(select->isMessageBarVisible());
    ticks(1);
    EXPECT_FALSE(select->isMessageBarVisible());
}

TEST_F(SelectLayerTest, BackKeyClosesAPopupFirstThenReturnsToTheTitle) {
    open();
    tapItem(item("mode_select/Shop.webp"));
    ASSERT_EQ(ex_cPopupType, kPopupShop);
    backKey();
    EXPECT_EQ(ex_cPopupType, kPopupNone);
    EXPECT_EQ(front(), "SelectLayer");
    // With no popup left, the same key now leaves the screen.
    backKey();
    frames(1);
    EXPECT_EQ(front(), "TitleLayer");
}

TEST_F(SelectLayerTest, TopBarBackReturnsToTheTitle) {
    open();
    tapItem(item("common/Back.webp"));
    frames(1);
    EXPECT_EQ(front(), "TitleLayer");
}

TEST_F(SelectLayerTest, PurchaseDuringTheShopPopupIsShownOnlyAfterItCloses) {
    ex_lMyMoney = 150000;
    open();
    tapItem(item("mode_select/Shop.webp"));
    // Raises the balance from 150000 to 250000, past the 200000 that grade 1 needs, while the shop
    // popup is still open.
    setCharge(100000);
    EXPECT_EQ(ex_lMyMoney, 250000);
    ticks(3);
    EXPECT_EQ(ex_cCharge, 1); // the timer waits while the popup is open
    EXPECT_FALSE(isShown(findNamed(select, "levelup/ButtonOk.webp")));
    tapItem(item("popup/Close.webp"));
    // The first tick after closing handles the waiting purchase: the flag clears, the grade rises
    // and the celebration appears.
    ticks(1);
    EXPECT_EQ(ex_cCharge, 0);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 1);
    EXPECT_TRUE(isShown(findNamed(select, "levelup/ButtonOk.webp")));
    // The celebration is dismissed by the back key before anything else.
    backKey();
    EXPECT_FALSE(isShown(findNamed(select, "levelup/ButtonOk.webp")));
    EXPECT_EQ(front(), "SelectLayer");
}

} // namespace
