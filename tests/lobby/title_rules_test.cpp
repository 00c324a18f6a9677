/*
 * Pins down the rules behind the title screen: which button and start frame show, how the nudge
 * blink runs, what the back key does and when a swipe closes the panel. Most rules are checked as
 * plain functions from arguments to an answer, so no scene has to be built. NudgeBlink alone
 * carries state: restart() begins a run, and tick() then advances it and tells whether the
 * countdown shows, until isRunning() turns false.
 */
#include "lobby/nudge_blink.h"
#include "lobby/title_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TitleBottomBar, VideoAndSocialButtonsAlternateByVisit) {
    // The counter is raised before the bar is built: 1 on the first visit after launch.
    EXPECT_TRUE(title_shows_video_button(1));
    EXPECT_FALSE(title_shows_video_button(2));
    EXPECT_TRUE(title_shows_video_button(3));
    EXPECT_FALSE(title_shows_video_button(40));
}

TEST(TitleStartButton, FramesAlternateEveryThreeTicks) {
    // Tick 2 gives the last A and tick 3 the first B; twelve ticks cover two whole periods.
    std::string frames;
    for (int tick = 0; tick < 12; ++tick)
        frames += title_start_first_frame(tick) ? 'A' : 'B';
    EXPECT_EQ(frames, "AAABBBAAABBB");
}

TEST(TitleNudgeBlink, HidesTheCountdownThreeTicksInSixForAboutTwoSeconds) {
    NudgeBlink nudge;
    EXPECT_FALSE(nudge.isRunning()); // no blink until the waiting bonus is pressed
    nudge.restart();
    std::string shown;
    // The cap of 100 ends the loop, and fails the comparison below, if the blink never stops.
    while (nudge.isRunning() && shown.size() < 100)
        shown += nudge.tick() ? '+' : '-';
    // Twenty ticks: the countdown is hidden on the 3rd to 5th, 9th to 11th and 15th to 17th, and
    // the run ends with it shown.
    EXPECT_EQ(shown, "++---+++---+++---+++");
    EXPECT_EQ(nudge.count(), 100);
    EXPECT_EQ(nudge.ticks(), 0);
}

TEST(TitleNudgeBlink, PressingAgainStartsTheBlinkOver) {
    NudgeBlink nudge;
    nudge.restart();
    for (int i = 0; i < 10; ++i)
        nudge.tick();
    nudge.restart();
    int ticks = 0;
    while (nudge.isRunning()) {
        nudge.tick();
        ++ticks;
    }
    // The ten ticks before the second restart do not count; a run that merely went on would end
    // after ten more.
    EXPECT_EQ(ticks, 20);
}

TEST(TitleBackKey, CelebrationThenPanelThenPopupThenExit) {
    using A = TitleBackAction;
    // Rows go from the strongest claim on the key to the weakest: in the first, exiting wins
    // although a level-up and a popup are also up.
    struct Case {
        TitleBackState state;
        A action;
    } cases[] = {
        // exiting, levelUpOk, panelMoving, popupOpen, panelParked, topMenuEnabled
        {{true, true, false, true, true, true}, A::Nothing},
        {{false, true, true, true, false, false}, A::DismissLevelUp},
        {{false, false, true, true, false, false}, A::Nothing},
        {{false, false, false, true, true, false}, A::ClosePopup},
        {{false, false, false, false, true, true}, A::OpenExitConfirmation},
        {{false, false, false, false, true, false}, A::Nothing},
        {{false, false, false, false, false, false}, A::SlidePanelOut},
    };
    for (const Case& c : cases)
        EXPECT_EQ(title_back_action(c.state), c.action);
}

TEST(TitlePanelSwipe, StartsOnThePanelAndClosesAfterARightwardPull) {
    EXPECT_FLOAT_EQ(panel_swipe_start(200, 300), 200);
    EXPECT_FLOAT_EQ(panel_swipe_start(130, 300), -1);
    EXPECT_FLOAT_EQ(panel_swipe_start(300, 70), -1);

    // Distance is x minus start, so 321 - 200 = 121 closes and exactly 120 does not.
    struct Case {
        float start, x, y;
        bool closes;
    } cases[] = {
        {200, 321, 300, true},  {200, 320, 300, false}, // more than 120 points
        {170, 400, 300, false},                         // began too far left
        {171, 400, 300, true},  {200, 400, 70, false},  // left the panel downwards
        {-1, 400, 300, false},                          // no swipe began
    };
    for (const Case& c : cases)
        EXPECT_EQ(panel_swipe_closes(c.start, c.x, c.y), c.closes) << c.start << " -> " << c.x << "," << c.y;
}

} // namespace
