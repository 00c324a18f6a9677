/*
 * Drives the bonus screen through taps and the back key and checks the wheel, the chip reel, the
 * buttons and the prize they lead to. open() shows the screen and keeps a pointer to its layer,
 * and the small finders look up its parts afresh by picture or type. The prize is drawn when the
 * user spins or skips, shown when the phase becomes Stopped, and credited only when it is
 * collected. Tests that open the screen a second time reset the director first.
 */
#include "bonus/bonus_layer.h"

#include "../lobby/lobby_layer_fixture.h"
#include "engine/label.h"
#include "frame/slot_list_view.h"
#include "state/grades.h"

namespace {

class BonusLayerTest : public LobbyLayerTest {
protected:
    // The layer is the scene's first child, and one frame is run before it is looked up. The
    // pointer is borrowed from the running scene, so it must not be used after a director reset
    // until open() has set it again.
    void open(bool chance) {
        run(BonusLayer::createScene(chance));
        frames(1);
        layer = dynamic_cast<BonusLayer*>(eng::Director::get().getRunningScene()->getChildren().front());
        ASSERT_NE(layer, nullptr);
    }
    eng::MenuItem* button(const char* picture) const { return dynamic_cast<eng::MenuItem*>(findNamed(layer, picture)); }
    eng::MenuItem* spinButton() const { return button("bonusgame/ButtonSpin.webp"); }
    eng::MenuItem* getButton() const { return button("bonusgame/ButtonGet.webp"); }
    eng::MenuItem* skipButton() const { return button("bonusgame/ButtonSkip.webp"); }
    // Gives an empty string when the Get button has no label among its direct children.
    std::string prizeText() const {
        for (eng::Node* child : getButton()->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child))
                return label->getString();
        return "";
    }
    SlotListView* chipReel() const {
        for (eng::Node* child : layer->getChildren())
            if (auto* reel = dynamic_cast<SlotListView*>(child))
                return reel;
        return nullptr;
    }
    // The amount the chip reel shows in the middle of its window.
    int reelChipIndex() const {
        // Cell positions are relative to the scrolled inner container, so its offset is added
        // first. With an offset of -80, a cell at 120 with a middle anchor has its bottom at -80 +
        // 120 - 20 = 20 and its middle at 40, inside the band from 16 to 48. The band is narrower
        // than the 40 of a cell, which keeps neighbours out, and -1 means that no cell is centred.
        SlotListView* reel = chipReel();
        const float innerY = reel->getInnerContainerPosition().y;
        for (std::size_t i = 0; i < reel->getItemCount(); ++i) {
            const eng::Node* cell = reel->getItem(i);
            const float bottom = innerY + cell->getPositionY() - cell->getAnchorPoint().y * 40;
            const float middle = bottom + 20;
            if (middle > 16 && middle < 48)
                return cell->getTag();
        }
        return -1;
    }
    // The picture depends on the drawn sector, so it must be looked up after the draw.
    eng::Node* multiplierPicture() const { return findNamed(layer, bonus_multiplier_picture(layer->prize().sector)); }
    float wheelRotation() const { return findNamed(layer, "bonusgame/Circle02.webp")->getRotation(); }
    // The frame limit keeps a wheel that does not stop from hanging the run; the caller's own
    // checks then show the failure.
    void spinToTheEnd() {
        tapItem(spinButton());
        for (int i = 0; i < 1200 && layer->phase() != BonusLayer::Stopped; ++i)
            frames(1);
    }

    BonusLayer* layer = nullptr;
};

TEST_F(BonusLayerTest, HeadingAndMusicFollowTheMode) {
    open(false);
    EXPECT_EQ(g_bBonusgame, 0);
    EXPECT_NE(findNamed(layer, "bonusgame/TextEveryday.webp"), nullptr);
    EXPECT_EQ(findNamed(layer, "bonusgame/TextChance.webp"), nullptr);
    EXPECT_EQ(eng::Audio::get().currentMusic(), "snd/atten_bgm.ogg");
    // Clears the first scene, so that the second half sees only what the chance mode puts up.
    eng::Director::get().reset();
    open(true);
    EXPECT_EQ(g_bBonusgame, 1);
    EXPECT_NE(findNamed(layer, "bonusgame/TextChance.webp"), nullptr);
}

TEST_F(BonusLayerTest, SpinTurnsTheWheelThenTheReelStopsOnTheDrawnChipAndGetShowsThePrize) {
    ex_cInfo[kInfoGrade] = 2;
    open(false);
    EXPECT_TRUE(isShown(spinButton()));
    EXPECT_FALSE(isShown(getButton()));
    tapItem(spinButton());
    EXPECT_EQ(layer->phase(), BonusLayer::Spinning);
    EXPECT_FALSE(isShown(spinButton()));
    EXPECT_TRUE(isShown(skipButton()));
    EXPECT_FALSE(isShown(multiplierPicture()));

    // Both flags catch moments that are gone by the time the phase is Stopped, so they are
    // gathered frame by frame.
    bool reelStartedOnALapStart = false;
    bool landedBeforeTheReel = false;
    for (int i = 0; i < 1200 && layer->phase() == BonusLayer::Spinning; ++i) {
        // Read before the frame runs, so the change from Idle is seen on the very frame the reel
        // starts. On that frame the wheel must be at angle 0 with at least three laps behind it.
        const bool reelIdle = chipReel()->motion().mode() == ReelMotion::Idle;
        frames(1);
        if (reelIdle && chipReel()->motion().mode() != ReelMotion::Idle)
            reelStartedOnALapStart = layer->wheel().angle() == 0 && layer->wheel().laps() >= 3;
        if (layer->wheel().done() && chipReel()->motion().mode() != ReelMotion::Idle)
            landedBeforeTheReel = true;
    }
    ASSERT_EQ(layer->phase(), BonusLayer::Stopped);
    EXPECT_TRUE(reelStartedOnALapStart);
    EXPECT_TRUE(landedBeforeTheReel);
    EXPECT_TRUE(isShown(multiplierPicture()));
    EXPECT_FLOAT_EQ(wheelRotation(), layer->prize().targetAngle + 0.5f);
    EXPECT_EQ(reelChipIndex(), layer->prize().chipIndex);
    // At grade 2 the drawn chip has to lie between 2 and 5.
    EXPECT_GE(layer->prize().chipIndex, 2);
    EXPECT_LE(layer->prize().chipIndex, 5);
    EXPECT_FALSE(isShown(skipButton()));
    EXPECT_TRUE(isShown(getButton()));
    EXPECT_EQ(prizeText(), std::to_string(layer->prize().prize));
    EXPECT_EQ(eng::Audio::get().lastEffect(), "snd/atten_3result.ogg");
}

TEST_F(BonusLayerTest, GetCreditsAndSavesThePrizeThenLeavesForTheTitle) {
    ex_lMyMoney = 150000;
    open(true);
    spinToTheEnd();
    // Copied before the tap, because Get leaves this screen and the layer may go with it.
    const std::int32_t prize = layer->prize().prize;
    tapItem(getButton());
    frames(1);
    EXPECT_EQ(ex_lMyMoney, 150000 + prize);
    EXPECT_EQ(savedInt64("lumaroMoney.dat", 0), 150000 + prize);
    EXPECT_EQ(front(), "TitleLayer");
    EXPECT_EQ(opened[Screen::MoreGames], 0);
    EXPECT_TRUE(eng::Audio::get().currentMusic().empty());
    // The grade is checked again: a prize that crosses 200,000 lifts grade 0 to 1 and tells the host.
    EXPECT_EQ(ex_cInfo[kInfoGrade], grade_for_balance(ex_lMyMoney));
    // The prize is random, so the expected count follows from the balance: from 150000, a prize of
    // 50000 or more gives one call and a smaller one gives none.
    EXPECT_EQ(host->callsNamed("doGradeChange").size(), ex_lMyMoney >= 200000 ? 1u : 0u);
}

TEST_F(BonusLayerTest, EverydayBonusGoesToTheMoreGamesScreenWhenItIsAvailable) {
    open(false);
    spinToTheEnd();
    tapItem(getButton());
    frames(1);
    EXPECT_EQ(front(), "MoreLayer");

    // With the More Games screen reported as not ready, the same steps must end at the title.
    set_screen_ready_check(Screen::MoreGames, [] { return false; });
    eng::Director::get().reset();
    open(false);
    spinToTheEnd();
    tapItem(getButton());
    frames(1);
    EXPECT_EQ(front(), "TitleLayer");
}

// With no spin before it, Skip has to make the draw itself and put wheel, reel and buttons
// straight into their final places.
TEST_F(BonusLayerTest, SkipBeforeSpinningStillDrawsAndShowsThePrizeAtOnce) {
    ex_lMyMoney = 1000;
    ex_cInfo[kInfoGrade] = 5;
    open(true);
    tapItem(skipButton());
    EXPECT_EQ(layer->phase(), BonusLayer::Stopped);
    EXPECT_GE(layer->prize().prize, 200000);
    EXPECT_FALSE(isShown(spinButton()));
    EXPECT_FALSE(isShown(skipButton()));
    EXPECT_TRUE(isShown(getButton()));
    EXPECT_TRUE(isShown(multiplierPicture()));
    EXPECT_FLOAT_EQ(wheelRotation(), layer->prize().targetAngle + 0.5f);
    EXPECT_EQ(reelChipIndex(), layer->prize().chipIndex);
    EXPECT_EQ(prizeText(), std::to_string(layer->prize().prize));
    EXPECT_EQ(ex_lMyMoney, 1000); // credited only by Get
    // Further frames must not set the wheel moving again or change the phase.
    frames(300);
    EXPECT_EQ(layer->phase(), BonusLayer::Stopped);
    EXPECT_FLOAT_EQ(wheelRotation(), layer->prize().targetAngle + 0.5f);
}

TEST_F(BonusLayerTest, SkipWhileSpinningStopsWheelAndReelWithoutASecondDraw) {
    open(true);
    tapItem(spinButton());
    // A copy of the prize, so that a second draw made by Skip would show up as a difference.
    const BonusPrize drawn = layer->prize();
    frames(262); // lap 4 has begun: the reel is turning whatever the sector
    ASSERT_NE(chipReel()->motion().mode(), ReelMotion::Idle);
    tapItem(skipButton());
    EXPECT_EQ(layer->prize().prize, drawn.prize);
    EXPECT_EQ(layer->phase(), BonusLayer::Stopped);
    EXPECT_EQ(chipReel()->motion().mode(), ReelMotion::Idle);
    EXPECT_EQ(reelChipIndex(), drawn.chipIndex);
    frames(300);
    EXPECT_FLOAT_EQ(wheelRotation(), drawn.targetAngle + 0.5f);
}

// The first press acts as Skip and stays on this screen; the second acts as Get, credits the prize
// and leaves.
TEST_F(BonusLayerTest, BackKeySkipsThenCollectsSoAShownPrizeIsNeverLost) {
    ex_lMyMoney = 40;
    open(false);
    // An empty registration takes the More Games screen away, so the everyday bonus ends at the
    // title.
    register_screen(Screen::MoreGames, {});
    backKey();
    EXPECT_EQ(layer->phase(), BonusLayer::Stopped);
    const std::int32_t prize = layer->prize().prize;
    EXPECT_EQ(front(), "BonusLayer");
    backKey();
    frames(1);
    EXPECT_EQ(ex_lMyMoney, 40 + prize);
    EXPECT_EQ(savedInt64("lumaroMoney.dat", 0), 40 + prize);
    EXPECT_EQ(front(), "TitleLayer");
}

TEST_F(BonusLayerTest, TouchOnTheWheelSpinsOnlyInsideTheBand) {
    open(true);
    // Heights 150 and 700 lie outside the band and leave the phase at Ready; 400 lies inside it.
    tap({240, 150});
    tap({240, 700});
    EXPECT_EQ(layer->phase(), BonusLayer::Ready);
    tap({240, 400});
    EXPECT_EQ(layer->phase(), BonusLayer::Spinning);
    // The angle must keep growing from this value within lap 0, which shows that the second tap
    // did not start the wheel over.
    const int angle = layer->wheel().angle();
    tap({240, 400}); // touches are off while spinning
    EXPECT_EQ(layer->wheel().laps(), 0);
    EXPECT_GT(layer->wheel().angle(), angle);
}

TEST_F(BonusLayerTest, PrizeLabelHasNoSeparators) {
    // Grade 5 gives prizes of six digits or more, as the skip test checks, long enough for a
    // separator to appear if the label were formatted with one.
    ex_cInfo[kInfoGrade] = 5;
    for (int attempt = 0; attempt < 3; ++attempt) {
        open(true);
        tapItem(skipButton());
        EXPECT_EQ(prizeText().find(','), std::string::npos) << prizeText();
        EXPECT_EQ(prizeText(), std::to_string(layer->prize().prize));
        eng::Director::get().reset();
        now += 1;
    }
}

} // namespace
