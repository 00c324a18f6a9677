// The three music loops: a lounge swing for the title screen, a bossa for the game select screen and a
// bright game-show tune for the bonus wheel. Each is a whole number of bars; notes that ring past the end
// of the loop continue at its start, so the loop has no seam.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/ogg_encoder.h"
#include "tools/assetgen/synth.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

namespace {

using Chord = std::array<int, 4>; // MIDI notes, root first

// A piece of music on a beat grid.
class Score {
public:
    Score(double bpm, int bars) : beat_(60.0 / bpm), bars_(bars), track_(bars * 4 * 60.0 / bpm, true) {}
    double beat() const { return beat_; }
    int bars() const { return bars_; }
    double at(int bar, double beatInBar) const { return (bar * 4 + beatInBar) * beat_; }
    Track& track() { return track_; }

    void piano(double at, int note, double length, double amp) {
        addTone(track_, at, length + 0.4, noteHz(note), noteHz(note), amp, {0.003, 0.45, 0.12, 0.3},
                {{1, 1, 0.9}, {2, 0.45, 0.45}, {3, 0.22, 0.3}, {4, 0.1, 0.2}, {5, 0.05, 0.12}});
    }
    void vibes(double at, int note, double amp) {
        addTone(track_, at, 1.6, noteHz(note), noteHz(note), amp, {0.002, 0.5, 0, 0.2},
                {{1, 1, 0}, {4, 0.15, 0.15}, {10, 0.03, 0.04}});
    }
    void bass(double at, int note, double length, double amp) {
        addTone(track_, at, length, noteHz(note), noteHz(note), amp, {0.006, 0.25, 0.45, 0.05},
                {{1, 1, 0}, {2, 0.4, 0.2}, {3, 0.12, 0.1}});
    }
    void guitar(double at, int note, double amp) {
        addTone(track_, at, 0.5, noteHz(note), noteHz(note), amp, {0.002, 0.12, 0, 0.05},
                {{1, 1, 0}, {2, 0.6, 0.08}, {3, 0.35, 0.05}, {4, 0.2, 0.04}});
    }
    void organ(double at, int note, double length, double amp) {
        addTone(track_, at, length, noteHz(note), noteHz(note), amp, {0.005, 0, 1, 0.03},
                {{1, 1, 0}, {2, 0.5, 0}, {3, 0.3, 0}, {4, 0.15, 0}});
    }
    void lead(double at, int note, double length, double amp) {
        addShaped(track_, at, length, noteHz(note), amp, {0.005, 0.2, 0.6, 0.04}, Shape::Square, 9);
    }
    void kick(double at, double amp) { addTone(track_, at, 0.2, 120, 45, amp, percussive(0.001, 0.07)); }
    void snare(double at, double amp, std::uint32_t seed) {
        addNoise(track_, at, 0.18, amp, percussive(0.001, 0.05), 1200, 8000, seed);
        addTone(track_, at, 0.08, 220, 180, amp * 0.5, percussive(0.001, 0.02));
    }
    void hat(double at, double amp, std::uint32_t seed) {
        addNoise(track_, at, 0.06, amp, percussive(0.0005, 0.018), 7000, 0, seed);
    }
    void ride(double at, double amp, std::uint32_t seed) {
        addNoise(track_, at, 0.35, amp, percussive(0.001, 0.12), 5000, 0, seed);
        addTone(track_, at, 0.35, 5200, 5200, amp * 0.15, percussive(0.001, 0.1), {{1, 1, 0}, {1.42, 0.7, 0}});
    }
    void shaker(double at, double amp, std::uint32_t seed) {
        addNoise(track_, at, 0.07, amp, {0.012, 0.02, 0, 0.02}, 4000, 11000, seed);
    }
    void clap(double at, double amp, std::uint32_t seed) {
        for (int i = 0; i < 3; ++i) {
            addNoise(track_, at + i * 0.009, 0.12, amp * (i == 2 ? 1 : 0.6), percussive(0.0005, 0.02 + i * 0.02), 900,
                     5000, seed + i);
        }
    }
    void rim(double at, double amp, std::uint32_t seed) { addKnock(track_, at, 1700, amp, 0.01, seed); }

private:
    double beat_;
    int bars_;
    Track track_;
};

// Title: a relaxed swing in C, piano and vibraphone over walking bass, ride cymbal and brushes.
Track titleMusic() {
    Score s(112, 16);
    const std::array<Chord, 16> chords = {{{48, 52, 55, 59},
                                           {45, 48, 52, 55},
                                           {50, 53, 57, 60},
                                           {43, 47, 50, 53},
                                           {52, 55, 59, 62},
                                           {45, 49, 52, 55},
                                           {50, 53, 57, 60},
                                           {43, 47, 50, 53},
                                           {41, 45, 48, 52},
                                           {41, 44, 48, 51},
                                           {52, 55, 59, 62},
                                           {45, 49, 52, 55},
                                           {50, 53, 57, 60},
                                           {43, 47, 50, 53},
                                           {48, 52, 55, 59},
                                           {43, 47, 50, 53}}};
    const double swing = 2.0 / 3.0;
    std::uint32_t seed = 1000;
    for (int bar = 0; bar < s.bars(); ++bar) {
        const Chord& c = chords[static_cast<std::size_t>(bar)];
        const Chord& next = chords[static_cast<std::size_t>((bar + 1) % s.bars())];
        // Walking bass: root, third, fifth, then a step towards the next root.
        const int walk[4] = {c[0] - 12, c[1] - 12, c[2] - 12, next[0] - 12 + (next[0] > c[0] ? -1 : 1)};
        for (int b = 0; b < 4; ++b) {
            s.bass(s.at(bar, b), walk[b], s.beat() * 0.95, 0.32);
        }
        // Piano comping on two and the and of three.
        for (double b : {1.0, 2.0 + swing}) {
            for (int k = 1; k < 4; ++k) {
                s.piano(s.at(bar, b), c[static_cast<std::size_t>(k)] + 12, s.beat() * 0.6, 0.1);
            }
        }
        // Ride pattern: one, two, and-of-two, three, four, and-of-four.
        for (double b : {0.0, 1.0, 1.0 + swing, 2.0, 3.0, 3.0 + swing}) {
            s.ride(s.at(bar, b), b == std::floor(b) ? 0.05 : 0.03, seed++);
        }
        s.snare(s.at(bar, 1), 0.05, seed++);
        s.snare(s.at(bar, 3), 0.05, seed++);
        s.kick(s.at(bar, 0), 0.25);
        // The vibraphone tune: chord tones, a phrase every two bars.
        if (bar % 2 == 0) {
            s.vibes(s.at(bar, 0.0), c[3] + 24, 0.16);
            s.vibes(s.at(bar, 1.0 + swing), c[2] + 24, 0.13);
            s.vibes(s.at(bar, 2.0), c[1] + 24, 0.13);
            s.vibes(s.at(bar, 3.0), c[2] + 24, 0.15);
        } else {
            s.vibes(s.at(bar, 0.0 + swing), c[3] + 24, 0.13);
            s.vibes(s.at(bar, 2.0), c[0] + 36, 0.16);
        }
    }
    addEcho(s.track(), s.beat() * 0.75, 0.25, 0.25);
    return std::move(s.track());
}

// Game select: a bossa in D minor, nylon-like guitar chords on the clave's off-beats, root-fifth bass,
// shaker and rim clicks.
Track selectMusic() {
    Score s(124, 16);
    const std::array<Chord, 8> chords = {{{50, 53, 57, 60},
                                          {43, 47, 53, 57},
                                          {48, 52, 55, 59},
                                          {45, 49, 52, 55},
                                          {50, 53, 57, 60},
                                          {46, 50, 53, 57},
                                          {52, 55, 58, 62},
                                          {45, 49, 52, 55}}};
    std::uint32_t seed = 2000;
    for (int bar = 0; bar < s.bars(); ++bar) {
        const Chord& c = chords[static_cast<std::size_t>(bar % 8)];
        s.bass(s.at(bar, 0), c[0] - 12, s.beat() * 1.4, 0.34);
        s.bass(s.at(bar, 1.5), c[0] - 5, s.beat() * 0.5, 0.3);
        s.bass(s.at(bar, 2), c[0] - 5, s.beat() * 1.4, 0.3);
        s.bass(s.at(bar, 3.5), c[0] - 12, s.beat() * 0.5, 0.3);
        for (double b : {0.0, 1.0, 1.5, 2.5, 3.0}) {
            for (int k = 1; k < 4; ++k) {
                s.guitar(s.at(bar, b) + k * 0.008, c[static_cast<std::size_t>(k)] + 12, 0.08);
            }
        }
        for (int e = 0; e < 8; ++e) {
            s.shaker(s.at(bar, e * 0.5), e % 2 ? 0.05 : 0.03, seed++);
        }
        for (double b : {0.0, 1.5, 3.0}) {
            s.rim(s.at(bar, b), 0.08, seed++);
        }
        s.kick(s.at(bar, 0), 0.2);
        s.kick(s.at(bar, 2), 0.15);
        // The melody: a gentle line on the chord's upper notes.
        const int top = c[3] + 12;
        if (bar % 4 < 3) {
            s.vibes(s.at(bar, 0.5), top + 2, 0.12);
            s.vibes(s.at(bar, 1.5), top, 0.12);
            s.vibes(s.at(bar, 3.0), c[2] + 12, 0.12);
        } else {
            s.vibes(s.at(bar, 0.0), top, 0.12);
            s.vibes(s.at(bar, 2.0), top - 3, 0.12);
        }
    }
    addEcho(s.track(), s.beat() * 0.5, 0.2, 0.2);
    return std::move(s.track());
}

// Bonus wheel: a bouncy game-show tune in F, octave bass, off-beat organ, a square-wave lead and claps.
Track bonusMusic() {
    Score s(132, 20);
    const std::array<Chord, 4> chords = {{{53, 57, 60, 65}, {50, 53, 57, 62}, {46, 50, 53, 58}, {48, 52, 55, 60}}};
    const int tune[8][4] = {{72, 69, 72, 77}, {74, 72, 69, 65}, {70, 74, 77, 74}, {72, 76, 79, 76},
                            {77, 76, 74, 72}, {74, 72, 70, 69}, {70, 69, 67, 70}, {72, 74, 76, 79}};
    std::uint32_t seed = 3000;
    for (int bar = 0; bar < s.bars(); ++bar) {
        const Chord& c = chords[static_cast<std::size_t>(bar % 4)];
        for (int b = 0; b < 4; ++b) {
            s.bass(s.at(bar, b), c[0] - 12 + (b % 2 ? 12 : 0), s.beat() * 0.45, 0.32);
            for (int k = 1; k < 4; ++k) {
                s.organ(s.at(bar, b + 0.5), c[static_cast<std::size_t>(k)] + 12, s.beat() * 0.3, 0.045);
            }
            s.hat(s.at(bar, b + 0.5), 0.06, seed++);
        }
        s.kick(s.at(bar, 0), 0.35);
        s.kick(s.at(bar, 2), 0.3);
        s.clap(s.at(bar, 1), 0.16, seed);
        s.clap(s.at(bar, 3), 0.16, seed + 10);
        seed += 20;
        // The tune plays in the middle sixteen bars; the first and last two bars keep the groove alone.
        if (bar >= 2 && bar < 18) {
            const int* phrase = tune[(bar - 2) % 8];
            for (int b = 0; b < 4; ++b) {
                s.lead(s.at(bar, b), phrase[b], s.beat() * (b == 3 ? 0.9 : 0.45), 0.07);
            }
        }
    }
    addEcho(s.track(), s.beat() * 0.75, 0.2, 0.2);
    return std::move(s.track());
}

void addLoop(JobList& jobs, const std::string& name, Track (*make)()) {
    jobs.add(name, [name, make](OutputDir& out) {
        Track track = make();
        normaliseLoudness(track, 0.17);
        out.write(name, encodeOggVorbis(track.samples(), track.rate(), 0.3f));
    });
}

} // namespace

void addMusic(JobList& jobs) {
    addLoop(jobs, "snd/main_tilte_bgm.ogg", titleMusic);
    addLoop(jobs, "snd/game_select_bgm.ogg", selectMusic);
    addLoop(jobs, "snd/atten_bgm.ogg", bonusMusic);
}

} // namespace assetgen
