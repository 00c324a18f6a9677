#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace assetgen {

// The rate the audio device plays at: the mixer uses every sound as it is, with no resampling.
constexpr int audioRate = 44100;

// A mono sample buffer being built up from voices. In a looping track every voice that runs past the end
// continues from the start, so the loop point is seamless.
class Track {
public:
    Track(double seconds, bool looping = false, int rate = audioRate);
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }
    int rate() const { return rate_; }
    double seconds() const { return static_cast<double>(samples_.size()) / rate_; }
    bool looping() const { return looping_; }
    // Adds `value` at sample index i (wrapped when looping, dropped past the end otherwise).
    void add(long long i, float value);

private:
    std::vector<float> samples_;
    bool looping_;
    int rate_;
};

// Loudness over time: a linear attack, then an exponential decay with the given time constant (0 holds
// the level), and a short fade at the end of the voice so it never stops with a click.
struct Envelope {
    double attack = 0.002;
    double decay = 0;
    double sustain = 1; // level the decay settles to
    double release = 0.01;
    double at(double t, double length) const;
};

Envelope percussive(double attack, double decay);
Envelope held(double attack, double release);

struct Partial {
    double ratio; // of the fundamental
    double amp;   // relative level
    double decay; // time constant in seconds, 0 = none
};

// A tone whose pitch glides exponentially from f0 to f1 (equal for a steady tone), built of the given
// partials (a plain sine when none are given).
void addTone(Track& track, double start, double length, double f0, double f1, double amp, const Envelope& env,
             std::initializer_list<Partial> partials = {});

// The same with a triangle, square or sawtooth shape, band limited by summing its harmonics.
enum class Shape { Triangle, Square, Saw };
void addShaped(Track& track, double start, double length, double freq, double amp, const Envelope& env, Shape shape,
               int harmonics = 12);

// Noise passed through a band filter (lowHz..highHz; 0 for no low or high cut).
void addNoise(Track& track, double start, double length, double amp, const Envelope& env, double lowHz, double highHz,
              std::uint32_t seed);

// A short bright knock of a hard object (a chip, a ball, a wooden tick): a few inharmonic pings.
void addKnock(Track& track, double start, double freq, double amp, double decay, std::uint32_t seed);

// Repeats the track into itself after `delay` seconds with the given feedback (a room's echo). A looping
// track's echo runs on round the loop.
void addEcho(Track& track, double delay, double feedback, double mix);

// Fades the last `seconds` of the track down to silence.
void fadeOut(Track& track, double seconds);

// Scales the track so that its loudest 50 ms carry the given RMS level (0..1), so that a short click and
// a long fanfare sound equally loud, and softly limits peaks that would pass 0.95.
void normaliseLoudness(Track& track, double targetRms);

double rms(const std::vector<float>& samples);
// The RMS level of the loudest stretch of `window` seconds.
double loudestWindowRms(const std::vector<float>& samples, int rate, double window = 0.05);

// Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
double noteHz(double midiNote);

} // namespace assetgen
