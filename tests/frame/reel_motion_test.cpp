#include "frame/reel_motion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The slot machine's reel: 17 symbols 74 points high, the strip held twice over.
constexpr float kRefreshBottom = -2298;
constexpr float kStripLength = 17 * 74;
constexpr float kSpeed = 18;
// A frame time that floats add up exactly, so the frame in which the delay ends is known: the spin's
// elapsed time first exceeds 1.0 s in its 65th frame.
constexpr float kDt = 1.0f / 64;
constexpr int kDelayEndsInSpinFrame = 65;

ReelMotion machineReel() {
    ReelMotion reel(17);
    reel.setWheelSpeed(kSpeed);
    reel.setDelayTime(1.0f);
    reel.setRefreshBottomPos(kRefreshBottom);
    reel.setStopPos(0, kRefreshBottom + 74 * 17);
    for (int k = 1; k < 17; ++k)
        reel.setStopPos(k, kRefreshBottom + 74.0f * static_cast<float>(k));
    return reel;
}

struct ReelRun {
    std::vector<float> positions; // after each frame
    std::vector<ReelMotion::Mode> modes;
    int stoppedFrame = -1; // index of the frame that reported the stop
    int stops = 0;
};

ReelRun runFrames(ReelMotion& reel, float start, int frames) {
    ReelRun run;
    float position = start;
    for (int i = 0; i < frames; ++i) {
        const ReelMotion::Frame f = reel.advance(position, kDt);
        position = f.position;
        run.positions.push_back(position);
        run.modes.push_back(reel.mode());
        if (f.stopped) {
            ++run.stops;
            if (run.stoppedFrame < 0)
                run.stoppedFrame = i;
        }
    }
    return run;
}

int firstSpinFrame(const ReelRun& run) {
    for (std::size_t i = 0; i < run.modes.size(); ++i)
        if (run.modes[i] == ReelMotion::Spinning)
            return static_cast<int>(i);
    return -1;
}

// Where the reel is, frame by frame, when it never stops: the same path a stopping reel follows up to its stop.
struct FreeSpin {
    float start;
    ReelRun run;
    int delayEndFrame; // index of the frame in which the delay time runs out
};

FreeSpin freeSpin(int target) {
    ReelMotion reel = machineReel();
    float start = 0;
    EXPECT_TRUE(reel.place(1, start));
    reel.setDelayTime(1e9f);
    reel.start(target);
    FreeSpin spin{start, runFrames(reel, start, 400), 0};
    spin.delayEndFrame = firstSpinFrame(spin.run) + kDelayEndsInSpinFrame;
    return spin;
}

TEST(ReelMotion, WrapMovesUpByOneStripLength) {
    const ReelMotion reel = machineReel();
    EXPECT_FLOAT_EQ(reel.wrap(-2300), -2300 + kStripLength);
    EXPECT_FLOAT_EQ(reel.wrap(-2298), -2298); // at the threshold it stays
    EXPECT_FLOAT_EQ(reel.wrap(-1500), -1500);

    // The bonus chip reel: nine amounts 40 points high.
    ReelMotion chips(9);
    chips.setRefreshBottomPos(-667);
    chips.setStopPos(0, -307);
    EXPECT_FLOAT_EQ(chips.wrap(-670), -670 + 9 * 40);
}

TEST(ReelMotion, WindUpCreepsUpwardsForThreeTenthsOfASecondThenSpinsDown) {
    ReelMotion reel = machineReel();
    float start = 0;
    ASSERT_TRUE(reel.place(5, start));
    reel.start(9);
    const ReelRun run = runFrames(reel, start, 40);
    const int spinFrame = firstSpinFrame(run);
    // 0.3 s of scaled wind-up time is 19.2 frames of 1/64 s: the step turns negative in the 20th frame.
    EXPECT_EQ(spinFrame, 19);
    float previous = start;
    for (int i = 0; i < spinFrame; ++i) {
        EXPECT_GT(run.positions[static_cast<std::size_t>(i)], previous) << "frame " << i;
        previous = run.positions[static_cast<std::size_t>(i)];
    }
    for (int i = spinFrame + 1; i < 40; ++i) {
        const float step = run.positions[static_cast<std::size_t>(i)] - run.positions[static_cast<std::size_t>(i - 1)];
        EXPECT_TRUE(step == -kSpeed || step == kStripLength - kSpeed) << "frame " << i << " step " << step;
    }
}

TEST(ReelMotion, TargetPassedInTheFrameTheDelayEndsStopsOnThatPass) {
    const int target = 7;
    const FreeSpin spin = freeSpin(target);
    const float atDelayEnd = spin.run.positions[static_cast<std::size_t>(spin.delayEndFrame)];

    // The overshoot point g = stop - 10 is put just above where the reel is in that frame.
    ReelMotion reel = machineReel();
    const float overshoot = atDelayEnd + 1;
    reel.setStopPos(target, overshoot + 10);
    float start = 0;
    reel.place(1, start);
    reel.start(target);
    const ReelRun run = runFrames(reel, start, 400);

    const auto at = static_cast<std::size_t>(spin.delayEndFrame);
    EXPECT_EQ(run.modes[at], ReelMotion::Settling);
    EXPECT_FLOAT_EQ(run.positions[at], overshoot);
    // Ten frames of one point each back up onto the stop position.
    EXPECT_EQ(run.stoppedFrame, spin.delayEndFrame + 10);
    EXPECT_FLOAT_EQ(run.positions[static_cast<std::size_t>(run.stoppedFrame)], overshoot + 10);
    EXPECT_EQ(run.stops, 1);
}

TEST(ReelMotion, TargetJustMissedBeforeTheDelayEndsWaitsAFullTurn) {
    const int target = 7;
    const FreeSpin spin = freeSpin(target);
    // The reel passes the overshoot point in the frame before the delay ends, when no stop is allowed yet.
    const float beforeDelayEnd = spin.run.positions[static_cast<std::size_t>(spin.delayEndFrame - 1)];

    ReelMotion reel = machineReel();
    const float overshoot = beforeDelayEnd + 1;
    reel.setStopPos(target, overshoot + 10);
    float start = 0;
    reel.place(1, start);
    reel.start(target);
    const ReelRun run = runFrames(reel, start, 400);

    EXPECT_EQ(run.modes[static_cast<std::size_t>(spin.delayEndFrame)], ReelMotion::Spinning);
    // The strip is 1258 points: at 18 points a frame it comes round again 70 frames later.
    const int comesRound = spin.delayEndFrame - 1 + 70;
    EXPECT_EQ(run.modes[static_cast<std::size_t>(comesRound - 1)], ReelMotion::Spinning);
    EXPECT_EQ(run.modes[static_cast<std::size_t>(comesRound)], ReelMotion::Settling);
    EXPECT_FLOAT_EQ(run.positions[static_cast<std::size_t>(comesRound)], overshoot);
    EXPECT_EQ(run.stoppedFrame, comesRound + 10);
}

TEST(ReelMotion, EveryTargetStopsExactlyOnItsPositionOncePerSpin) {
    for (int target = 0; target < 17; ++target) {
        ReelMotion reel = machineReel();
        float position = 0;
        reel.place((target + 5) % 17, position);
        reel.start(target);
        const ReelRun run = runFrames(reel, position, 600);
        EXPECT_EQ(run.stops, 1) << "target " << target;
        EXPECT_EQ(reel.mode(), ReelMotion::Idle);
        EXPECT_FLOAT_EQ(run.positions.back(), reel.stopPos(target)) << "target " << target;
        // At least the delay of spinning before the stop.
        EXPECT_GT(run.stoppedFrame, firstSpinFrame(run) + kDelayEndsInSpinFrame - 1);
    }
}

TEST(ReelMotion, StopPositionOutsideTheSlotCountChangesNothing) {
    ReelMotion reel = machineReel();
    std::vector<float> before;
    for (int k = 0; k < 17; ++k)
        before.push_back(reel.stopPos(k));
    for (int index : {17, 20, 127, -1})
        reel.setStopPos(index, 5);
    for (int k = 0; k < 17; ++k)
        EXPECT_FLOAT_EQ(reel.stopPos(k), before[static_cast<std::size_t>(k)]) << "index " << k;
    EXPECT_EQ(reel.slotCount(), 17);
}

TEST(ReelMotion, SpinOrPlacementOnAnUnknownIndexIsRefused) {
    ReelMotion reel = machineReel();
    float position = 123;
    EXPECT_FALSE(reel.start(17));
    EXPECT_EQ(reel.mode(), ReelMotion::Idle);
    EXPECT_FALSE(reel.place(-1, position));
    EXPECT_FLOAT_EQ(position, 123);
}

TEST(ReelMotion, PlacementStopsASpinWithoutReportingAStop) {
    ReelMotion reel = machineReel();
    float position = 0;
    reel.place(0, position);
    reel.start(4);
    ReelRun run = runFrames(reel, position, 30);
    ASSERT_EQ(reel.mode(), ReelMotion::Spinning);
    ASSERT_TRUE(reel.place(4, position));
    EXPECT_FLOAT_EQ(position, reel.stopPos(4));
    run = runFrames(reel, position, 200);
    EXPECT_EQ(run.stops, 0);
    EXPECT_FLOAT_EQ(run.positions.back(), reel.stopPos(4));
}

} // namespace
