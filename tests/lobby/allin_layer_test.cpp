#include "lobby/allin_layer.h"

#include "engine/particles.h"
#include "host/host_callbacks.h"
#include "lobby_layer_fixture.h"
#include "state/grades.h"

#include <string>
#include <vector>

namespace {

class AllinLayerTest : public LobbyLayerTest {
protected:
    // One frame runs before the lookup so that the director has the new scene in front. A failed
    // ASSERT in this helper ends the helper, not the test that called it.
    void open() {
        run(AllinLayer::createScene());
        frames(1);
        allin = dynamic_cast<AllinLayer*>(running_screen_info());
        ASSERT_NE(allin, nullptr);
    }
    // The intro: the light blinks for two seconds, then the casino dims for one.
    void pastIntro() { seconds(3.2f); }
    // Gives null for a hidden button as well as for a missing one, and tapItem() then fails with a
    // message instead of tapping something the player could not see.
    eng::MenuItem* item(const std::string& name) const { return dynamic_cast<eng::MenuItem*>(findShown(allin, name)); }
    bool shown(const std::string& name) const { return findShown(allin, name) != nullptr; }
    // Counts the particle systems that are direct children of the layer; one placed deeper in the
    // tree would be missed.
    int fireworks() const {
        int n = 0;
        for (eng::Node* child : allin->getChildren())
            n += dynamic_cast<eng::ParticleSystem*>(child) != nullptr;
        return n;
    }
    // Buys product `tap` in the shop; the host credits `chips` shortly after.
    void buy(const std::string& product, int chips) {
        // This works only while the choice is showing, so callers first get past the intro on a
        // visit without a special offer.
        tapItem(item("allin/ChipShop.webp"));
        ASSERT_EQ(allin->popupKind(), AllinLayer::kShopPopup);
        tapItem(item(product));
        setCharge(chips);
        // Twelve frames are 0.2 s, which gives the layer time to notice the credit before the
        // caller looks at its phase.
        frames(12);
    }

    AllinLayer* allin = nullptr;
};

TEST_F(AllinLayerTest, SpecialOfferOnTheSecondAndFourthOfEveryFourVisits) {
    // The visit counter starts at zero in the fresh state and is left alone here. Visits five and
    // six repeat the answers of visits one and two, which shows that the round starts over after
    // four.
    const bool offers[6] = {false, true, false, true, false, true};
    for (int visit = 0; visit < 6; ++visit) {
        open();
        pastIntro();
        EXPECT_EQ(allin->hasSpecialOffer(), offers[visit]) << "visit " << visit + 1;
        EXPECT_EQ(shown("event/event.webp"), offers[visit]) << "visit " << visit + 1;
        EXPECT_EQ(shown("shop/Shop.webp"), offers[visit]) << "visit " << visit + 1;
        EXPECT_EQ(shown("allin/FreeChip.webp"), !offers[visit]) << "visit " << visit + 1;
        EXPECT_EQ(shown("allin/ChipShop.webp"), !offers[visit]) << "visit " << visit + 1;
        eng::Director::get().reset();
    }
}

TEST_F(AllinLayerTest, PicturesAreDrawnInTheirOwnColoursOnTheBlackGround) {
    open();
    // Colours multiply down the tree: nothing above the pictures may tint them.
    for (const char* picture : {"allin/Casino00.webp", "allin/NoMore.webp", "allin/FreeChip.webp"}) {
        // The search includes hidden nodes, because the free chip button is not shown yet during
        // the intro.
        const eng::Node* node = findNamed(allin, picture);
        ASSERT_NE(node, nullptr) << picture;
        // The walk starts at the parent, so a picture's own colour is left out and the colours
        // above it are compared up to the root.
        for (const eng::Node* n = node->getParent(); n; n = n->getParent())
            EXPECT_EQ(n->getColor(), eng::colors::White) << picture;
    }
}

TEST_F(AllinLayerTest, ChoiceWaitsForTheIntro) {
    open();
    // At 2.5 s the blinking is over but the dimming is still running, so the choice must stay
    // hidden.
    seconds(2.5f);
    EXPECT_EQ(allin->phase(), AllinLayer::Intro);
    EXPECT_FALSE(shown("allin/FreeChip.webp"));
    backKey(); // does nothing during the intro
    EXPECT_EQ(allin->popupKind(), AllinLayer::kNoPopup);
    EXPECT_EQ(front(), "AllinLayer");
    // Together with the 2.5 s above this makes 3.2 s, just past the three seconds of the intro.
    seconds(0.7f);
    EXPECT_TRUE(shown("allin/FreeChip.webp"));
}

TEST_F(AllinLayerTest, FreeRestartGivesOneHundredThousandAtTheLowestClassAndOpensTheSelectScreen) {
    // The starting values all differ from the expected ones, so an assignment left out of the
    // restart would show up below.
    ex_lMyMoney = 37;
    ex_cInfo[kInfoGrade] = 2;
    ex_cInfo[kInfoChipRow] = 0;
    open();
    pastIntro();
    tapItem(item("allin/FreeChip.webp"));
    EXPECT_EQ(ex_lMyMoney, 100000);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 0);
    EXPECT_EQ(ex_cInfo[kInfoChipRow], 1);
    EXPECT_EQ(ex_bFreeCharge, 1);
    EXPECT_EQ(savedInt64("lumaroMoney.dat", 0), 100000);
    EXPECT_EQ(host->callsNamed("doRewardAdOn").size(), 1u);
    // The money, the class and the file are changed at once, while the screen stays for a pause of
    // 0.4 s. The 27 frames that follow outlast its 24.
    EXPECT_EQ(front(), "AllinLayer");
    seconds(0.45f);
    EXPECT_EQ(front(), "SelectLayer");
}

TEST_F(AllinLayerTest, PurchaseAcrossAThresholdShowsTheClassChangeThenShares) {
    ex_lMyMoney = 50;
    open();
    pastIntro();
    // The balance becomes 1500050, which lifts grade 0 straight to grade 2. The screen therefore
    // shows ClassD as the old class and ClassB as the new one, with nothing for the class between.
    buy("shop/Buy3.webp", 1500000);
    const auto charges = host->callsNamed("doCharge");
    ASSERT_EQ(charges.size(), 1u);
    // The host receives a product index counted from zero, so the third shop button sends 2.
    EXPECT_EQ(std::get<long long>(charges[0].args.at(0)), 2);
    EXPECT_EQ(allin->phase(), AllinLayer::ClassChange);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 2);
    EXPECT_EQ(bytesOf("lumaro.dat").at(3), 2);
    EXPECT_TRUE(shown("levelup/ClassD.webp"));
    EXPECT_TRUE(shown("levelup/ClassB.webp"));
    EXPECT_FALSE(shown("allin/Lobby.webp"));
    EXPECT_FALSE(shown("allin/FreeChip.webp"));
    // The screen is captured as soon as the class change shows, before the player has asked to
    // share it.
    EXPECT_EQ(host->callsNamed("doCaptureScreen").size(), 1u);
    EXPECT_GT(fireworks(), 0);

    tapItem(item("popup/Share.webp"));
    EXPECT_EQ(allin->popupKind(), AllinLayer::kSharePopup);
    EXPECT_EQ(ex_bFireStop, 1);
    EXPECT_FALSE(shown("levelup/ClassB.webp"));
    EXPECT_TRUE(isShown(findLabel(allin, "Would you like Posting on Facebook?")));
    tapItem(item("popup/Yes.webp"));
    // Sharing waits 0.3 s before the select screen opens, and 0.35 s is enough to pass that.
    seconds(0.35f);
    EXPECT_EQ(front(), "SelectLayer");
}

TEST_F(AllinLayerTest, PurchaseBelowTheThresholdJustShowsTheLobbyButton) {
    // 50 and 100000 make 100050, short of the 200000 that grade 1 needs, so there is no class
    // change and no fireworks.
    ex_lMyMoney = 50;
    open();
    pastIntro();
    buy("shop/Buy1.webp", 100000);
    EXPECT_EQ(allin->phase(), AllinLayer::Purchased);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 0);
    EXPECT_TRUE(shown("allin/Lobby.webp"));
    EXPECT_FALSE(shown("allin/FreeChip.webp"));
    EXPECT_FALSE(shown("allin/ChipShop.webp"));
    EXPECT_EQ(fireworks(), 0);
    backKey(); // once the Lobby button shows, the back key leaves
    seconds(0.45f);
    EXPECT_EQ(front(), "SelectLayer");
}

TEST_F(AllinLayerTest, BackKeyOpensTheShopFromTheChoiceAndClosesItAgain) {
    open();
    pastIntro();
    backKey();
    EXPECT_EQ(allin->popupKind(), AllinLayer::kShopPopup);
    // The buttons behind the popup stay visible but are disabled; item() would return null here if
    // they were hidden.
    EXPECT_FALSE(item("allin/FreeChip.webp")->isEnabled());
    backKey();
    EXPECT_EQ(allin->popupKind(), AllinLayer::kNoPopup);
    EXPECT_TRUE(item("allin/FreeChip.webp")->isEnabled());
    EXPECT_EQ(front(), "AllinLayer");
}

TEST_F(AllinLayerTest, BackKeyOnTheSpecialOfferShowsTheChoice) {
    // A counter of 1 stands for one visit already made, so this one is the second of the round and
    // brings the offer.
    ex_cInfo[kInfoAllinVisits] = 1;
    open();
    pastIntro();
    ASSERT_EQ(allin->popupKind(), AllinLayer::kOfferPopup);
    backKey();
    EXPECT_EQ(allin->popupKind(), AllinLayer::kNoPopup);
    EXPECT_TRUE(shown("allin/FreeChip.webp"));
    EXPECT_TRUE(shown("allin/ChipShop.webp"));
}

TEST_F(AllinLayerTest, SpecialOfferItemBuysTheSixthProduct) {
    ex_cInfo[kInfoAllinVisits] = 3;
    // The price is put in place before the screen is built, so that the offer can show it.
    std::snprintf(ex_szChargeMoney[5], sizeof ex_szChargeMoney[5], "$2.99");
    open();
    pastIntro();
    ASSERT_EQ(allin->popupKind(), AllinLayer::kOfferPopup);
    EXPECT_TRUE(isShown(findLabel(allin, "$2.99")));
    tapItem(item("popup/Ok.webp"));
    const auto charges = host->callsNamed("doCharge");
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(std::get<long long>(charges[0].args.at(0)), 5);
    // The host has not credited anything at this point, yet pressing Ok already leads from the
    // offer to the ordinary choice.
    EXPECT_TRUE(shown("allin/FreeChip.webp"));
}

TEST_F(AllinLayerTest, BackKeyDuringTheClassChangeAndTheShareQuestionLeavesForTheSelectScreen) {
    for (bool askShare : {false, true}) {
        // The first round ends with more money and a higher grade, so without these resets the
        // second purchase would not cross the threshold.
        ex_lMyMoney = 10;
        ex_cInfo[kInfoGrade] = 0;
        ex_cInfo[kInfoAllinVisits] = 0; // no special offer on the first visit
        open();
        pastIntro();
        // 300010 chips reach the 200000 threshold and raise the grade from 0 to 1.
        buy("shop/Buy2.webp", 300000);
        ASSERT_EQ(allin->phase(), AllinLayer::ClassChange);
        if (askShare) {
            tapItem(item("popup/Share.webp"));
            ASSERT_EQ(allin->popupKind(), AllinLayer::kSharePopup);
        }
        backKey();
        EXPECT_EQ(ex_bFireStop, 1);
        seconds(0.45f);
        EXPECT_EQ(front(), "SelectLayer") << (askShare ? "share question" : "class change");
        eng::Director::get().reset();
    }
}

TEST_F(AllinLayerTest, EachWayToTheSelectScreenKeepsItsOwnPause) {
    struct Way {
        const char* name;
        bool classChange;                 // buy across a threshold first (else a purchase that keeps the class)
        std::vector<const char*> presses; // buttons pressed in turn; "back" for the back key
        float pause;                      // seconds before the select screen opens; 0 for at once
    };
    const Way ways[] = {
        {"free chip", false, {"allin/FreeChip.webp"}, 0.4f},
        {"lobby button", false, {"allin/Lobby.webp"}, 0},
        {"back key beside the lobby button", false, {"back"}, 0},
        {"class change goes on", true, {"levelup/ButtonOk.webp"}, 0},
        {"share answered yes", true, {"popup/Share.webp", "popup/Yes.webp"}, 0.3f},
        {"share answered no", true, {"popup/Share.webp", "popup/No.webp"}, 0},
    };
    for (const Way& way : ways) {
        ex_lMyMoney = 10;
        ex_cInfo[kInfoGrade] = 0;
        ex_cInfo[kInfoAllinVisits] = 0; // no special offer on the first visit
        open();
        pastIntro();
        // Apart from the free chip, the ways start at buttons that appear after a purchase. With
        // 10 chips in hand, 1500000 more crosses a threshold and 100000 more does not.
        if (std::string(way.presses.front()) != "allin/FreeChip.webp")
            buy("shop/Buy1.webp", way.classChange ? 1500000 : 100000);
        for (const char* press : way.presses) {
            if (std::string(press) == "back") {
                backKey();
            } else {
                eng::MenuItem* button = item(press);
                ASSERT_NE(button, nullptr) << way.name << ": " << press;
                tapItem(button);
            }
        }
        // A scene change asked for without a pause needs a frame to take effect.
        frames(1);
        if (way.pause > 0) {
            EXPECT_EQ(front(), "AllinLayer") << way.name;
            // For a pause of 0.4 s, the frame of the tap, the one above and 21 more make 23, one
            // short of the 24 that the pause lasts. The six frames after that carry it over the
            // end.
            seconds(way.pause - 0.05f);
            EXPECT_EQ(front(), "AllinLayer") << way.name;
            seconds(0.1f);
        }
        EXPECT_EQ(front(), "SelectLayer") << way.name;
        eng::Director::get().reset();
    }
}

} // namespace
