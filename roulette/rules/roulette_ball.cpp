/*
 * Moves the ball through a fixed chain of phases: rim, hops, settling if needed, riding, stopped.
 * start() fixes the pocket, and each frame() of a spin turns the wheel one degree before running
 * the current phase. Past the rim the target is a pocket that turns with the wheel, so aim_at is
 * repeated every frame with the new angle. The path never changes the result; pocket_under_ball
 * measures the end position separately.
 */
#include "roulette/rules/roulette_ball.h"

#include "roulette/rules/roulette_spots.h"

#include <cmath>
#include <numbers>

const Deflector kDeflectors[kDeflectorCount] = {
    {74.5f, 79.5f, 286.5f, 291.5f, 15},    {-7.5f, -2.5f, 373.5f, 378.5f, 10},
    {-116.5f, -111.5f, 378.5f, 383.5f, 5}, {-197.5f, -192.5f, 302.5f, 307.5f, 33},
    {-203.5f, -198.5f, 191.5f, 196.5f, 3}, {-129.5f, -124.5f, 111.5f, 116.5f, 31},
    {-16.5f, -11.5f, 106.5f, 111.5f, 17},  {62.5f, 67.5f, 176.5f, 181.5f, 19},
};

namespace {

float radians(float degrees) {
    return degrees * kPi / 180.0f;
}

// One axis of a hop: a full step while the target is at least a step away, a nudge of `near` when it is closer.
float approach(float from, float to, float step, float near) {
    // With step 3 and near 0.3, a gap of 10 closes by 3 and a gap of 2 by 0.3. A nudge can
    // overshoot, so callers test for nearness, not equality.
    const float d = to - from;
    if (d == 0)
        return from;
    const float move = std::fabs(d) >= step ? step : near;
    return d > 0 ? from + move : from - move;
}

int wrap_pocket(int p) {
    return ((p % kPocketCount) + kPocketCount) % kPocketCount;
}

} // namespace

void RouletteBall::start(int pocket, int deflector) {
    result_ = static_cast<std::uint8_t>(wrap_pocket(pocket));
    deflector_ = static_cast<std::uint8_t>(((deflector % kDeflectorCount) + kDeflectorCount) % kDeflectorCount);
    phase_ = kBallRim;
    laps_ = 0;
    hops_ = 0;
    ride_ = 0;
    pocketOffset_ = wheelAngle_;
    angle_ = 90;
    radius_ = 150;
    place_on_rim();
}

float RouletteBall::pocket_angle(int pocket) const {
    float a = 94.5f - static_cast<float>(wheelAngle_) - kPocketPitch * static_cast<float>(pocket);
    // One turn is enough: for wheel angles 0 to 359 and pockets 0 to 37 the lowest raw value is
    // about -615.
    if (a <= -360)
        a += 360;
    else if (a >= 360)
        a -= 360;
    return a;
}

void RouletteBall::place_on_rim() {
    x_ = wx_ + radius_ * std::cos(radians(angle_));
    y_ = wy_ + 5 + radius_ * std::sin(radians(angle_));
}

void RouletteBall::aim_at(float degrees) {
    angle_ = degrees;
    tx_ = wx_ + kRingRadius * std::cos(radians(degrees));
    ty_ = wy_ + kRingRadius * std::sin(radians(degrees));
}

void RouletteBall::set_ride_flag() {
    // A ball between 0 and -90 degrees is too close to the bottom to stop there: with the flag at
    // 0 it passes the bottom once, and ride() sets the flag for the next time round.
    ride_ = angle_ < -90 || angle_ > 0 ? 1 : 0;
}

BallFrame RouletteBall::frame() {
    if (!moving())
        return {};
    wheelAngle_ = static_cast<std::int16_t>((wheelAngle_ + 1) % 360);
    BallFrame out;
    switch (phase_) {
        case kBallRim:
            rim();
            break;
        case kBallHops:
            out = hop();
            break;
        case kBallSettling:
            settle(out);
            break;
        default:
            out = ride();
            break;
    }
    return out;
}

void RouletteBall::rim() {
    if (laps_ < 2) {
        angle_ += 4;
    } else {
        angle_ += 4 - 0.1f * static_cast<float>(laps_);
        radius_ -= 0.05f;
    }
    if (angle_ >= 360) {
        angle_ -= 360;
        ++laps_;
    }
    place_on_rim();
    if (laps_ < 2)
        return;
    const Deflector& d = kDeflectors[deflector_];
    // The window is 5 units wide and a frame moves the ball about 10, so it can step over the
    // window and take another lap.
    if (x_ > d.x0 && x_ < d.x1 && y_ > d.y0 && y_ < d.y1) {
        hops_ = 0;
        // A starting angle of 95 becomes 10 pockets; a deflector with pocket 15 then gives 5, and
        // one with pocket 5 wraps to 33.
        pocketOffset_ = static_cast<std::int16_t>(static_cast<float>(pocketOffset_) / kPocketPitch);
        current_ = static_cast<std::uint8_t>(wrap_pocket(d.pocket - pocketOffset_));
        phase_ = kBallHops;
    }
}

BallFrame RouletteBall::hop() {
    BallFrame out;
    aim_at(pocket_angle(current_));
    if (hops_ == 0)
        step_ = 4.0f;
    else if (hops_ == 1)
        step_ = 3.5f;
    else
        step_ = 3.0f - 0.1f * static_cast<float>(hops_);
    x_ = approach(x_, tx_, step_, 0.3f);
    y_ = approach(y_, ty_, step_, 0.3f);
    if (std::fabs(tx_ - x_) >= step_ || std::fabs(ty_ - y_) >= step_)
        return out;
    ++hops_;
    out.hop = true;
    if (hops_ >= 8) {
        if (current_ == result_) {
            set_ride_flag();
            phase_ = kBallRiding;
            return out;
        }
        // Each hop lowers this distance by 3, so it cannot jump past the range 1 to 3. With
        // current_ 10 and the result 8 it is 2, and the ball settles.
        const int below = wrap_pocket(current_ - result_); // how many pockets the result lies below
        if (below >= 1 && below <= 3) {
            phase_ = kBallSettling;
            return out;
        }
    }
    current_ = static_cast<std::uint8_t>(wrap_pocket(current_ - 3));
    return out;
}

void RouletteBall::settle(BallFrame& out) {
    if (hops_ < 120) {
        // hops_ now counts frames to slow the step, which stays near 1.1 once f would reach 1.
        ++hops_;
        out.hop = hops_ % 2 == 0;
    }
    const float f = 3.0f - 0.1f * static_cast<float>(hops_);
    if (f > 1)
        step_ = f;
    aim_at(pocket_angle(result_));
    x_ = approach(x_, tx_, step_, 0.2f);
    y_ = approach(y_, ty_, step_, 0.2f);
    if (std::fabs(tx_ - x_) < 2 && std::fabs(ty_ - y_) < 2) {
        phase_ = kBallRiding;
        set_ride_flag();
    }
}

BallFrame RouletteBall::ride() {
    BallFrame out;
    aim_at(pocket_angle(result_));
    x_ = tx_;
    y_ = ty_;
    // The window is two degrees wide and the wheel turns one a frame, so the bottom cannot be
    // missed.
    if (angle_ > -91 && angle_ <= -89 && ride_ == 1) {
        phase_ = kBallStopped;
        out.stopped = true;
    } else if (ride_ == 0 && angle_ > -180 && angle_ <= -91) {
        ride_ = 1;
    }
    return out;
}

int pocket_under_ball(const RouletteBall& ball) {
    // Pocket p of the wheel picture, turned clockwise by the wheel angle, lies at 94.5 - 9.473 p degrees from
    // the picture's own x axis.
    const double ballAngle =
        std::atan2(ball.y() - ball.centreY(), ball.x() - ball.centreX()) * 180.0 / std::numbers::pi;
    int best = -1;
    double bestGap = 1e9;
    for (int p = 0; p < 38; ++p) {
        const double place = 94.5 - ball.wheelAngle() - 360.0 / 38.0 * p;
        // remainder folds the gap across the full turn: 179 and -179 degrees lie 2 apart, not 358.
        const double gap = std::fabs(std::remainder(ballAngle - place, 360.0));
        if (gap < bestGap) {
            bestGap = gap;
            best = p;
        }
    }
    return best;
}
