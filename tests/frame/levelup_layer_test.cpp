/*
 * Drives a casino layer through the grade celebration and through the credits a host reports. A
 * test first sets the shared ex_ variables, then calls the layer's procs directly; the delayed
 * parts, the capture and the bursts, need frames stepped afterwards. Both suites share one
 * fixture: the balance starts at 100,000, which is grade D, and the clock is fixed so that the
 * random burst places can be worked out again.
 */
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "frame_layer_fixture.h"
#include "state/grades.h"
#include "test_layers.h"

#include <cstdlib>
#include <set>

namespace {

using LevelUpCelebration = FrameLayerTest;
using HostCredits = FrameLayerTest;

// Looks at direct children only, so a burst that has faded and left is not counted. The pointers
// are borrowed; keeping them across frames needs a retain.
std::vector<eng::ParticleSystem*> bursts(eng::Node* layer) {
    std::vector<eng::ParticleSystem*> found;
    for (eng::Node* child : layer->getChildren())
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(child))
            found.push_back(p);
    return found;
}

// Keeps the bursts a test has seen alive, so that a new burst never takes the address of one that has left
// (the allocator of a 32-bit build hands a freed block straight back) and is mistaken for it.
class SeenBursts {
public:
    SeenBursts() = default;
    // A copy would hold the same pointers without retains of its own, and both destructors would
    // release them.
    SeenBursts(const SeenBursts&) = delete;
    SeenBursts& operator=(const SeenBursts&) = delete;
    ~SeenBursts() {
        for (eng::ParticleSystem* p : seen_)
            p->release();
    }
    // True the first time `p` is met.
    bool insert(eng::ParticleSystem* p) {
        // A pointer already in the set must not be retained again, since the destructor releases
        // each one once.
        if (!seen_.insert(p).second)
            return false;
        p->retain();
        return true;
    }

private:
    std::set<eng::ParticleSystem*> seen_;
};

TEST_F(LevelUpCelebration, ShowsTheOldGradeLeftAndTheNewGradeRight) {
    ex_lMyMoney = 60000000;
    auto* layer = show(ProbeCasinoLayer::make(false, false)); // remembers grade D
    ASSERT_EQ(check_level(), 1);
    layer->lvlChangeProc();

    EXPECT_TRUE(layer->isLvlUpShowing());
    EXPECT_TRUE(layer->m_lvlBannerA->isVisible());
    EXPECT_TRUE(layer->m_dimmer->isVisible());
    EXPECT_EQ(layer->m_lvlOldGrade->getName(), "levelup/ClassD.webp");
    EXPECT_EQ(layer->m_lvlOldGrade->getPosition(), eng::Vec2(layer->cx() - 75, layer->cy() - 5));
    EXPECT_EQ(layer->m_lvlNewGrade->getName(), "levelup/ClassS.webp");
    EXPECT_EQ(layer->m_lvlNewGrade->getPosition(), eng::Vec2(layer->cx() + 75, layer->cy() - 5));
    EXPECT_EQ(ex_cTmpGradeOffset, 4) << "the new grade is recorded for the next rise";
    EXPECT_FALSE(layer->m_topMenu->isEnabled());
}

TEST_F(LevelUpCelebration, AsksForTheCaptureThenFiresBurstsAtPlacesDrawnAfterReseeding) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    frames(1);
    layer->setLvlUp();
    EXPECT_EQ(ex_bFireStop, 1);
    EXPECT_TRUE(bursts(layer).empty());
    // One frame lasts 0.0167 s, so it takes the second, at 0.033 s, to get past the delay.
    frames(2); // past 0.03 s

    const std::vector<HostCall> captures = host->callsNamed("doCaptureScreen");
    ASSERT_EQ(captures.size(), 1u);
    ASSERT_EQ(captures[0].args.size(), 6u);
    EXPECT_EQ(captures[0].args[4], HostValue(394LL));
    EXPECT_EQ(captures[0].args[5], HostValue(357LL));
    EXPECT_EQ(ex_bFireStop, 0);

    // The first burst's place comes from the first two draws after srand(now).
    std::srand(static_cast<unsigned>(kClockStart));
    // Two statements, because x takes the first draw and y the second; within one argument list
    // the order would be unspecified.
    const int rx = std::rand();
    const int ry = std::rand();
    const std::vector<eng::ParticleSystem*> first = bursts(layer);
    ASSERT_EQ(first.size(), 2u);
    for (eng::ParticleSystem* p : first) {
        // x stays within 48 to 431 and y within 80 to 719. Draws of 1000 and 1000 would give 48 +
        // 232 = 280 and 80 + 360 = 440. Both emitters of a burst share the place.
        EXPECT_EQ(p->getPosition(), eng::Vec2(48 + rx % 384, 80 + ry % 640));
        EXPECT_EQ(p->getLocalZOrder(), 213);
    }
}

TEST_F(LevelUpCelebration, FireworksKeepComingUntilDismissedAndNoneStartAfterwards) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    frames(1);
    layer->setLvlUp();
    seconds(3);
    EXPECT_GE(bursts(layer).size(), 4u) << "at least two bursts within 3 s";

    tap({layer->cx(), layer->bottom() + 160}); // the OK button
    EXPECT_EQ(layer->dismissals, 1);
    // The same flag that held the first burst back until the capture was asked for; a burst still
    // scheduled reads it and does not fire.
    EXPECT_EQ(ex_bFireStop, 1);
    EXPECT_FALSE(layer->isLvlUpShowing());
    EXPECT_FALSE(layer->m_lvlBannerA->isVisible());
    EXPECT_FALSE(layer->m_lvlBannerB->isVisible());
    EXPECT_FALSE(layer->m_lvlOldGrade->isVisible());
    EXPECT_EQ(layer->m_lvlOkButton->getNumberOfRunningActions(), 0u);

    seconds(6); // the bursts already started fade and leave; the pending one finds the stop flag
    EXPECT_TRUE(bursts(layer).empty());
}

TEST_F(LevelUpCelebration, SecondCelebrationReplacesTheFireworkChainInsteadOfDoublingIt) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    frames(1);
    layer->setLvlUp();
    seconds(0.7f);
    layer->setLvlUp();
    EXPECT_EQ(host->callsNamed("doCaptureScreen").size(), 1u);
    frames(2);
    EXPECT_EQ(host->callsNamed("doCaptureScreen").size(), 2u) << "each celebration asks for its capture";

    // One chain fires a burst (two emitters) at most every 0.5 s; two chains would crowd closer.
    SeenBursts seen;
    // Bursts already on the layer are recorded first, so the loop counts only those that start
    // during its 240 frames (4 s).
    for (eng::ParticleSystem* p : bursts(layer))
        seen.insert(p);
    std::vector<int> burstFrames;
    for (int frame = 0; frame < 240; ++frame) {
        frames(1);
        int fresh = 0;
        for (eng::ParticleSystem* p : bursts(layer))
            fresh += seen.insert(p) ? 1 : 0;
        if (fresh > 0) {
            EXPECT_EQ(fresh, 2) << "frame " << frame;
            burstFrames.push_back(frame);
        }
    }
    // With fewer than two bursts the loop below would compare nothing and pass.
    ASSERT_GE(burstFrames.size(), 2u);
    // 0.5 s is 30 frames of 1/60 s; one frame less is allowed because summed float times can cross
    // the limit a frame early.
    for (std::size_t i = 1; i < burstFrames.size(); ++i)
        EXPECT_GE(burstFrames[i] - burstFrames[i - 1], 29) << "bursts " << i - 1 << " and " << i;
}

TEST_F(LevelUpCelebration, BannerFramesAlternateEveryThreeTicks) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    layer->setLvlUp();
    // The counter is passed in by hand, so no frame has to run: 0 to 2 show banner A, 3 to 5
    // banner B, and 6 starts again with A.
    for (int counter = 0; counter < 12; ++counter) {
        layer->lvlBannerBlink(counter);
        const bool first = counter % 6 < 3;
        EXPECT_EQ(layer->m_lvlBannerA->isVisible(), first) << counter;
        EXPECT_EQ(layer->m_lvlBannerB->isVisible(), !first) << counter;
    }
}

TEST_F(HostCredits, RewardOfZeroShowsNothingANegativeOneShowsNoReward) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    ex_nRewardMoney = 0;
    layer->hostCreditsProc();
    EXPECT_EQ(ex_cPopupType, 0);

    // A negative amount is still a report and gets an answer; it is then cleared so that the next
    // call does not repeat the message.
    ex_nRewardMoney = -5;
    layer->hostCreditsProc();
    EXPECT_EQ(ex_cPopupType, 6);
    EXPECT_EQ(layer->m_popupText->getString(), "No Reward.");
    EXPECT_EQ(ex_nRewardMoney, 0);
}

TEST_F(HostCredits, RewardReportedUnderAPopupIsAnnouncedAfterItCloses) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    layer->popup_visible(2, true);
    ex_lMyMoney += 50000; // credited by the host callback already
    ex_nRewardMoney = 50000;
    layer->hostCreditsProc();
    // The amount left in ex_nRewardMoney is what keeps the message pending; clearing it here would
    // lose the announcement.
    EXPECT_EQ(ex_cPopupType, 2);
    EXPECT_EQ(ex_nRewardMoney, 50000);

    layer->popup_disable();
    layer->hostCreditsProc();
    EXPECT_EQ(ex_cPopupType, 6);
    EXPECT_EQ(layer->m_popupText->getString(), "Reward: 50,000");

    // OK closes it, shows the balance and runs the grade check: 150,000 stays grade D.
    layer->cb_popupbtn_touched(layer->m_okButton);
    EXPECT_EQ(ex_cPopupType, 0);
    EXPECT_EQ(layer->m_moneyLabel->getString(), "150,000");
    EXPECT_EQ(layer->gradeRises, 0);
    EXPECT_TRUE(layer->passedTags.empty());
}

TEST_F(HostCredits, RewardThatCrossesAThresholdCelebratesWhenItsMessageIsConfirmed) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    // The balance holds the reward already, 100,000 + 150,000, because the host callback credits
    // it before the layer announces it.
    ex_lMyMoney = 250000;
    ex_nRewardMoney = 150000;
    layer->hostCreditsProc();
    layer->cb_popupbtn_touched(layer->m_okButton);
    EXPECT_EQ(current_grade(), 1);
    EXPECT_EQ(layer->gradeRises, 1);
    EXPECT_TRUE(layer->isLvlUpShowing());
}

TEST_F(HostCredits, PurchaseRefreshesTheBalanceAndWaitingCreditsFollowTheCelebration) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    ex_lMyMoney = 1600000; // grade B after the purchase
    ex_cCharge = 1;
    ex_nRewardMoney = 1000;
    // One call meets both a purchase and a reward. The purchase goes first, and the celebration it
    // sets off holds the message back until the OK button has ended it and hostCreditsProc runs
    // again.
    layer->hostCreditsProc();
    EXPECT_EQ(ex_cCharge, 0);
    EXPECT_EQ(layer->m_moneyLabel->getString(), "1,600,000");
    EXPECT_EQ(layer->gradeRises, 1);
    EXPECT_EQ(ex_nRewardMoney, 1000) << "the reward message waits while the celebration shows";

    layer->hostCreditsProc();
    EXPECT_EQ(ex_cPopupType, 0);
    layer->cb_lvlbtn_touch(layer->m_lvlOkButton);
    layer->hostCreditsProc();
    EXPECT_EQ(ex_cPopupType, 6);
    EXPECT_EQ(ex_nRewardMoney, 0);
}

TEST_F(HostCredits, PurchaseThatKeepsGradeZeroSavesTheSettings) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    // The balance stays at 100,000, so no grade rises. The file is compared whole: a different
    // length or byte fails.
    ex_cCharge = 1;
    layer->hostCreditsProc();
    EXPECT_EQ(fileBytes("lumaro.dat"), (std::vector<unsigned char>{0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(layer->gradeRises, 0);
}

TEST_F(HostCredits, RewardedVideoRefreshesTheBalanceWithoutAPopup) {
    auto* layer = show(ProbeCasinoLayer::make(false, false));
    ex_lMyMoney = 400000;
    // Already part of the balance, 100,000 + 300,000. Unlike ex_nRewardMoney it is cleared without
    // a message, and the grade check runs in the same call instead of waiting for an OK.
    ex_nRewardAdMoney = 300000;
    layer->hostCreditsProc();
    EXPECT_EQ(ex_nRewardAdMoney, 0);
    EXPECT_EQ(ex_cPopupType, 0);
    EXPECT_EQ(layer->m_moneyLabel->getString(), "400,000");
    EXPECT_EQ(layer->gradeRises, 1);
}

} // namespace
