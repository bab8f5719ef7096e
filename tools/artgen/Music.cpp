/*
 * Builds the looping background music as samples, from fixed chord tables, one hand-written tune
 * and melodies generated from seeds. Notes are placed in bars and beats, turned into seconds, and
 * added as synth voices to two tracks of equal length. The lead track collects the melodies; the
 * mix collects bass, chords and drums bar by bar. The chords of a section drive both its
 * accompaniment and its composed melodies, so they stay in harmony. The lead gets its echo first
 * and only then joins the mix, which is finished last.
 */
#include "Music.h"

#include "Synth.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace art {
namespace {

using synth::Filter;
using synth::Midi;
using synth::Noise;
using synth::Note;
using synth::Timbre;
using synth::Track;

constexpr double kBeat = 0.5;  // 120 beats per minute
// Two seconds. Four beats to the bar is also built into the rhythm tables, bass patterns and drum
// loops, so another metre means changing those too.
constexpr double kBar = 4 * kBeat;
// Sizes every progression. The theme's bar numbers run 0 to 15 and the composer fills four phrases
// of four bars, so both depend on this being 16.
constexpr int kSectionBars = 16;

struct Chord {
    int root;                  // bass key
    std::array<int, 3> voice;  // keys of the triad in the middle register
};

// The triads are inverted to stay between keys 55 and 67, so voices move little from chord to
// chord: Am to F changes only 64 to 65. The bass key is separate and need not match the lowest
// voice.
constexpr Chord kC{48, {60, 64, 67}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kG{43, {55, 59, 62}},
    kEm{40, {55, 59, 64}}, kDm{38, {57, 62, 65}};

using Progression = std::array<Chord, kSectionBars>;

// The four sections, each sixteen bars: the theme, a brighter answer, a calm interlude without
// drums, and the theme again with a second voice. The last bar ends on G, which leads into the
// first bar's C, so the loop never seems to stop.
enum class Mood { Theme, Bright, Calm, Reprise };

// The mood selects melody, bass pattern, chord figure and drums; the chords feed the composer as
// well as the accompaniment.
struct Section {
    Mood mood;
    Progression chords;
};

// Array order is playing order. Theme and Reprise carry the same chords because both play the same
// written tune, so a chord changed in one should be weighed against that tune and repeated in the
// other.
const std::array<Section, 4>& Sections() {
    static const std::array<Section, 4> sections{{
        {Mood::Theme, {kC, kAm, kF, kG, kC, kEm, kF, kG, kAm, kF, kC, kG, kF, kG, kC, kG}},
        {Mood::Bright, {kF, kG, kEm, kAm, kDm, kG, kC, kC, kF, kG, kEm, kAm, kDm, kEm, kF, kG}},
        {Mood::Calm, {kAm, kF, kC, kG, kAm, kF, kG, kG, kAm, kF, kC, kEm, kF, kF, kG, kG}},
        {Mood::Reprise, {kC, kAm, kF, kG, kC, kEm, kF, kG, kAm, kF, kC, kG, kF, kG, kC, kG}},
    }};
    return sections;
}

// The bar counts from the start of the section and the beat from 0 within the bar. The key is the
// written one, before an instrument shifts it.
struct MelodyNote {
    int bar;
    double beat;
    int key;
    double beats;
};

// The theme: sixteen bars in four phrases, written by hand; the last bar climbs back towards the first note.
const std::vector<MelodyNote>& Theme() {
    // Read {2, .5, 81, .5} as bar 2, half a beat in, key 81, for half a beat; in the opening
    // section that note starts at 2 * 2 + 0.25 = 4.25 seconds.
    static const std::vector<MelodyNote> notes = {
        {0, 0, 76, .5},    {0, .5, 79, .5},   {0, 1, 84, 1},     {0, 2, 79, .5},    {0, 2.5, 76, .5},  {0, 3, 79, 1},
        {1, 0, 81, 1},     {1, 1, 79, .5},    {1, 1.5, 76, .5},  {1, 2, 72, 1},     {1, 3, 76, 1},     {2, 0, 77, .5},
        {2, .5, 81, .5},   {2, 1, 84, 1},     {2, 2, 81, .5},    {2, 2.5, 77, .5},  {2, 3, 81, 1},     {3, 0, 79, 1.5},
        {3, 1.5, 74, .5},  {3, 2, 71, 1},     {3, 3, 74, 1},     {4, 0, 76, .5},    {4, .5, 79, .5},   {4, 1, 84, .5},
        {4, 1.5, 86, .5},  {4, 2, 88, 1},     {4, 3, 86, .5},    {4, 3.5, 84, .5},  {5, 0, 83, 1},     {5, 1, 79, .5},
        {5, 1.5, 76, .5},  {5, 2, 79, 1.5},   {5, 3.5, 83, .5},  {6, 0, 81, 1},     {6, 1, 84, .5},    {6, 1.5, 81, .5},
        {6, 2, 77, 1},     {6, 3, 81, 1},     {7, 0, 79, 1},     {7, 1, 81, .5},    {7, 1.5, 83, .5},  {7, 2, 86, 2},
        {8, 0, 84, 1.5},   {8, 1.5, 83, .5},  {8, 2, 81, 1},     {8, 3, 76, 1},     {9, 0, 77, .5},    {9, .5, 79, .5},
        {9, 1, 81, 1},     {9, 2, 84, 1},     {9, 3, 81, 1},     {10, 0, 79, 1.5},  {10, 1.5, 76, .5}, {10, 2, 72, .5},
        {10, 2.5, 76, .5}, {10, 3, 79, 1},    {11, 0, 74, 1},    {11, 1, 79, 1},    {11, 2, 83, 1},    {11, 3, 86, 1},
        {12, 0, 81, .5},   {12, .5, 84, .5},  {12, 1, 89, 1},    {12, 2, 88, .5},   {12, 2.5, 86, .5}, {12, 3, 84, 1},
        {13, 0, 83, 1},    {13, 1, 86, .5},   {13, 1.5, 83, .5}, {13, 2, 79, 2},    {14, 0, 76, .5},   {14, .5, 79, .5},
        {14, 1, 84, .5},   {14, 1.5, 88, .5}, {14, 2, 86, .5},   {14, 2.5, 84, .5}, {14, 3, 79, 1},    {15, 0, 79, 1},
        {15, 1, 77, .5},   {15, 1.5, 74, .5}, {15, 2, 71, 1},    {15, 3, 74, 1},
    };
    return notes;
}

// ---- The composer: melodies for the other sections, from rhythms, chords and a seeded contour.

struct Beat {
    double at;
    double beats;
};
using Rhythm = std::vector<Beat>;

// Each rhythm starts on beat 0 and fills exactly four beats. Seeds pick from these lists by a
// remainder of the list size, so adding or removing a rhythm can change the composed melodies even
// with the same seeds.
const std::vector<Rhythm> kLively = {
    {{0, .5}, {.5, .5}, {1, 1}, {2, .5}, {2.5, .5}, {3, 1}},
    {{0, 1}, {1, .5}, {1.5, .5}, {2, 1}, {3, 1}},
    {{0, 1.5}, {1.5, .5}, {2, 1}, {3, .5}, {3.5, .5}},
    {{0, .5}, {.5, .5}, {1, .5}, {1.5, .5}, {2, 1}, {3, 1}},
};
const std::vector<Rhythm> kGentle = {
    {{0, 2}, {2, 2}},
    {{0, 1}, {1, 1}, {2, 2}},
    {{0, 3}, {3, 1}},
    {{0, 1.5}, {1.5, .5}, {2, 2}},
};
// A phrase's last bar comes to rest.
const Rhythm kCadence = {{0, 1}, {1, 1}, {2, 2}};

// A small deterministic generator: the same piece every build.
class Dice {
public:
    // Multiplying spreads neighbouring seeds far apart. The unsigned arithmetic wraps modulo 2^32
    // by definition, so the sequence is the same on every platform.
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    // Returns 0 to n - 1; n must be positive. The low eight bits are dropped because they repeat
    // with short periods in this kind of generator.
    int Below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// Tests for C major, with key 0 as a C. The second remainder handles negative keys: -1 becomes 11,
// a B, instead of a negative index.
bool InScale(int key) {
    static constexpr bool kMajor[12] = {true, false, true, false, true, true, false, true, false, true, false, true};
    return kMajor[((key % 12) + 12) % 12];
}

// Moves at least one key, then on to the next scale tone: from 72 upwards it skips 73 and stops at
// 74. The direction must be 1 or -1, since 0 would loop forever on a key outside the scale.
int ScaleStep(int key, int direction) {
    do key += direction;
    while (!InScale(key));
    return key;
}

// The tone of `chord` (in any octave) nearest to `target`.
int NearestChordTone(const Chord& chord, int target) {
    // Tries each voice from two octaves down to three up. The strict comparison keeps the earlier,
    // lower candidate on a tie: for a C chord and target 74, both 72 and 76 are two away and 72
    // wins.
    int best = chord.voice[0];
    for (int octave = -24; octave <= 36; octave += 12)
        for (int k : chord.voice)
            if (std::abs(k + octave - target) < std::abs(best - target)) best = k + octave;
    return best;
}

// The rhythm list is borrowed, so it must outlive the call, and it must not be empty.
struct Voice {
    int low, high;  // the range the contour turns back at
    const std::vector<Rhythm>* rhythms;
    std::uint32_t seed;
};

// Four phrases of four bars, shaped A A' B A: the first, second and last phrases share their rhythm
// and contour, which the changing chords turn into a sequence; strong beats land on chord tones,
// the others walk the scale, and each phrase ends on its chord's nearest tone.
std::vector<MelodyNote> Compose(const Progression& chords, const Voice& voice) {
    std::vector<MelodyNote> notes;
    // Starts near the middle of the range: for 72 to 88 over an F chord the target is 80 and the
    // first key 81. From here the key carries across bars and phrases, so each phrase continues
    // where the last one stopped.
    int key = NearestChordTone(chords[0], (voice.low + voice.high) / 2);
    const int shapes[4] = {0, 0, 1, 0};
    for (int phrase = 0; phrase < 4; ++phrase) {
        // A fresh generator for each phrase makes equal shapes draw the same numbers. An extra or
        // reordered draw below changes every composed melody.
        Dice dice(voice.seed + static_cast<std::uint32_t>(shapes[phrase]) * 7919u);
        const int first = dice.Below(static_cast<int>(voice.rhythms->size()));
        const int second = dice.Below(static_cast<int>(voice.rhythms->size()));
        int direction = dice.Below(2) ? 1 : -1;
        for (int b = 0; b < 4; ++b) {
            const int bar = phrase * 4 + b;
            const Chord& chord = chords[static_cast<std::size_t>(bar)];
            // Bars one and three of a phrase share a rhythm, bar two has its own draw, which may
            // be the same one, and bar four is the cadence.
            const Rhythm& rhythm = b == 3 ? kCadence : (*voice.rhythms)[static_cast<std::size_t>(b == 1 ? second : first)];
            if (dice.Below(10) < 3) direction = -direction;
            for (std::size_t n = 0; n < rhythm.size(); ++n) {
                const Beat& beat = rhythm[n];
                // This turns the line round but doesn't clamp it. With a high of 88, a rising 86
                // passes, and a strong beat may then aim at 89 and land there over an F chord.
                if (key + 2 * direction > voice.high || key + 2 * direction < voice.low) direction = -direction;
                // Beats 0 and 2. The exact comparison works because all positions are multiples of
                // a half, which a double holds exactly.
                const bool strong = std::fmod(beat.at, 2.0) == 0.0;
                const bool last = b == 3 && n + 1 == rhythm.size();
                // Tested before the strong beat, since the cadence's last note falls on beat 2 and
                // would otherwise leap onward instead of settling.
                if (last) key = NearestChordTone(chord, key);
                else if (strong) key = NearestChordTone(chord, key + 2 * direction + (dice.Below(3) - 1));
                else key = ScaleStep(key, dice.Below(5) == 0 ? -direction : direction);
                notes.push_back({bar, beat.at, key, beat.beats});
            }
        }
    }
    return notes;
}

// ---- The arrangement.

struct Instrument {
    // The instruments below are filled by position and nearly all fields are doubles, so
    // reordering these would compile and silently change the sounds.
    Timbre timbre;
    double amp, attack, decay, release, vibrato, pan;
    int octave;  // keys added to the written ones
};

void Play(Track& track, int firstBar, const std::vector<MelodyNote>& notes, const Instrument& in) {
    for (const MelodyNote& m : notes) {
        // Bar 3, beat 1.5 of the second section gives (16 + 3) * 2 + 0.75 = 38.75 seconds. Lengths
        // are cut to 85 percent, so a one-beat note lasts 0.425 seconds and is detached from the
        // next.
        const double at = (firstBar + m.bar) * kBar + m.beat * kBeat;
        track.Add(at, {.freq = Midi(m.key + in.octave),
                       .length = m.beats * kBeat * 0.85,
                       .amp = in.amp,
                       .timbre = in.timbre,
                       .attack = in.attack,
                       .decay = in.decay,
                       .release = in.release,
                       .vibrato = in.vibrato,
                       .pan = in.pan});
    }
}

constexpr Instrument kMarimba{Timbre::Marimba, 0.22, 0.004, 0.35, 0.12, 0, 0.15, 0};
constexpr Instrument kBellAbove{Timbre::Bell, 0.05, 0.003, 0.3, 0.1, 0, 0.3, 12};
constexpr Instrument kBellLead{Timbre::Bell, 0.13, 0.003, 0.45, 0.12, 0, 0.2, 0};
constexpr Instrument kMarimbaBelow{Timbre::Marimba, 0.12, 0.004, 0.3, 0.1, 0, -0.1, -12};
constexpr Instrument kFlute{Timbre::Soft, 0.14, 0.06, 0, 0.25, 0.12, 0.1, 0};
constexpr Instrument kCounter{Timbre::Soft, 0.07, 0.08, 0, 0.3, 0.08, -0.35, 0};

void AddLead(Track& lead, int firstBar, const Section& section) {
    switch (section.mood) {
        case Mood::Theme:
            Play(lead, firstBar, Theme(), kMarimba);
            Play(lead, firstBar, Theme(), kBellAbove);
            break;
        case Mood::Bright: {
            const auto tune = Compose(section.chords, {72, 88, &kLively, 11});
            Play(lead, firstBar, tune, kBellLead);
            Play(lead, firstBar, tune, kMarimbaBelow);
            break;
        }
        case Mood::Calm: Play(lead, firstBar, Compose(section.chords, {69, 84, &kGentle, 23}), kFlute); break;
        case Mood::Reprise:
            Play(lead, firstBar, Theme(), kMarimba);
            Play(lead, firstBar, Theme(), kBellAbove);
            // The second voice's range tops out at 71, the theme's lowest written key, which keeps
            // it mostly beneath the tune.
            Play(lead, firstBar, Compose(section.chords, {60, 71, &kGentle, 37}), kCounter);
            break;
    }
}

void AddBass(Track& mix, double start, const Chord& c, Mood mood) {
    struct Step {
        double beat, interval, beats;
    };
    // Intervals are semitones above the root: over C this plays 48, then 55 at beat 1.5, 48 again,
    // and 60 at beat 3.5.
    static const std::vector<Step> kBouncy = {{0, 0, 0.8}, {1.5, 7, 0.4}, {2, 0, 0.8}, {3.5, 12, 0.4}};
    static const std::vector<Step> kWalking = {{0, 0, .4}, {.5, 12, .3}, {1, 7, .4}, {1.5, 12, .3},
                                               {2, 0, .4}, {2.5, 12, .3}, {3, 7, .4}, {3.5, 4, .3}};
    static const std::vector<Step> kHeld = {{0, 0, 3.6}};
    const auto& pattern = mood == Mood::Bright ? kWalking : mood == Mood::Calm ? kHeld : kBouncy;
    for (const Step& p : pattern)
        mix.Add(start + p.beat * kBeat, {.freq = Midi(c.root + p.interval),
                                         .length = p.beats * kBeat,
                                         .amp = mood == Mood::Calm ? 0.24 : 0.34,
                                         .timbre = Timbre::Triangle,
                                         .attack = 0.006,
                                         .decay = mood == Mood::Calm ? 1.5 : 0.35,
                                         .release = 0.08});
}

void AddChords(Track& mix, double start, const Chord& c, Mood mood) {
    // A warm pad holds the chord for the whole bar; its release overlaps the next bar softly.
    for (std::size_t i = 0; i < c.voice.size(); ++i)
        mix.Add(start, {.freq = Midi(c.voice[i]),
                        .length = kBar - 0.1,
                        .amp = mood == Mood::Calm ? 0.08 : 0.05,
                        .timbre = Timbre::Soft,
                        .attack = 0.25,
                        .release = 0.35,
                        .vibrato = 0.05,
                        .pan = -0.5 + 0.5 * static_cast<double>(i)});
    if (mood == Mood::Calm) {
        // Rising arpeggios instead of the off-beat skip.
        for (int step = 0; step < 8; ++step) {
            // Three tones an octave up, three two octaves up, then back: Am gives 69, 72, 76, 81,
            // 84, 88, 69, 72. Eight steps of a quarter second fill the bar.
            const int key = c.voice[static_cast<std::size_t>(step % 3)] + 12 * (1 + step / 3 % 2);
            mix.Add(start + step * kBeat / 2, {.freq = Midi(key),
                                               .length = 0.2,
                                               .amp = 0.045,
                                               .timbre = Timbre::Pluck,
                                               .decay = 0.25,
                                               .release = 0.1,
                                               .pan = 0.4});
        }
        return;
    }
    // Off-beat plucks of the chord give the skip in the step.
    for (int beat = 0; beat < 4; ++beat)
        for (std::size_t i = 0; i < c.voice.size(); ++i)
            mix.Add(start + (beat + 0.5) * kBeat + 0.008 * static_cast<double>(i), {.freq = Midi(c.voice[i] + 12),
                                                                                    .length = 0.12,
                                                                                    .amp = 0.06,
                                                                                    .timbre = Timbre::Pluck,
                                                                                    .decay = 0.12,
                                                                                    .release = 0.06,
                                                                                    .pan = -0.3});
}

void AddHat(Track& mix, double at, double amp, unsigned seed) {
    mix.Add(at, Noise{.length = 0.02,
                      .amp = amp,
                      .attack = 0.001,
                      .decay = 0.015,
                      .release = 0.02,
                      .filter = Filter::High,
                      .cutoffFrom = 7000,
                      .cutoffTo = 7000,
                      .resonance = 0.7,
                      .seed = seed,
                      .pan = 0.35});
}

void AddSnare(Track& mix, double at, double amp, unsigned seed) {
    mix.Add(at, Noise{.length = 0.1,
                      .amp = amp,
                      .attack = 0.001,
                      .decay = 0.05,
                      .release = 0.05,
                      .filter = Filter::Band,
                      .cutoffFrom = 2200,
                      .cutoffTo = 1500,
                      .resonance = 0.8,
                      .seed = seed,
                      .pan = 0.05});
}

// Kick and snare on the beats, hats on the eighths; the calm section keeps only soft hats, and
// each section's last bar rolls into the next.
void AddDrums(Track& mix, int bar, Mood mood, bool lastOfSection) {
    const double start = bar * kBar;
    // Sixteen seeds apart per bar, while hats and single snares use offsets 1 to 12, so those
    // never share a seed between bars.
    const auto seed = static_cast<unsigned>(bar * 16);
    for (int beat = 0; beat < 4; ++beat) {
        const double at = start + beat * kBeat;
        for (int half = 0; half < 2; ++half)
            AddHat(mix, at + half * kBeat / 2, mood == Mood::Calm ? 0.05 : half ? 0.12 : 0.07,
                   seed + 5 + static_cast<unsigned>(beat * 2 + half));
        // Leaves before the roll test too, so the calm section's last bar has hats alone.
        if (mood == Mood::Calm) continue;
        // The roll replaces the kick on beat 2 and the snare on beat 3 with eight sixteenths,
        // rising in amplitude from 0.1 to 0.31.
        if (lastOfSection && beat >= 2) {
            for (int q = 0; q < 4; ++q)
                AddSnare(mix, at + q * kBeat / 4, 0.1 + 0.03 * (4 * (beat - 2) + q), seed + 40 + static_cast<unsigned>(q));
            continue;
        }
        if (beat % 2 == 0)
            mix.Add(at, {.freq = 120,
                         .length = 0.16,
                         .amp = 0.5,
                         .timbre = Timbre::Sine,
                         .attack = 0.002,
                         .decay = 0.08,
                         .release = 0.04,
                         .glide = 0.35});
        else
            AddSnare(mix, at, 0.22, seed + static_cast<unsigned>(beat));
    }
}

}  // namespace

std::vector<float> MakeMusic() {
    const auto& sections = Sections();
    // 4 sections * 16 bars * 2 seconds = 128 seconds. Both tracks get this same length.
    const double length = static_cast<double>(sections.size()) * kSectionBars * kBar;
    Track mix(length, 2, true);
    Track lead(length, 2, true);
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const Section& section = sections[s];
        const int firstBar = static_cast<int>(s) * kSectionBars;
        AddLead(lead, firstBar, section);
        for (int b = 0; b < kSectionBars; ++b) {
            const Chord& chord = section.chords[static_cast<std::size_t>(b)];
            AddBass(mix, (firstBar + b) * kBar, chord, section.mood);
            AddChords(mix, (firstBar + b) * kBar, chord, section.mood);
            AddDrums(mix, firstBar + b, section.mood, b == kSectionBars - 1);
        }
    }
    // The lead has its own track so that bass, chords and drums stay free of echo. The 0.75
    // seconds is one and a half beats, which keeps the repeats in rhythm.
    lead.Echo(3 * kBeat / 2, 0.28, 3);
    mix.Add(lead, 1.0);
    return mix.Finish(0.7);
}

}  // namespace art
