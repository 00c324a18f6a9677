#include "roulette/rules/instant_view.h"
#include "roulette/rules/roulette_ball.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Frames from the start (frame 0 the first of the spin): the ball leaves the rim between these, and every spin
// stops within the bound, about 16.7 s at 60 frames a second (the longest of all starts takes 934 frames).
constexpr int kFirstDrop = 161;
constexpr int kLastDrop = 293;
constexpr int kStopBound = 1000;

// Every wheel angle at the start, or every `stride`-th one: the sanitizer build runs every fifth angle unless
// LUMARO_ROULETTE_BALL_STRIDE=1 asks for them all.
int angle_stride() {
    if (const char* env = std::getenv("LUMARO_ROULETTE_BALL_STRIDE")) {
        const int stride = std::atoi(env);
        if (stride >= 1)
            return stride;
    }
#if defined(__SANITIZE_ADDRESS__)
    return 5;
#else
    return 1;
#endif
}

TEST(RouletteBall, EveryStartEndsInTheDrawnPocket) {
    const int stride = angle_stride();
    int longest = 0;
    for (int angle = 0; angle < 360; angle += stride) {
        for (int deflector = 0; deflector < kDeflectorCount; ++deflector) {
            for (int pocket = 0; pocket < 38; ++pocket) {
                RouletteBall ball;
                ball.setWheelAngle(angle);
                const BallRun run = run_ball(ball, pocket, deflector, kStopBound);
                ASSERT_TRUE(run.stopped) << "angle " << angle << " deflector " << deflector << " pocket " << pocket;
                ASSERT_EQ(ball.phase(), kBallStopped);
                ASSERT_EQ(run.pocket, pocket) << "angle " << angle << " deflector " << deflector;
                ASSERT_GE(run.dropFrame, kFirstDrop) << "deflector " << deflector;
                ASSERT_LE(run.dropFrame, kLastDrop) << "deflector " << deflector;
                // The ball rests on the pocket ring at the bottom of the wheel.
                ASSERT_NEAR(std::hypot(ball.x() - ball.centreX(), ball.y() - ball.centreY()), kRingRadius, 0.01);
                ASSERT_GT(ball.angle(), -91);
                ASSERT_LE(ball.angle(), -89);
                longest = std::max(longest, run.frames);
            }
        }
    }
    RecordProperty("longest_spin_frames", std::to_string(longest));
}

TEST(RouletteBall, DropsAtTheChosenDeflectorOnly) {
    for (int deflector = 0; deflector < kDeflectorCount; ++deflector) {
        RouletteBall ball;
        ball.start(0, deflector);
        int frames = 0;
        while (ball.phase() == kBallRim && frames < 400) {
            ball.frame();
            ++frames;
        }
        ASSERT_EQ(ball.phase(), kBallHops) << "deflector " << deflector;
        EXPECT_GE(ball.laps(), 2);
        // The rim's last place lies inside the chosen window.
        RouletteBall rim;
        rim.start(0, deflector);
        for (int f = 0; f < frames; ++f)
            rim.frame();
        const Deflector& d = kDeflectors[deflector];
        EXPECT_GT(rim.x(), d.x0);
        EXPECT_LT(rim.x(), d.x1);
        EXPECT_GT(rim.y(), d.y0);
        EXPECT_LT(rim.y(), d.y1);
    }
}

TEST(RouletteBall, PocketUnderTheDeflectorFollowsTheWheelAngleAtTheStart) {
    // The pocket the ball first hops to is the deflector's pocket less the wheel's turn at the start, in pockets.
    for (int angle : {0, 9, 10, 100, 359}) {
        for (int deflector = 0; deflector < kDeflectorCount; ++deflector) {
            RouletteBall ball;
            ball.setWheelAngle(angle);
            ball.start(7, deflector);
            while (ball.phase() == kBallRim)
                ball.frame();
            const int offset = static_cast<int>(static_cast<float>(angle) / kPocketPitch);
            EXPECT_EQ(ball.currentPocket(), ((kDeflectors[deflector].pocket - offset) % 38 + 38) % 38)
                << "angle " << angle << " deflector " << deflector;
        }
    }
}

TEST(RouletteBall, WheelTurnsOneDegreePerFrameOnlyDuringASpin) {
    RouletteBall ball;
    ball.setWheelAngle(358);
    ball.frame();
    EXPECT_EQ(ball.wheelAngle(), 358); // idle: nothing moves
    ball.start(3, 2);
    ball.frame();
    ball.frame();
    EXPECT_EQ(ball.wheelAngle(), 0);
    EXPECT_EQ(ball.pocket_angle(0), 94.5f);
    EXPECT_FLOAT_EQ(ball.pocket_angle(37), 94.5f - 9.473f * 37);
    ball.setWheelAngle(300);
    // 94.5 - 300 - 9.473 * 30 = -489.69, brought back once by 360.
    EXPECT_NEAR(ball.pocket_angle(30), -489.69f + 360, 1e-3);
}

// Riding: the ball settles at an angle and stops at its arrival at the bottom of the wheel (-90) once its ride
// flag is set; settled in [-90, 0] it passes the bottom once first.
struct RideCase {
    float settledNear;
    int degreesToStop; // for a ball settled exactly there
};

class RouletteRide : public ::testing::TestWithParam<RideCase> {};

TEST_P(RouletteRide, StopsAtTheBottomAfterTheRightTurn) {
    const RideCase c = GetParam();
    bool found = false;
    for (int start = 0; start < 360 * kDeflectorCount && !found; ++start) {
        for (int pocket = 0; pocket < 38 && !found; ++pocket) {
            RouletteBall ball;
            ball.setWheelAngle(start / kDeflectorCount);
            ball.start(pocket, start % kDeflectorCount);
            while (ball.moving() && ball.phase() != kBallRiding)
                ball.frame();
            const float settled = ball.angle();
            if (std::fabs(settled - c.settledNear) > 2)
                continue;
            found = true;
            int frames = 0;
            while (ball.moving()) {
                ball.frame();
                ++frames;
            }
            // One degree a frame: the wanted turn, corrected by how far from the case's angle it settled.
            EXPECT_NEAR(frames, c.degreesToStop + (settled - c.settledNear), 1.0) << "settled at " << settled;
            EXPECT_EQ(ball.phase(), kBallStopped);
        }
    }
    EXPECT_TRUE(found) << "no start settles near " << c.settledNear;
}

INSTANTIATE_TEST_SUITE_P(SettlingAngles, RouletteRide,
                         ::testing::Values(RideCase{-120, 330}, RideCase{60, 150}, RideCase{-45, 405},
                                           RideCase{-88, 362}, RideCase{-2, 448}, RideCase{-200, 250}));

} // namespace
