/*
 * Builds sounds by adding voices into a Track's sample buffer and then treating the buffer as a
 * whole. addTone, addShaped and addNoise work alike: they turn start and length into sample
 * indices, weigh each sample by Envelope::at and pass it to Track::add, which wraps or drops it;
 * addKnock combines a tone and a noise burst. addEcho, fadeOut and normaliseLoudness rewrite the
 * samples present when they are called, so they come after the voices they should affect.
 */
#include "tools/assetgen/synth.h"

#include "tools/assetgen/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// The RBJ biquad, for the noise bands.
class Biquad {
public:
    static Biquad lowPass(double hz, double q, int rate) { return make(hz, q, rate, false); }
    static Biquad highPass(double hz, double q, int rate) { return make(hz, q, rate, true); }
    // Each output depends on the two inputs and two outputs before it, so one filter serves one
    // stream, fed in order. The history is kept in double to hold rounding error down.
    float process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    // Low and high pass share the feedback terms and differ only in b0 and b1. Everything is
    // divided by a0 here so that process needs no division.
    static Biquad make(double hz, double q, int rate, bool high) {
        Biquad f;
        // The cutoff stays below half the sample rate, where the filter would degenerate: at 44100
        // Hz it is capped at 19845 Hz.
        const double w = twoPi * std::min(hz, rate * 0.45) / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double cosw = std::cos(w);
        const double a0 = 1 + alpha;
        if (high) {
            f.b0_ = (1 + cosw) / 2 / a0;
            f.b1_ = -(1 + cosw) / a0;
        } else {
            f.b0_ = (1 - cosw) / 2 / a0;
            f.b1_ = (1 - cosw) / a0;
        }
        f.b2_ = f.b0_;
        f.a1_ = -2 * cosw / a0;
        f.a2_ = (1 - alpha) / a0;
        return f;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Phase (in cycles) after t seconds of an exponential glide from f0 to f1 over `length` seconds.
double glidePhase(double t, double length, double f0, double f1) {
    // With equal pitches k would be 0 and the formula below 0 / 0, and a zero length would divide
    // by zero as well.
    if (f0 == f1 || length <= 0) {
        return f0 * t;
    }
    // The phase is the integral of f0 * exp(k * t), which keeps the wave continuous while the
    // pitch moves. Gliding from 100 to 200 Hz in 1 s gives k = 0.693 and 100 * (2 - 1) / 0.693 =
    // 144 cycles. Both pitches must be above 0 for the logarithm.
    const double k = std::log(f1 / f0) / length;
    return f0 * (std::exp(k * t) - 1) / k;
}

} // namespace

// Even a length of 0 gives one sample, so the remainder in add never divides by zero.
Track::Track(double seconds, bool looping, int rate)
    : samples_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * rate)))), looping_(looping), rate_(rate) {}

void Track::add(long long i, float value) {
    const auto n = static_cast<long long>(samples_.size());
    if (looping_) {
        i %= n;
        // The remainder keeps the sign of i: with n = 100, index -3 stays -3 and becomes 97 here.
        if (i < 0) {
            i += n;
        }
    } else if (i < 0 || i >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(i)] += value;
}

double Envelope::at(double t, double length) const {
    if (t < 0 || t >= length) {
        return 0;
    }
    double level = attack > 0 && t < attack ? t / attack : 1.0;
    if (decay > 0 && t >= attack) {
        // Starts at 1 where the attack ends, so there is no jump. With sustain 0 the level is
        // about 0.37 after one time constant.
        level = sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
    }
    const double left = length - t;
    // The release multiplies whatever level was reached, so it also works on a voice that is still
    // in its attack. With release 0.01 and 0.005 s left, the level is halved.
    if (release > 0 && left < release) {
        level *= left / release;
    }
    return level;
}

Envelope percussive(double attack, double decay) {
    return {attack, decay, 0, 0.01};
}
// A decay of 0 switches the exponential off, so the level stays at 1 between attack and release.
Envelope held(double attack, double release) {
    return {attack, 0, 1, release};
}

void addTone(Track& track, double start, double length, double f0, double f1, double amp, const Envelope& env,
             std::initializer_list<Partial> partials) {
    const int rate = track.rate();
    const long long first = std::llround(start * rate);
    const long long count = std::llround(length * rate);
    static const Partial sine[] = {{1, 1, 0}};
    const Partial* begin = partials.size() ? partials.begin() : sine;
    const Partial* end = partials.size() ? partials.end() : sine + 1;
    for (long long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double e = env.at(t, length);
        if (e == 0) {
            continue;
        }
        const double phase = glidePhase(t, length, f0, f1);
        double v = 0;
        for (const Partial* p = begin; p != end; ++p) {
            // A glide moves steadily between f0 and f1, so checking both ends covers every pitch
            // on the way. A partial that would pass the limit is left out for the whole voice,
            // since it could fold back as a false lower pitch.
            if (p->ratio * f1 > rate * 0.45 || p->ratio * f0 > rate * 0.45) {
                continue;
            }
            const double level = p->decay > 0 ? std::exp(-t / p->decay) : 1.0;
            // The ratio multiplies the phase, not the pitch, so the partials stay in step through
            // a glide.
            v += p->amp * level * std::sin(twoPi * p->ratio * phase);
        }
        track.add(first + i, static_cast<float>(amp * e * v));
    }
}

void addShaped(Track& track, double start, double length, double freq, double amp, const Envelope& env, Shape shape,
               int harmonics) {
    const int rate = track.rate();
    const long long first = std::llround(start * rate);
    const long long count = std::llround(length * rate);
    for (long long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double e = env.at(t, length);
        if (e == 0) {
            continue;
        }
        double v = 0;
        for (int k = 1; k <= harmonics; ++k) {
            // Harmonics rise with k, so once one is too high the rest are too.
            if (k * freq > rate * 0.45) {
                break;
            }
            const double s = std::sin(twoPi * k * freq * t);
            switch (shape) {
                case Shape::Saw:
                    v += s / k;
                    break;
                case Shape::Square:
                    v += k % 2 ? s / k : 0;
                    break;
                case Shape::Triangle:
                    // Only odd harmonics count, with alternating sign: k / 2 is 0, 1, 2 for k = 1,
                    // 3, 5, giving plus, minus, plus.
                    v += k % 2 ? ((k / 2) % 2 ? -s : s) / (double(k) * k) : 0;
                    break;
            }
        }
        track.add(first + i, static_cast<float>(amp * e * v * (shape == Shape::Triangle ? 0.8 : 0.6)));
    }
}

void addNoise(Track& track, double start, double length, double amp, const Envelope& env, double lowHz, double highHz,
              std::uint32_t seed) {
    const int rate = track.rate();
    const long long first = std::llround(start * rate);
    const long long count = std::llround(length * rate);
    Random random(seed);
    // Two filters in series make each edge twice as steep, and each needs its own history. When a
    // cut is off, the substitute frequency only yields a valid filter, which the loop then
    // bypasses.
    Biquad high = Biquad::highPass(lowHz > 0 ? lowHz : 1, 0.707, rate);
    Biquad high2 = Biquad::highPass(lowHz > 0 ? lowHz : 1, 0.707, rate);
    Biquad low = Biquad::lowPass(highHz > 0 ? highHz : rate * 0.45, 0.707, rate);
    Biquad low2 = Biquad::lowPass(highHz > 0 ? highHz : rate * 0.45, 0.707, rate);
    for (long long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        float v = static_cast<float>(random.uniform() * 2 - 1);
        if (lowHz > 0) {
            v = high2.process(high.process(v));
        }
        if (highHz > 0) {
            v = low2.process(low.process(v));
        }
        track.add(first + i, static_cast<float>(amp * env.at(t, length) * v));
    }
}

void addKnock(Track& track, double start, double freq, double amp, double decay, std::uint32_t seed) {
    Random random(seed);
    const double spread = random.range(0.97, 1.03);
    // Six time constants bring the level down to about 0.0025 before the voice ends. The higher
    // partials have shorter decays, so the knock is brightest at its start.
    addTone(track, start, decay * 6, freq * spread, freq * spread * 0.98, amp, percussive(0.0005, decay),
            {{1, 1, 0}, {1.58, 0.6, decay * 0.7}, {2.31, 0.45, decay * 0.5}, {3.7, 0.25, decay * 0.35}});
    addNoise(track, start, 0.012, amp * 0.6, percussive(0.0003, 0.003), freq * 0.8, 0, seed + 1);
}

void addEcho(Track& track, double delay, double feedback, double mix) {
    auto& s = track.samples();
    const std::size_t n = s.size();
    const auto d = static_cast<std::size_t>(std::llround(delay * track.rate()));
    // With d = 0 each echo would be computed from itself, and a delay as long as the track or
    // longer adds nothing.
    if (d == 0 || d >= n) {
        return;
    }
    // A loop is echoed over three turns, of which the last is kept: by then the echoes of earlier turns
    // have arrived as they would while the loop plays on.
    const std::size_t turns = track.looping() ? 3 : 1;
    std::vector<float> wet(n * turns, 0.0f);
    for (std::size_t i = d; i < wet.size(); ++i) {
        // The echoes go to a separate buffer so that s stays dry while it is read. With feedback
        // 0.5 a click returns at 0.5, then 0.25, then 0.125, before mix is applied.
        wet[i] = static_cast<float>((s[(i - d) % n] + wet[i - d]) * feedback);
    }
    const std::size_t from = (turns - 1) * n;
    for (std::size_t i = 0; i < n; ++i) {
        s[i] += static_cast<float>(wet[from + i] * mix);
    }
}

void fadeOut(Track& track, double seconds) {
    auto& s = track.samples();
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(seconds * track.rate()));
    for (std::size_t i = 0; i < n; ++i) {
        // Counts back from the end: the last sample is multiplied by 0, the one before by 1 / n.
        s[s.size() - 1 - i] *= static_cast<float>(i) / n;
    }
}

double rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float v : samples) {
        sum += double(v) * v;
    }
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

double loudestWindowRms(const std::vector<float>& samples, int rate, double window) {
    const std::size_t n = std::max<std::size_t>(1, static_cast<std::size_t>(window * rate));
    if (samples.size() <= n) {
        return rms(samples);
    }
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    double loudest = sum;
    for (std::size_t i = n; i < samples.size(); ++i) {
        // The window slides by adding the square that enters and subtracting the one that leaves,
        // so the cost doesn't grow with the window length.
        sum += double(samples[i]) * samples[i] - double(samples[i - n]) * samples[i - n];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(std::max(0.0, loudest) / n);
}

void normaliseLoudness(Track& track, double targetRms) {
    auto& s = track.samples();
    const double level = loudestWindowRms(s, track.rate());
    // A silent track has no level to scale from, and the gain would divide by zero.
    if (level <= 0) {
        return;
    }
    const double gain = targetRms / level;
    // Above the knee, peaks are bent smoothly towards the ceiling instead of being cut.
    const double knee = 0.7;
    const double ceiling = 0.95;
    for (float& v : s) {
        double x = v * gain;
        const double a = std::fabs(x);
        if (a > knee) {
            // The curve leaves the knee with slope 1, so there is no kink. A peak of 0.95 gives
            // over = 1 and becomes 0.7 + 0.25 * 0.76 = 0.89.
            const double over = (a - knee) / (ceiling - knee);
            x = std::copysign(knee + (ceiling - knee) * std::tanh(over), x);
        }
        v = static_cast<float>(x);
    }
}

double noteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

} // namespace assetgen
