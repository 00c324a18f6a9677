#pragma once

#include <cstdint>

// The wheel and the ball, frame by frame, in the wheel layer's own coordinates. The pocket is drawn before the
// ball moves; the ball only shows it: it circles the rim, drops at the chosen deflector, hops three pockets at a
// time, settles into the drawn pocket and rides with the wheel until it reaches the bottom of the wheel.
//
// Everything here is 32-bit floating point with per-axis steps, as the picture moves: one call of frame() is one
// frame at 60 per second, so the length of a spin is counted in frames.

inline constexpr float kPi = 3.1415f;         // the game's own value, in every degree-to-radian conversion
inline constexpr float kPocketPitch = 9.473f; // 360 / 38
inline constexpr float kRingRadius = 87.72f;  // the pockets' circle
inline constexpr int kDeflectorCount = 8;

enum BallPhase : std::uint8_t {
    kBallIdle = 0,
    kBallRim = 1,
    kBallHops = 2,
    kBallSettling = 3,
    kBallRiding = 4,
    kBallStopped = 5,
};

// A deflector: the ball drops when it lies strictly inside the window (layer coordinates); `pocket` lies under it
// when the wheel angle is 0.
struct Deflector {
    float x0, x1, y0, y1;
    std::int8_t pocket;
};
extern const Deflector kDeflectors[kDeflectorCount];

struct BallFrame {
    bool hop = false;     // the ball struck a pocket's edge ("snd/ro_spin_2.ogg")
    bool stopped = false; // the ball reached the bottom of the wheel: show the result
};

class RouletteBall {
public:
    // The wheel centre in layer coordinates: (cx - 304, oy + 240).
    explicit RouletteBall(float centreX = -64, float centreY = 240) : wx_(centreX), wy_(centreY) {}

    // Starts a spin that ends in `pocket`, leaving the rim at `deflector` (0..7).
    void start(int pocket, int deflector);
    // One frame: the wheel turns one degree, then the ball moves. Nothing moves outside a spin.
    BallFrame frame();

    // The screen angle of pocket p with the wheel at its current angle, degrees counter-clockwise from +x.
    float pocket_angle(int pocket) const;

    bool moving() const { return phase_ >= kBallRim && phase_ <= kBallRiding; }
    std::uint8_t phase() const { return phase_; }
    std::int16_t wheelAngle() const { return wheelAngle_; }
    void setWheelAngle(int degrees) { wheelAngle_ = static_cast<std::int16_t>(((degrees % 360) + 360) % 360); }
    float x() const { return x_; }
    float y() const { return y_; }
    float angle() const { return angle_; }
    float radius() const { return radius_; }
    std::uint8_t laps() const { return laps_; }
    std::uint8_t hops() const { return hops_; }
    std::uint8_t result() const { return result_; }
    std::uint8_t currentPocket() const { return current_; }
    std::uint8_t deflector() const { return deflector_; }
    std::uint8_t rideFlag() const { return ride_; }
    float centreX() const { return wx_; }
    float centreY() const { return wy_; }

private:
    void rim();
    BallFrame hop();
    void settle(BallFrame& out);
    BallFrame ride();
    void aim_at(float degrees);
    void place_on_rim();
    void set_ride_flag();

    float wx_, wy_;
    std::int16_t wheelAngle_ = 0;
    std::uint8_t phase_ = kBallIdle;
    std::uint8_t laps_ = 0;
    std::uint8_t hops_ = 0;
    std::uint8_t deflector_ = 0;
    std::uint8_t result_ = 0;
    std::uint8_t current_ = 0;
    std::int16_t pocketOffset_ = 0;
    float angle_ = 90;
    float radius_ = 150;
    float x_ = 0, y_ = 0;   // the ball
    float tx_ = 0, ty_ = 0; // where it is heading
    float step_ = 0;
    std::uint8_t ride_ = 0;
};

// The pocket whose place on the turning wheel picture lies nearest the ball, measured from the ball's position
// alone.
int pocket_under_ball(const RouletteBall& ball);
