/*
 * Drives the title screen as a player would, with taps, touches, the back key and passing frames,
 * and checks what it shows, saves and asks of the host. Each test sets the saved globals and the
 * clock first, because the layer reads them while it opens, then calls open() and looks nodes up
 * by their picture names. Later changes, such as a message, a cloud balance or a purchase, are
 * left in globals or the message queue, and the layer's timer picks them up on its next tick. A
 * second visit within one test needs the director reset before open() is called again.
 */
#include "lobby/title_layer.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "frame/popup_rules.h"
#include "host/messages.h"
#include "lobby/title_bonus.h"
#include "lobby_layer_fixture.h"
#include "state/grades.h"

namespace {

class TitleLayerTest : public LobbyLayerTest {
protected:
    // One frame has to run before the new scene can be asked for. The title pointer is fetched
    // anew on each call, since a test that resets the director and opens again must not use the
    // earlier layer.
    void open() {
        run(TitleLayer::createScene());
        frames(1);
        title = dynamic_cast<TitleLayer*>(running_screen_info());
        ASSERT_NE(title, nullptr);
    }
    eng::Node* named(const std::string& name) const { return findNamed(title, name); }
    // Gives null when nothing is found or the node is not a menu item. It searches with findShown,
    // while named() uses findNamed and also serves for nodes that are hidden at the time.
    eng::MenuItem* item(const std::string& name) const { return dynamic_cast<eng::MenuItem*>(findShown(title, name)); }
    // The countdown label is reached as the first Label among the children of the waiting picture.
    // The title must be open, as the picture is used without a null check.
    std::string countdownLabel() const {
        for (eng::Node* child : named("title/Bonus04.webp")->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child))
                return label->getString();
        return "";
    }
    // Gives the label itself, for tests that need its visibility and not its text.
    eng::Label* countdown() const {
        for (eng::Node* child : named("title/Bonus04.webp")->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child))
                return label;
        return nullptr;
    }
    // A tick is a tenth of a second, six frames at 60 frames a second, and is the step in which
    // the layer's timer looks at messages, balances and the wait.
    void ticks(int n) { frames(6 * n); }

    TitleLayer* title = nullptr;
};

TEST_F(TitleLayerTest, BonusTakenFiveMinutesBeforeALaunchStillWaits) {
    set_time_info_stamp(now - 300);
    timeInfoWrite();
    restart();
    open();
    EXPECT_TRUE(title->isBonusWaiting());
    EXPECT_FALSE(isShown(named("title/Bonus00.webp")));
    EXPECT_TRUE(isShown(named("title/Bonus04.webp")));
    EXPECT_EQ(countdownLabel(), "05:00");
    // The clock counts whole seconds, so 2.5 s take off only two: 300 - 2 = 298 seconds, or 04:58.
    ticks(25); // 2.5 s later
    EXPECT_EQ(countdownLabel(), "04:58");
}

TEST_F(TitleLayerTest, BonusTakenTenMinutesBeforeALaunchIsReadyAndTheStampCleared) {
    set_time_info_stamp(now - 600);
    timeInfoWrite();
    restart();
    open();
    EXPECT_FALSE(title->isBonusWaiting());
    EXPECT_TRUE(isShown(named("title/Bonus00.webp")));
    EXPECT_EQ(time_info_stamp(), 0);
    EXPECT_EQ(savedInt64("lumaroTime.dat", 4), 0);
}

// A stamp from a damaged file or a clock that ran ahead counts as now: ten minutes of wait on the screen, then
// the bonus.
TEST_F(TitleLayerTest, AStampInTheFutureWaitsTenMinutesFromNow) {
    // Both stamps are worked out once, before the loop. The first pass moves the clock on by about
    // ten minutes, which still leaves the second stamp, a day ahead, in the future.
    for (std::int64_t stamp : {std::int64_t{INT64_MAX}, now + 86400}) {
        SCOPED_TRACE(stamp);
        set_time_info_stamp(stamp);
        timeInfoWrite();
        restart();
        open();
        ASSERT_TRUE(title->isBonusWaiting());
        EXPECT_EQ(countdownLabel(), "10:00");
        EXPECT_EQ(savedInt64("lumaroTime.dat", 4), now);
        // Moving the clock alone changes nothing on the screen; the tick after it lets the timer
        // redraw the countdown, here with 600 - 599 = 1 second left.
        now += 599;
        ticks(1);
        EXPECT_EQ(countdownLabel(), "00:01");
        now += 1;
        ticks(1);
        EXPECT_FALSE(title->isBonusWaiting());
        EXPECT_TRUE(isShown(named("title/Bonus00.webp")));
    }
}

TEST_F(TitleLayerTest, CountdownRunsOutIntoTheReadyAnimation) {
    // The stamp is set in memory only, without a write or a restart, because the layer works from
    // the value in memory. 600 - 597 leaves three seconds.
    set_time_info_stamp(now - 597);
    open();
    ASSERT_TRUE(title->isBonusWaiting());
    EXPECT_EQ(countdownLabel(), "00:03");
    seconds(4);
    EXPECT_FALSE(title->isBonusWaiting());
    EXPECT_TRUE(isShown(named("title/Bonus00.webp")));
    EXPECT_EQ(savedInt64("lumaroTime.dat", 4), 0);
    // The ready picture is animated: its frame changes every 0.1 s.
    auto* ready = dynamic_cast<eng::Sprite*>(named("title/Bonus00.webp"));
    // The animation swaps the frame object of the sprite, so comparing the two pointers is enough
    // to see it move.
    const eng::SpriteFrame* before = ready->getSpriteFrame();
    frames(6);
    EXPECT_NE(ready->getSpriteFrame(), before);
}

TEST_F(TitleLayerTest, TakingTheReadyBonusStampsTheTimeAndOpensTheChanceWheel) {
    open();
    ASSERT_FALSE(title->isBonusWaiting());
    // Kept before the tap, since the frames that follow may move the clock on while the stamp must
    // hold the moment of the tap.
    const std::time_t takenAt = now;
    tapItem(item("title/Bonus"));
    frames(1);
    EXPECT_EQ(time_info_stamp(), takenAt);
    EXPECT_EQ(savedInt64("lumaroTime.dat", 4), takenAt);
    EXPECT_EQ(opened[Screen::BonusTitle], 1);
    EXPECT_EQ(front(), "BonusLayer");
}

TEST_F(TitleLayerTest, PressingTheWaitingBonusBlinksTheCountdownAndKeepsItUnavailable) {
    set_time_info_stamp(now - 10);
    open();
    tapItem(item("title/Bonus"));
    std::string blink;
    for (int i = 0; i < 24; ++i) {
        frames(6);
        blink += countdown()->isVisible() ? '+' : '-';
    }
    // One sample per tick: after two shown samples the label is hidden for three ticks and shown
    // for three, three times over. The last four samples show that the blinking ends with the
    // label visible, so the countdown is not lost.
    EXPECT_EQ(blink.substr(0, 20), "++---+++---+++---+++");
    EXPECT_EQ(blink.substr(20), "++++");
    EXPECT_EQ(front(), "TitleLayer");
    EXPECT_EQ(opened[Screen::BonusTitle], 0);
    EXPECT_TRUE(title->isBonusWaiting());
}

TEST_F(TitleLayerTest, BottomBarAlternatesTheVideoAndSocialButtonsByVisit) {
    open();
    EXPECT_EQ(ex_nYoutube, 1);
    EXPECT_NE(named("title/bottomyoutube.webp"), nullptr);
    EXPECT_EQ(named("title/BottomFace.webp"), nullptr);
    tapItem(item("title/bottomyoutube.webp"));
    EXPECT_EQ(host->callsNamed("doYoutubeVelstra").size(), 1u);

    // Drops the running scene so that open() builds a new one. The visit counter lives outside the
    // layer and goes on from 1 to 2, which is what switches the button.
    eng::Director::get().reset();
    open();
    EXPECT_EQ(ex_nYoutube, 2);
    EXPECT_NE(named("title/BottomFace.webp"), nullptr);
    EXPECT_EQ(named("title/bottomyoutube.webp"), nullptr);
    tapItem(item("title/BottomFace.webp"));
    EXPECT_EQ(host->callsNamed("doFacebookVelstra").size(), 1u);
}

// A node's picture on the screen, in design points.
eng::Rect screenBox(const eng::Node* node) {
    // Taking both corners to world space brings in the position and scale of every parent. Two
    // corners are enough only for a node that is not rotated.
    const eng::Vec2 low = node->convertToWorldSpace({0, 0});
    const eng::Size size = node->getContentSize();
    const eng::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST_F(TitleLayerTest, BottomBarButtonsStayOnTheScreenAndApart) {
    constexpr float kMargin = 4;  // the least room between a button and the screen's edge
    constexpr float kWidth = 480; // the design's width
    open();
    std::vector<std::pair<const char*, eng::Rect>> boxes;
    // The names are in order from left to right, which the overlap check relies on: each button
    // must start at or after the right edge of all those before it. A button moved to another
    // place on the bar must be moved in this list too.
    for (const char* name :
         {"title/bottommore.webp", "title/BottomShare.webp", "title/bottomyoutube.webp", "title/BottomControl.webp"}) {
        eng::Node* button = item(name);
        ASSERT_NE(button, nullptr) << name;
        const eng::Rect box = screenBox(button);
        EXPECT_GE(box.minX(), kMargin) << name;
        // The right edge may reach 480 - 4 = 476 at most.
        EXPECT_LE(box.maxX(), kWidth - kMargin) << name;
        EXPECT_GE(box.minY(), 0) << name;
        for (const auto& [other, otherBox] : boxes)
            EXPECT_LE(otherBox.maxX(), box.minX()) << other << " and " << name;
        boxes.emplace_back(name, box);
    }
}

TEST_F(TitleLayerTest, SignInMessagesAreTakenOnePerTickInOrder) {
    open();
    EXPECT_TRUE(isShown(named("title/SignIn.webp")));
    // Empties the queue so that the two messages below are the first the timer finds.
    clearMessages();
    setMessage(kMsgSignIn, 1);
    // The same message with another value must queue behind the first and not replace it. Each
    // tick takes one, so the flag is seen as 1 and then as 0.
    setMessage(kMsgSignIn, 0);
    ticks(1);
    EXPECT_EQ(ex_cLogin, 1);
    EXPECT_TRUE(named("title/SignOut.webp")->isVisible());
    EXPECT_FALSE(named("title/SignIn.webp")->isVisible());
    ticks(1);
    EXPECT_EQ(ex_cLogin, 0);
    EXPECT_TRUE(named("title/SignIn.webp")->isVisible());
    EXPECT_FALSE(named("title/SignOut.webp")->isVisible());
}

TEST_F(TitleLayerTest, HostIsToldTheTitleShowsOnlyAfterTheFirstVisit) {
    ASSERT_EQ(ex_bFirst, 1);
    open();
    EXPECT_TRUE(host->callsNamed("doTitle").empty());
    EXPECT_EQ(host->callsNamed("doMiddleAdOff").size(), 1u);
    EXPECT_EQ(ex_bFirst, 0);
    EXPECT_EQ(ex_cInfo[kInfoTitleSeen], 1);
    // The first visit cleared ex_bFirst, and the reset leaves that as it is, so the next open()
    // counts as a later visit and calls doTitle.
    eng::Director::get().reset();
    open();
    EXPECT_EQ(host->callsNamed("doTitle").size(), 1u);
}

TEST_F(TitleLayerTest, BackKeyOpensTheExitConfirmationAndYesEndsTheAppAfterATenthOfASecond) {
    open();
    backKey();
    EXPECT_EQ(ex_cPopupType, kPopupExit);
    eng::MenuItem* yes = item("popup/Yes.webp");
    ASSERT_NE(yes, nullptr);
    tapItem(yes);
    EXPECT_EQ(host->callsNamed("doExit").size(), 1u);
    // The host hears of the exit at the tap, but the director is asked to end only six frames
    // later. The back key pressed in between must neither bring a second doExit nor stop the
    // ending.
    EXPECT_FALSE(eng::Director::get().isEndRequested());
    backKey(); // ignored while exiting
    frames(6);
    EXPECT_TRUE(eng::Director::get().isEndRequested());
    EXPECT_EQ(host->callsNamed("doExit").size(), 1u);
}

TEST_F(TitleLayerTest, BackKeyWithThePopupOpenClosesItAndNoCloses) {
    open();
    backKey();
    ASSERT_EQ(ex_cPopupType, kPopupExit);
    backKey();
    EXPECT_EQ(ex_cPopupType, kPopupNone);
    // The second press closed the popup, so this third one opens it again for the No button.
    backKey();
    tapItem(item("popup/No.webp"));
    EXPECT_EQ(ex_cPopupType, kPopupNone);
    EXPECT_TRUE(host->callsNamed("doExit").empty());
}

TEST_F(TitleLayerTest, SlidePanelComesInFromTheControlButtonAndLeavesOnTheBackKey) {
    open();
    // The parked place is read from the node, so the test fixes only the distance of the slide,
    // 340 points to the left, and that the panel returns exactly to where it was.
    const float parkedX = named("title/Slide.webp")->getPositionX();
    tapItem(item("title/BottomControl.webp"));
    EXPECT_TRUE(title->isPanelMoving());
    // Long enough for the slide to finish; a check made earlier would find the panel still moving.
    seconds(0.6f);
    EXPECT_FALSE(title->isPanelMoving());
    EXPECT_FALSE(title->isPanelParked());
    EXPECT_FLOAT_EQ(named("title/Slide.webp")->getPositionX(), parkedX - 340);
    // The title menu is off while the panel is open: the start button does nothing.
    tapItem(item("title/Enter"));
    EXPECT_EQ(opened[Screen::Select], 0);

    backKey();
    seconds(0.6f);
    EXPECT_TRUE(title->isPanelParked());
    EXPECT_FLOAT_EQ(named("title/Slide.webp")->getPositionX(), parkedX);
    tapItem(item("title/Enter"));
    frames(1);
    EXPECT_EQ(front(), "SelectLayer");
}

TEST_F(TitleLayerTest, SwipeToTheRightClosesTheOpenPanel) {
    open();
    tapItem(item("title/BottomControl.webp"));
    seconds(0.6f);
    ASSERT_FALSE(title->isPanelParked());
    eng::EventDispatcher& events = eng::Director::get().getEventDispatcher();
    events.dispatchTouch(eng::TouchPhase::Began, {200, 300});
    events.dispatchTouch(eng::TouchPhase::Moved, {300, 300});
    frames(1);
    EXPECT_FALSE(title->isPanelMoving()); // 100 points is not enough
    // The distance counts from where the touch began, not from the last move: 330 - 200 = 130
    // points closes the panel, though this step alone is only 30.
    events.dispatchTouch(eng::TouchPhase::Moved, {330, 300});
    events.dispatchTouch(eng::TouchPhase::Ended, {330, 300});
    EXPECT_TRUE(title->isPanelMoving());
    seconds(0.6f);
    EXPECT_TRUE(title->isPanelParked());
}

TEST_F(TitleLayerTest, SignOutOnThePanelSignsOutLocally) {
    // Set before open(), so that the panel is built with the sign-out button showing.
    ex_cLogin = 1;
    open();
    tapItem(item("title/BottomControl.webp"));
    seconds(0.6f);
    tapItem(item("title/SignOut.webp"));
    // The test queues no sign-in message, so the flag and the buttons must change through the tap
    // itself, without an answer from the host.
    EXPECT_EQ(host->callsNamed("doLogout").size(), 1u);
    EXPECT_EQ(ex_cLogin, 0);
    EXPECT_TRUE(named("title/SignIn.webp")->isVisible());
}

TEST_F(TitleLayerTest, StartCountsTheFirstThreeStartsAndOpensTheSelectScreen) {
    open();
    tapItem(item("title/Enter"));
    frames(1);
    EXPECT_EQ(front(), "SelectLayer");
    EXPECT_EQ(ex_cInfo[kInfoReviewCounter], 1);
    // The counter must be in the file as well as in memory, at byte 2. at() throws if the file is
    // shorter, which fails the test.
    EXPECT_EQ(bytesOf("lumaro.dat").at(2), 1);
    EXPECT_TRUE(eng::Audio::get().currentMusic().empty());
}

TEST_F(TitleLayerTest, CloudBalanceIsAppliedOnlyWhenLarger) {
    // 3000 is below the 5000 already held, so the balance stays. The cloud value is still set to
    // 0, which marks it as dealt with.
    ex_lMyMoney = 5000;
    ex_lCloudMoney = 3000;
    open();
    EXPECT_EQ(ex_lMyMoney, 5000);
    EXPECT_EQ(ex_lCloudMoney, 0);
    // A larger one arriving while the title shows is applied by the timer; a rise rebuilds the grade
    // button without a celebration.
    ex_lCloudMoney = 250000;
    ticks(1);
    EXPECT_EQ(ex_lMyMoney, 250000);
    EXPECT_EQ(savedInt64("lumaroMoney.dat", 0), 250000);
    EXPECT_EQ(ex_cInfo[kInfoGrade], 1);
    EXPECT_NE(named("common/ClassC.webp"), nullptr);
    EXPECT_FALSE(isShown(named("levelup/ButtonOk.webp")));
}

TEST_F(TitleLayerTest, OpeningAnimationBringsInCardsChipsAndLogo) {
    open();
    // Right after opening, the logo is fully transparent and the card is still above the
    // 800-point-high design, so nothing has arrived yet.
    eng::Node* logo = named("title/Title.webp");
    eng::Node* card = named("title/TitleD7.webp");
    EXPECT_EQ(logo->getOpacity(), 0);
    EXPECT_GT(card->getPositionY(), 800);
    seconds(1.5f);
    EXPECT_FLOAT_EQ(card->getPositionX(), 86);
    // Heights run upwards from the bottom, so a place 178 points below the top of the design is
    // 800 - 178 = 622.
    EXPECT_FLOAT_EQ(card->getPositionY(), 800 - 178);
    EXPECT_FLOAT_EQ(named("title/TitleChipG.webp")->getPositionY(), 800 - 155);
    EXPECT_EQ(logo->getOpacity(), 255);
    EXPECT_EQ(eng::Audio::get().currentMusic(), "snd/main_tilte_bgm.ogg");
}

TEST_F(TitleLayerTest, PurchaseCreditedAtTheTitleCelebratesAGradeRise) {
    open();
    ex_lMyMoney = 2000000;
    // The flag tells the timer that the money came from a purchase. The tick clears it, so the
    // same purchase is not handled twice, and unlike a cloud balance the rise in grade is
    // celebrated.
    ex_cCharge = 1;
    ticks(1);
    EXPECT_EQ(ex_cCharge, 0);
    EXPECT_TRUE(isShown(named("levelup/ButtonOk.webp")));
    // With the celebration open, the back key closes it, and the grade button behind it has
    // already changed to the new class.
    backKey();
    EXPECT_FALSE(isShown(named("levelup/ButtonOk.webp")));
    EXPECT_NE(named("common/ClassB.webp"), nullptr);
}

} // namespace
