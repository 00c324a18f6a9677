// The 34 sound effects, synthesised: clicks and knocks for buttons and chips, filtered noise for cards and
// the roulette ball, bells and brass for chimes and fanfares. Mono at the device's 44.1 kHz, each under
// 1.5 seconds, all brought to the same loudness.

#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/ogg_encoder.h"
#include "tools/assetgen/synth.h"

#include <cmath>
#include <functional>
#include <string>

namespace assetgen {

namespace {

// Timbres.
const std::initializer_list<Partial> bell = {{1, 1, 0.5}, {2, 0.45, 0.25}, {3.01, 0.25, 0.15}, {4.2, 0.15, 0.08}};
const std::initializer_list<Partial> marimba = {{1, 1, 0}, {3.98, 0.25, 0.04}, {9.9, 0.08, 0.015}};
const std::initializer_list<Partial> glass = {{1, 1, 0}, {2.76, 0.3, 0.1}, {5.4, 0.12, 0.05}};

// The tone is asked to last five decays, 1.25 s at the default 0.25, so that it dies away before
// it stops. A late or long chime can ask for more time than its track has.
void chime(Track& t, double at, double note, double amp, double decay = 0.25) {
    addTone(t, at, decay * 5, noteHz(note), noteHz(note), amp, percussive(0.003, decay), bell);
}

// Works as chime does, but with the wooden marimba partials and a shorter default decay, which
// gives 0.9 s.
void mallet(Track& t, double at, double note, double amp, double decay = 0.18) {
    addTone(t, at, decay * 5, noteHz(note), noteHz(note), amp, percussive(0.002, decay), marimba);
}

// A bright brass note: sawtooth with a soft attack.
void brass(Track& t, double at, double length, double note, double amp) {
    addShaped(t, at, length, noteHz(note), amp, {0.02, 0.25, 0.7, 0.06}, Shape::Saw, 10);
    // A second voice at half the level, 0.3 % sharp and slightly slower to start, beats slowly
    // against the first and thickens the note. At 400 Hz the two are 1.2 Hz apart.
    addShaped(t, at, length, noteHz(note) * 1.003, amp * 0.5, {0.03, 0.25, 0.7, 0.06}, Shape::Saw, 6);
}

// One card of a riffle slapping onto the next: a sharp, very short tick.
void cardFlick(Track& t, double at, double amp, std::uint32_t seed) {
    addNoise(t, at, 0.012, amp, percussive(0.0004, 0.0025), 2000, 9000, seed);
    // The seed also sets the pitch, one of five steps from 2600 to 3160, so flicks with
    // consecutive seeds don't sound alike.
    addKnock(t, at, 2600 + (seed % 5) * 140, amp * 0.3, 0.002, seed + 7);
}

// Two knocks 2 ms apart are heard as one clack with two pitches. Both pitches come from the seed:
// 31 gives 3100 + 3 * 110 = 3430 and 4300 + 1 * 90 = 4390. Callers pass different seeds to keep
// neighbouring chips distinct.
void chipClack(Track& t, double at, double amp, std::uint32_t seed) {
    addKnock(t, at, 3100 + (seed % 7) * 110, amp, 0.012, seed);
    addKnock(t, at + 0.002, 4300 + (seed % 5) * 90, amp * 0.6, 0.008, seed + 3);
}

// Each note is 7 semitones above the last, wrapped into one octave: offsets 0, 7, 2, 9, 4 and so
// on. As 7 and 12 share no factor, all twelve semitones come up before one repeats, which scatters
// the pitches without a random source.
void sparkles(Track& t, double from, int count, double step, double note, double amp) {
    for (int i = 0; i < count; ++i) {
        addTone(t, from + i * step, 0.3, noteHz(note + (i * 7) % 12), noteHz(note + (i * 7) % 12), amp,
                percussive(0.001, 0.06), glass);
    }
}

Track popup() {
    Track t(0.45);
    addTone(t, 0, 0.18, noteHz(72), noteHz(84), 0.5, percussive(0.004, 0.06), bell);
    // The chime enters while the tone is still gliding up, on the note where that octave glide
    // ends.
    chime(t, 0.06, 84, 0.35, 0.08);
    return t;
}

Track button() {
    Track t(0.12);
    addKnock(t, 0, 1900, 0.6, 0.008, 11);
    addTone(t, 0, 0.05, 1250, 1150, 0.25, percussive(0.001, 0.012));
    return t;
}

Track command() {
    Track t(0.25);
    addShaped(t, 0, 0.06, noteHz(81), 0.35, percussive(0.002, 0.03), Shape::Square, 6);
    // Starts where the first tone ends, seven semitones higher, so the two are heard as one quick
    // upward step.
    addShaped(t, 0.06, 0.12, noteHz(88), 0.35, percussive(0.002, 0.04), Shape::Square, 6);
    return t;
}

Track shuffle() {
    Track t(1.25);
    // A riffle: the flicks come fast in the middle and slow at both ends, then the pack is squared.
    const int flicks = 44;
    for (int i = 0; i < flicks; ++i) {
        // Runs from 0 to 1 with both ends included, so the divisor needs at least two flicks.
        const double u = static_cast<double>(i) / (flicks - 1);
        const double at = 0.05 + 0.85 * (u - 0.18 * std::sin(2 * 3.14159265 * u) / (2 * 3.14159265));
        // Loudness follows half a sine, from 0.35 at the ends to 0.6 in the middle. The seeds 100
        // to 143 give each flick its own noise.
        cardFlick(t, at, 0.35 + 0.25 * std::sin(3.14159265 * u), 100 + i);
    }
    // The last flick falls at 0.05 + 0.85 = 0.90 s, so this sweep of the pack starts just after
    // it, and the knock closes the sound.
    addNoise(t, 0.95, 0.22, 0.5, {0.03, 0.08, 0, 0.03}, 900, 6000, 7);
    addKnock(t, 1.12, 900, 0.4, 0.01, 9);
    return t;
}

Track cardFlip() {
    Track t(0.2);
    addNoise(t, 0, 0.08, 0.6, {0.03, 0.025, 0, 0.01}, 1500, 7000, 21);
    // The swish before this is the card moving; the knock and the short noise burst share the time
    // 0.07 so that they land as one slap.
    addKnock(t, 0.07, 2500, 0.5, 0.004, 22);
    addNoise(t, 0.07, 0.02, 0.4, percussive(0.0005, 0.004), 3000, 0, 23);
    return t;
}

Track chipSelect() {
    Track t(0.15);
    chipClack(t, 0, 0.7, 31);
    chipClack(t, 0.035, 0.3, 32);
    return t;
}

Track start() {
    Track t(1.1);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        chime(t, i * 0.08, notes[i], 0.4, 0.3);
    }
    // The chord holds the four notes just played and enters at 0.32, the slot a fifth chime would
    // have had (4 * 0.08).
    for (double n : {72.0, 76.0, 79.0, 84.0}) {
        addTone(t, 0.32, 0.7, noteHz(n), noteHz(n), 0.12, {0.02, 0.3, 0.2, 0.2}, bell);
    }
    return t;
}

Track nextGame() {
    Track t(0.6);
    mallet(t, 0, 79, 0.5);
    mallet(t, 0.1, 84, 0.5, 0.25);
    return t;
}

// The clacks get quieter and closer together, 45 ms and then 30 ms apart, as a small stack
// settling does.
Track chipDown() {
    Track t(0.2);
    chipClack(t, 0, 0.7, 41);
    chipClack(t, 0.045, 0.45, 42);
    chipClack(t, 0.075, 0.25, 43);
    return t;
}

Track chipSend() {
    Track t(0.4);
    addNoise(t, 0, 0.22, 0.35, {0.05, 0.08, 0, 0.05}, 2000, 6500, 51);
    // The clacks begin at 0.2, just before the 0.22 s slide noise ends, and fall in level from 0.5
    // to 0.2.
    for (int i = 0; i < 4; ++i) {
        chipClack(t, 0.2 + i * 0.03, 0.5 - i * 0.1, 52 + i);
    }
    return t;
}

Track turn() {
    Track t(0.7);
    chime(t, 0, 88, 0.5, 0.18);
    // The same strike an octave lower and quieter gives the bell some body.
    chime(t, 0, 76, 0.2, 0.18);
    return t;
}

// A three-note brass run leads into a chord at 0.3, where the chimes and the noise burst enter
// too. Changing the run's step of 0.1 means moving that shared time with it.
Track levelUp() {
    Track t(1.45);
    const double run[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        brass(t, i * 0.1, 0.12, run[i], 0.16);
    }
    for (double n : {67.0, 72.0, 76.0, 79.0}) {
        brass(t, 0.3, 0.85, n, 0.1);
    }
    for (double n : {84.0, 88.0, 91.0}) {
        chime(t, 0.3, n, 0.12, 0.35);
    }
    sparkles(t, 0.45, 8, 0.08, 96, 0.08);
    addNoise(t, 0.3, 0.5, 0.035, percussive(0.002, 0.15), 6000, 0, 61);
    // The echo comes after the layers have been added, so that it repeats the whole mix; a layer
    // added below it would stay dry.
    addEcho(t, 0.11, 0.3, 0.4);
    return t;
}

Track maxBet() {
    Track t(0.35);
    for (int i = 0; i < 2; ++i) {
        addShaped(t, i * 0.14, 0.1, 440, 0.35, held(0.004, 0.02), Shape::Square, 8);
    }
    return t;
}

Track noMoney() {
    Track t(0.8);
    addShaped(t, 0, 0.3, 392, 0.45, {0.01, 0.2, 0.6, 0.05}, Shape::Triangle);
    // Takes over as the first tone ends and slides down seven semitones, which gives the refusal
    // its sinking end.
    addTone(t, 0.3, 0.45, noteHz(62), noteHz(55), 0.5, {0.01, 0.25, 0.5, 0.1}, {{1, 1, 0}, {2, 0.3, 0}, {3, 0.15, 0}});
    return t;
}

// Plays the notes as a mallet run, then rings those at or above chordFrom together one step after
// the last. With {67, 72, 76, 79}, step 0.09 and chordFrom 72, the run starts at 0, 0.09, 0.18 and
// 0.27, and the chord of 72, 76 and 79 sounds at 0.36. The seed only shifts the sparkles by 0 to 2
// semitones.
Track jingle(std::initializer_list<double> notes, double step, double chordFrom, std::uint32_t seed) {
    Track t(1.3);
    int i = 0;
    for (double n : notes) {
        mallet(t, i * step, n, 0.45);
        ++i;
    }
    // After the loop i is the number of notes, so this is the beat following the last one.
    const double end = i * step;
    for (double n : notes) {
        // A note listed twice is also rung twice and so comes out louder in the chord, as 79 does
        // in the tie jingle.
        if (n >= chordFrom) {
            chime(t, end, n, 0.15, 0.35);
        }
    }
    sparkles(t, end, 5, 0.06, 91 + seed % 3, 0.06);
    addEcho(t, 0.09, 0.25, 0.35);
    return t;
}

Track blackjack() {
    Track t(1.4);
    brass(t, 0, 0.1, 67, 0.2);
    brass(t, 0.12, 0.1, 67, 0.2);
    brass(t, 0.24, 0.1, 67, 0.2);
    // Three equal pickup notes, each 0.1 long and 0.12 apart, lead to this chord; the gaps of 0.02
    // keep the repeats from merging.
    for (double n : {72.0, 76.0, 79.0}) {
        brass(t, 0.38, 0.8, n, 0.13);
    }
    addNoise(t, 0.38, 0.9, 0.15, percussive(0.002, 0.35), 4000, 0, 81);
    sparkles(t, 0.4, 6, 0.09, 96, 0.07);
    addEcho(t, 0.1, 0.3, 0.35);
    return t;
}

Track bust() {
    Track t(1.0);
    const double notes[] = {55, 54, 53};
    for (int i = 0; i < 3; ++i) {
        addShaped(t, i * 0.18, 0.17, noteHz(notes[i]), 0.35, {0.02, 0.1, 0.6, 0.04}, Shape::Saw, 8);
    }
    // The slide and the low thump below it both start at 0.54, the next beat after three notes
    // 0.18 apart.
    addTone(t, 0.54, 0.4, noteHz(52), noteHz(47), 0.5, {0.02, 0.2, 0.4, 0.1}, {{1, 1, 0}, {2, 0.4, 0}, {3, 0.2, 0}});
    addTone(t, 0.54, 0.25, 90, 50, 0.5, percussive(0.002, 0.08));
    return t;
}

// The same pitch twice, going neither up nor down.
Track push() {
    Track t(0.6);
    mallet(t, 0, 74, 0.45);
    mallet(t, 0.14, 74, 0.4);
    return t;
}

Track win() {
    Track t(1.2);
    const double notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        brass(t, i * 0.08, 0.1, notes[i], 0.15);
        chime(t, i * 0.08, notes[i] + 12, 0.12, 0.1);
    }
    // Enters on the beat after the three run notes, 3 * 0.08 = 0.24, and adds the upper octave of
    // the first one.
    for (double n : {72.0, 76.0, 79.0, 84.0}) {
        brass(t, 0.24, 0.6, n, 0.09);
    }
    sparkles(t, 0.3, 7, 0.07, 93, 0.07);
    addEcho(t, 0.1, 0.25, 0.3);
    return t;
}

Track lose() {
    Track t(1.0);
    const double notes[] = {64, 60, 57};
    for (int i = 0; i < 3; ++i) {
        // The last note is held for 0.55 s; starting at 0.4 it ends at 0.95, inside the 1.0 s
        // track.
        addShaped(t, i * 0.2, i == 2 ? 0.55 : 0.2, noteHz(notes[i]), 0.4, {0.01, 0.2, 0.5, 0.08}, Shape::Triangle);
    }
    return t;
}

Track plusButton() {
    Track t(0.15);
    addKnock(t, 0, 2000, 0.4, 0.006, 91);
    addTone(t, 0, 0.1, 1000, 1500, 0.35, percussive(0.002, 0.03));
    return t;
}

// The counterpart of plusButton: a slightly lower knock, and a tone that falls where the other
// rises.
Track minusButton() {
    Track t(0.15);
    addKnock(t, 0, 1700, 0.4, 0.006, 92);
    addTone(t, 0, 0.1, 900, 620, 0.35, percussive(0.002, 0.03));
    return t;
}

Track slotSpin() {
    Track t(1.4);
    addTone(t, 0, 0.1, 140, 90, 0.5, percussive(0.002, 0.04));
    addKnock(t, 0, 700, 0.4, 0.01, 101);
    // The reels' ratchet, speeding up and settling at a steady rate, over a motor's hum.
    double at = 0.08;
    int i = 0;
    while (at < 1.35) {
        addKnock(t, at, 1500 + (i % 3) * 120, 0.22, 0.004, 110 + i);
        // The gap shrinks by 6 ms per click, from 90 ms to 36 ms at i = 9, and stays at 35 ms from
        // i = 10. The lower limit also ends the loop: without it the step would reach zero at i =
        // 15 and then turn negative, and the time would never get to 1.35.
        at += std::max(0.035, 0.09 - i * 0.006);
        ++i;
    }
    addShaped(t, 0.05, 1.3, 75, 0.12, held(0.15, 0.15), Shape::Saw, 8);
    addNoise(t, 0.05, 1.3, 0.06, held(0.2, 0.2), 300, 1500, 102);
    return t;
}

Track slotWin() {
    Track t(1.45);
    const double notes[] = {79, 83, 86, 91};
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < 4; ++i) {
            // The four-note run is played three times, 0.3 apart, and the third time it is raised
            // by five semitones.
            chime(t, r * 0.3 + i * 0.06, notes[i] + (r == 2 ? 5 : 0), 0.25, 0.15);
        }
    }
    sparkles(t, 0.2, 12, 0.08, 98, 0.06);
    addEcho(t, 0.08, 0.3, 0.3);
    return t;
}

Track slotNone() {
    Track t(0.4);
    addTone(t, 0, 0.25, 190, 120, 0.6, percussive(0.003, 0.07), {{1, 1, 0}, {2.1, 0.3, 0.03}});
    addNoise(t, 0, 0.08, 0.25, percussive(0.001, 0.02), 0, 800, 121);
    return t;
}

Track rouletteRoll() {
    Track t(1.45);
    // The ball runs round the rim: a rushing noise that swells and fades with each turn, and a faint rattle.
    const int rate = t.rate();
    // The noise is made in a track of its own, so that the swell below acts on it alone. Both
    // tracks must have the same length, because the loop uses one index for both.
    Track rush(1.45);
    addNoise(rush, 0, 1.45, 0.5, held(0.15, 0.3), 250, 2200, 131);
    auto& out = t.samples();
    const auto& in = rush.samples();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        // The gain swings between 0.4 and 1.0, 2.2 times a second, which makes about three turns
        // of the ball in 1.45 s.
        out[i] += static_cast<float>(in[i] * (0.7 + 0.3 * std::sin(2 * 3.14159265 * 2.2 * time)));
    }
    for (int i = 0; i < 26; ++i) {
        addKnock(t, 0.1 + i * 0.05, 2600 + (i % 4) * 150, 0.06, 0.003, 140 + i);
    }
    return t;
}

Track rouletteDrop() {
    Track t(1.2);
    // The ball hops over the frets, each hop shorter, and settles in its pocket.
    const double hops[] = {0, 0.2, 0.35, 0.46, 0.54, 0.6, 0.64, 0.67};
    for (int i = 0; i < 8; ++i) {
        // Each hop has 0.82 of the level before it, so the eighth is down to about 0.15 from 0.6.
        // The loop count must match the list of hop times.
        addKnock(t, hops[i], 2100 + (i % 3) * 300, 0.6 * std::pow(0.82, i), 0.01, 150 + i);
        // A lower knock 4 ms later adds the wood of the wheel; its seeds start at 160, clear of
        // the 150 to 157 used above.
        addKnock(t, hops[i] + 0.004, 900, 0.25 * std::pow(0.82, i), 0.015, 160 + i);
    }
    addNoise(t, 0.67, 0.15, 0.06, percussive(0.003, 0.03), 2000, 6000, 171);
    return t;
}

Track noPair() {
    Track t(0.45);
    addTone(t, 0, 0.35, noteHz(57), noteHz(55), 0.55, percussive(0.004, 0.09),
            {{1, 1, 0}, {2, 0.25, 0.05}, {3, 0.1, 0.03}});
    return t;
}

Track videoPlus() {
    Track t(0.6);
    chime(t, 0, 95, 0.35, 0.12);
    chime(t, 0.07, 100, 0.4, 0.2);
    return t;
}

Track chipAdd() {
    Track t(0.7);
    for (int i = 0; i < 8; ++i) {
        // One semitone up per chip, from 84 to 91. Each tone lasts 0.12 but the next starts after
        // 0.055, so they overlap into a run.
        addTone(t, i * 0.055, 0.12, noteHz(84 + i), noteHz(84 + i), 0.3, percussive(0.001, 0.03), glass);
        addKnock(t, i * 0.055, 3500, 0.12, 0.004, 180 + i);
    }
    return t;
}

Track wheelTick() {
    Track t(0.08);
    addKnock(t, 0, 1300, 0.7, 0.006, 191);
    addTone(t, 0, 0.04, 650, 600, 0.25, percussive(0.001, 0.01));
    return t;
}

Track wheelResult() {
    Track t(1.3);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        chime(t, i * 0.07, notes[i], 0.35, 0.3);
    }
    sparkles(t, 0.3, 8, 0.07, 100, 0.06);
    addEcho(t, 0.09, 0.3, 0.35);
    return t;
}

// The name serves both as the job's name and as the path of the written file; make builds a fresh
// track at each call.
struct Effect {
    const char* name;
    std::function<Track()> make;
};

} // namespace

// Only registers the jobs: a sound is synthesised when its job runs. The lambda holds its own copy
// of the entry, so it doesn't depend on the loop variable.
void addSoundEffects(JobList& jobs) {
    static const Effect effects[] = {
        {"snd/popup.ogg", popup},
        {"snd/button.ogg", button},
        {"snd/command.ogg", command},
        {"snd/shuffle.ogg", shuffle},
        {"snd/card_flip.ogg", cardFlip},
        {"snd/chip_select.ogg", chipSelect},
        {"snd/start.ogg", start},
        {"snd/next_game.ogg", nextGame},
        {"snd/chip_down.ogg", chipDown},
        {"snd/chip_send.ogg", chipSend},
        {"snd/turn.ogg", turn},
        {"snd/levelup.ogg", levelUp},
        {"snd/max_bet.ogg", maxBet},
        {"snd/no_money.ogg", noMoney},
        {"snd/banker_win.ogg",
         [] {
             return jingle({67, 72, 76, 79}, 0.09, 72, 1);
         }},
        {"snd/player_win.ogg",
         [] {
             return jingle({72, 76, 79, 84}, 0.08, 76, 2);
         }},
        {"snd/tie_win.ogg",
         [] {
             return jingle({76, 79, 76, 79, 84}, 0.07, 79, 3);
         }},
        {"snd/black_jack.ogg", blackjack},
        {"snd/bust.ogg", bust},
        {"snd/push.ogg", push},
        {"snd/win.ogg", win},
        {"snd/lose.ogg", lose},
        {"snd/plus_button.ogg", plusButton},
        {"snd/minus_button.ogg", minusButton},
        {"snd/slot_spin.ogg", slotSpin},
        {"snd/slot_win.ogg", slotWin},
        {"snd/slot_none.ogg", slotNone},
        {"snd/ro_spin_1.ogg", rouletteRoll},
        {"snd/ro_spin_2.ogg", rouletteDrop},
        {"snd/no_pair.ogg", noPair},
        {"snd/video_plus.ogg", videoPlus},
        {"snd/chip_add.ogg", chipAdd},
        {"snd/atten_1roullet.ogg", wheelTick},
        {"snd/atten_3result.ogg", wheelResult},
    };
    for (const auto& effect : effects) {
        jobs.add(effect.name, [effect](OutputDir& out) {
            Track track = effect.make();
            // Some tones outlast their track, such as the 0.9 s chimes in the 0.7 s turn sound,
            // and would be cut off with a click. The fade comes before the levelling so that the
            // loudness is set on the finished shape.
            fadeOut(track, 0.03);
            normaliseLoudness(track, 0.2);
            out.write(effect.name, encodeOggVorbis(track.samples(), track.rate(), 0.4f));
        });
    }
}

} // namespace assetgen
