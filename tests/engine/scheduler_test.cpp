/*
 * Checks, down to the exact frame, when node timers and per-frame updates run. Tests put nodes in
 * the fixture's scene, start timers under string keys, step time with runFrames and compare what
 * the callbacks recorded. The expected numbers rest on 60 frames to the second, counted from 1, so
 * a 0.1 s timer is first due in frame 6. Later tests restart, pause or remove timers and nodes,
 * some of them from inside a running callback.
 */
#include "engine_test_support.h"

#include "engine/scheduler.h"

namespace eng::testing {
namespace {

using SchedulerTest = EngineTest;

// repeat counts the firings after the first, so 2 gives three in all. A delay above zero replaces
// the wait before the first firing; with zero, that wait is one interval. GoogleTest needs name to
// be unique and made of letters, digits or underscores.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<unsigned long long> firingFrames;
};

class TimerFiring : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerFiring, FiresInExactlyTheFramesWhereItsTimeIsReached) {
    const TimerCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<unsigned long long> fired;
    node->schedule([&](float) { fired.push_back(frameInProgress()); }, "t", c.interval, c.repeat, c.delay);
    runFrames(c.frames);
    EXPECT_EQ(fired, c.firingFrames);
}

// Seconds times 60 give frames: 0.25 s is 15, so after a 0.5 s delay (frame 30) the firings are
// 30, 45 and 60. An interval of 0 fires once per frame, and repeat 3 makes that frames 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerFiring,
    ::testing::Values(
        TimerCase{"TenthOfASecondForever", 0.1f, RepeatForever, 0, 60, {6, 12, 18, 24, 30, 36, 42, 48, 54, 60}},
        TimerCase{"TwoRepeatsMeansThreeFirings", 0.1f, 2, 0, 60, {6, 12, 18}},
        TimerCase{"DelayBeforeTheFirstThenInterval", 0.25f, RepeatForever, 0.5f, 60, {30, 45, 60}},
        TimerCase{"EveryFrameWithoutInterval", 0, 3, 0, 10, {1, 2, 3, 4}},
        TimerCase{"TwentiethOfASecondCarriesTheRemainder",
                  0.05f,
                  RepeatForever,
                  0,
                  30,
                  {3, 6, 9, 12, 15, 18, 21, 24, 27, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, TenthOfASecondTimerFiresTenTimesInSixtyFramesOverAMinute) {
    // The remainder is carried: no drift after thousands of firings.
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "tick", 0.1f);
    runFrames(60 * 60);
    // 3600 frames at one firing per 6 give 600; firing one frame late each time would leave about
    // 514.
    EXPECT_EQ(fired, 600);
}

TEST_F(SchedulerTest, OneShotTimerFiresOnceAfterItsDelayAndIsGone) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<unsigned long long> fired;
    node->scheduleOnce([&](float) { fired.push_back(frameInProgress()); }, "once", 0.4f);
    EXPECT_TRUE(node->isScheduled("once"));
    runFrames(120);
    EXPECT_EQ(fired, std::vector<unsigned long long>{24});
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, SchedulingAgainOnlyRestartsTheCount) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> fired;
    node->schedule([&](float) { fired.push_back("old"); }, "t", 0.1f);
    // Five frames leave the old timer one short of firing. If the restart kept the elapsed time,
    // the new callback would run in frame 6 instead of 5 + 6 = 11.
    runFrames(5);
    node->schedule([&](float) { fired.push_back("new@" + std::to_string(frameInProgress())); }, "t", 0.1f);
    runFrames(12);
    // One timer under the key, counted from the restart: frames 11 and 17.
    EXPECT_EQ(fired, (std::vector<std::string>{"new@11", "new@17"}));
}

TEST_F(SchedulerTest, TimerStartedDuringAFrameCountsFromTheNextFrame) {
    // A 0.4 s one-shot started by the tick of frame 6 fires 24 frames later, not 23.
    Node* node = Node::create();
    scene->addChild(node);
    unsigned long long firedAt = 0;
    node->scheduleOnce([&](float) { node->scheduleOnce([&](float) { firedAt = frameInProgress(); }, "later", 0.4f); },
                       "first", 0.1f);
    runFrames(60);
    EXPECT_EQ(firedAt, 30u);
}

TEST_F(SchedulerTest, TimerCallbackCanRestartItselfWithANewInterval) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<unsigned long long> fired;
    std::function<void(float)> slow = [&](float) { fired.push_back(frameInProgress()); };
    node->schedule(
        [&](float) {
            fired.push_back(frameInProgress());
            // Replaces the timer whose callback is running. The new 0.5 s is 30 frames counted
            // from frame 6, giving 36; the next firing would be 66, past the 40 frames run.
            node->schedule(slow, "t", 0.5f);
        },
        "t", 0.1f);
    runFrames(40);
    EXPECT_EQ(fired, (std::vector<unsigned long long>{6, 36}));
}

TEST_F(SchedulerTest, TimersStandStillWhileTheNodeIsPausedOrOffTheRunningScene) {
    Node* node = Node::create();
    // Keeps the node alive through the frames in which no parent holds it; the release at the end
    // balances this.
    node->retain();
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "t", 0.1f);
    runFrames(30); // not in the scene yet
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    runFrames(6);
    EXPECT_EQ(fired, 1);
    node->pause();
    // Thirty frames would bring five firings if paused time counted. The pause comes right after a
    // firing, so six frames after resuming bring the next.
    runFrames(30);
    EXPECT_EQ(fired, 1);
    node->resume();
    runFrames(6);
    EXPECT_EQ(fired, 2);
    node->removeFromParent(false); // kept: timers stay but stop
    runFrames(30);
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(node->isScheduled("t"));
    node->release();
}

TEST_F(SchedulerTest, RemovalWithCleanupOrDestructionDropsTheTimers) {
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, "t", 0.1f);
    node->scheduleUpdate();
    node->removeFromParent(true);
    EXPECT_FALSE(node->isScheduled("t"));
    EXPECT_FALSE(Director::get().getScheduler().isUpdateScheduled(node));
    runFrames(20); // the node is deleted after the first frame; nothing may touch it
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleOrRemoveNodesWhoseTimersAreStillDue) {
    // Both timers are due in frame 6; the first removes the second's node and its own node.
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    std::vector<std::string> fired;
    a->schedule(
        [&](float) {
            fired.push_back("a");
            b->removeFromParent();
            a->removeFromParent();
        },
        "t", 0.1f);
    b->schedule([&](float) { fired.push_back("b"); }, "t", 0.1f);
    // Frames 12, 18, 24 and 30 are included, so a timer that outlived its node's removal would add
    // entries.
    runFrames(30);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(SchedulerTest, TimersFireInTheOrderTheyWereFirstScheduledThenUpdatesRun) {
    Probe* late = Probe::create("late");
    Node* early = Node::create();
    scene->addChild(late);
    scene->addChild(early);
    late->scheduleUpdate();
    late->onUpdate = [&](float) { log.push_back("update"); };
    // Interval 0 makes both timers due in the single frame run, leaving only their order to test.
    // late joined the scene and asked for updates first, yet its timer comes second and its update
    // last.
    early->schedule([&](float) { log.push_back("first"); }, "a", 0);
    late->schedule([&](float) { log.push_back("second"); }, "b", 0);
    early->schedule([&](float) { log.push_back("first again"); }, "a", 0); // keeps its place
    runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first again", "second", "update"}));
    ASSERT_EQ(late->updates.size(), 1u);
    EXPECT_FLOAT_EQ(late->updates[0], Frame);
}

} // namespace
} // namespace eng::testing
