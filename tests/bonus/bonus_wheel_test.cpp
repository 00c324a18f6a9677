/*
 * Drives BonusWheel one frame at a time and checks its spin from start to landing. The tests of
 * the spin itself go through spinUntilLanded, which records what each advance returned next to the
 * angle and lap count read just after it, and then examine that record. The others hold the wheel
 * themselves, to see how it behaves after landing, during the light's first period or when land
 * cuts the spin short.
 */
#include "bonus/bonus_wheel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The three vectors run in parallel: entry i is the state after the advance numbered i, counted
// from 0. A frame number of -1 means the event never came.
struct Spin {
    std::vector<BonusWheel::Frame> frames;
    std::vector<int> angles;
    std::vector<int> laps;
    int reelStartFrame = -1;
    int reelStarts = 0;
    int landedFrame = -1;
};

Spin spinUntilLanded(int sector) {
    BonusWheel wheel;
    wheel.start(sector);
    Spin s;
    // The limit ends the loop if the wheel never lands; landedFrame then stays -1.
    for (int i = 0; i < 2000 && s.landedFrame < 0; ++i) {
        const BonusWheel::Frame f = wheel.advance();
        s.frames.push_back(f);
        s.angles.push_back(wheel.angle());
        s.laps.push_back(wheel.laps());
        if (f.startReel) {
            ++s.reelStarts;
            s.reelStartFrame = i;
        }
        if (f.landed)
            s.landedFrame = i;
    }
    return s;
}

TEST(BonusWheel, ChipReelStartsAtTheStartOfLapThreeOrFour) {
    for (int sector = 0; sector < 8; ++sector) {
        const Spin s = spinUntilLanded(sector);
        ASSERT_EQ(s.reelStarts, 1) << "sector " << sector;
        const auto at = static_cast<std::size_t>(s.reelStartFrame);
        EXPECT_EQ(s.angles[at], 0) << "sector " << sector;
        // laps counts completed turns, so 3 is the start of the fourth turn.
        EXPECT_EQ(s.laps[at], sector < 2 ? 3 : 4) << "sector " << sector;
        // It is the frame that completed the lap before.
        EXPECT_EQ(s.laps[at - 1], s.laps[at] - 1);
    }
}

TEST(BonusWheel, LandsWithinThreeDegreesBelowItsTarget) {
    for (int sector = 0; sector < 8; ++sector) {
        const int target = sector * 45 + 22;
        const Spin s = spinUntilLanded(sector);
        ASSERT_GE(s.landedFrame, 0) << "sector " << sector;
        const auto at = static_cast<std::size_t>(s.landedFrame);
        EXPECT_EQ(s.laps[at], 4);
        EXPECT_GE(s.angles[at], target - 3) << "sector " << sector;
        EXPECT_LE(s.angles[at], target) << "sector " << sector;
        // The angle moves in whole steps and may stop short, but the reported rotation is exact:
        // for sector 7 the angle is 336 and the rotation 337.5.
        EXPECT_FLOAT_EQ(s.frames[at].rotation, target + 0.5f);
        // The previous frame was still short of the landing window.
        EXPECT_LT(s.frames[at - 1].rotation, target - 3.0f);
    }
}

TEST(BonusWheel, SlowsFromSixToFourDegreesAFrameOverTheLaps) {
    const Spin s = spinUntilLanded(7);
    const int perLap[5] = {6, 6, 6, 5, 4};
    for (std::size_t i = 1; i < s.angles.size(); ++i) {
        // The lap count before the move decides its speed. Adding 360 keeps the difference
        // positive across the wrap: from 354 to 0 it is 6.
        const int lap = s.laps[i - 1];
        const int moved = (s.angles[i] - s.angles[i - 1] + 360) % 360;
        EXPECT_EQ(moved, perLap[lap]) << "frame " << i << " lap " << lap;
    }
}

TEST(BonusWheel, TicksOncePerSectorEdgeInEveryLap) {
    const Spin s = spinUntilLanded(7);
    int ticksPerLap[5] = {};
    for (std::size_t i = 0; i < s.frames.size(); ++i) {
        if (s.frames[i].tick) {
            // A tick on the frame that completes a lap belongs to the lap it ends.
            const int lap = s.angles[i] == 0 ? s.laps[i] - 1 : s.laps[i];
            ++ticksPerLap[lap];
        }
    }
    for (int lap = 0; lap < 4; ++lap)
        EXPECT_EQ(ticksPerLap[lap], 8) << "lap " << lap;
    // Sector 7 lands at 336: the edges at 45 ... 315 of the last lap have ticked.
    EXPECT_EQ(ticksPerLap[4], 7);
}

TEST(BonusWheel, StaysStillOnceLandedWhileTheLightKeepsBlinking) {
    BonusWheel wheel;
    wheel.start(3);
    // The landing frame is used up here, so the recording starts with the frame after it.
    while (!wheel.advance().landed) {
    }
    std::vector<bool> light;
    for (int i = 0; i < 60; ++i) {
        const BonusWheel::Frame f = wheel.advance();
        EXPECT_FLOAT_EQ(f.rotation, 3 * 45 + 22.5f);
        EXPECT_FALSE(f.tick);
        EXPECT_FALSE(f.startReel);
        light.push_back(f.lightVisible);
    }
    int changes = 0;
    for (std::size_t i = 1; i < light.size(); ++i)
        changes += light[i] != light[i - 1];
    EXPECT_EQ(changes, 4); // on and off every 15 frames
}

TEST(BonusWheel, LightShowsForFifteenFramesOfEveryThirty) {
    BonusWheel wheel;
    wheel.start(0);
    int shown = 0;
    for (int i = 1; i <= 30; ++i) {
        const bool visible = wheel.advance().lightVisible;
        shown += visible;
        // Visible in frames 1 to 14, hidden from 15 to 29 and back at 30, which makes 14 + 1 = 15.
        EXPECT_EQ(visible, i < 15 || i == 30) << "frame " << i;
    }
    EXPECT_EQ(shown, 15);
}

TEST(BonusWheel, LandingAtOnceSetsTheTargetAndStopsTheSpin) {
    BonusWheel wheel;
    wheel.start(5);
    for (int i = 0; i < 10; ++i)
        wheel.advance();
    wheel.land();
    EXPECT_TRUE(wheel.done());
    EXPECT_FLOAT_EQ(wheel.rotation(), 5 * 45 + 22.5f);
    // Landing through land is not reported by the next advance, which just repeats the resting
    // rotation.
    const BonusWheel::Frame f = wheel.advance();
    EXPECT_FALSE(f.landed);
    EXPECT_FLOAT_EQ(f.rotation, 5 * 45 + 22.5f);
}

} // namespace
