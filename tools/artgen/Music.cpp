/*
 * Renders a tune of sixteen bars, 32 seconds long, from tables of chords and melody notes. Each
 * bar's chord drives the bass, the pad and the plucks, and the drums repeat one pattern under
 * them. The melody goes to a track of its own, gets its echo there and is then added to the mix,
 * which is finished last. All parts turn bars and beats into seconds with the same two constants,
 * and that keeps them together.
 */
#include "Music.h"

#include "Synth.h"

#include <array>
#include <vector>

namespace art {
namespace {

using synth::Filter;
using synth::Midi;
using synth::Noise;
using synth::Note;
using synth::Timbre;
using synth::Track;

// In seconds. Starts and most lengths scale with it, but attacks, decays, releases and the lengths
// of plucks and drum hits are fixed in seconds, so a new tempo changes how far notes overlap.
constexpr double kBeat = 0.5;  // 120 beats per minute
constexpr int kBars = 16;
constexpr double kBar = 4 * kBeat;

struct Chord {
    int root;                  // bass key
    std::array<int, 3> voice;  // keys of the triad in the middle register
};

// The triads are inverted to stay close together, so neighbouring chords share keys and the pad
// moves little: C and Am both hold 60 and 64, Am and F both hold 57 and 60.
constexpr Chord kC{48, {60, 64, 67}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kG{43, {55, 59, 62}},
    kEm{40, {55, 59, 64}};

// One chord for each bar. If kBars grows and this list does not, the missing chords are silently
// filled with key 0; too many entries fail to compile. The closing G leads back to the opening C.
constexpr std::array<Chord, kBars> kChords{kC, kAm, kF, kG, kC, kEm, kF, kG, kAm, kF, kC, kG, kF, kG, kC, kG};

// `bar` and `beat` count from 0, `key` is a MIDI key and `beats` is the written length. {3, 1.5,
// 74, .5} starts at 3 * 2 + 1.5 * 0.5 = 6.75 seconds.
struct MelodyNote {
    int bar;
    double beat;
    int key;
    double beats;
};

// Sixteen bars in four phrases; the last bar climbs back towards the first note.
const std::vector<MelodyNote>& Melody() {
    // The notes of each bar add up to exactly four beats, with no rests and no overlaps. Keep that
    // sum when changing a rhythm.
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

void AddMelody(Track& lead) {
    for (const MelodyNote& m : Melody()) {
        const double at = m.bar * kBar + m.beat * kBeat;
        // Sounds for 85% of the written length, so a note of one beat lasts 0.425 of its 0.5
        // seconds and the next attack stays distinct.
        const double length = m.beats * kBeat * 0.85;
        lead.Add(at, {.freq = Midi(m.key),
                      .length = length,
                      .amp = 0.22,
                      .timbre = Timbre::Marimba,
                      .attack = 0.004,
                      .decay = 0.35,
                      .release = 0.12,
                      .pan = 0.15});
        // The same note an octave higher and much quieter, which adds sparkle to the marimba
        // without being heard as a second tune.
        lead.Add(at, {.freq = Midi(m.key + 12),
                      .length = length,
                      .amp = 0.05,
                      .timbre = Timbre::Bell,
                      .attack = 0.003,
                      .decay = 0.3,
                      .release = 0.1,
                      .pan = 0.3});
    }
}

// Each bar adds 4 bass notes, 3 pad notes and 12 plucks. The pad spreads its three keys from left
// to right. The plucks play the same keys an octave up, each 8 milliseconds after the one before,
// so the chord sounds strummed.
void AddHarmony(Track& mix) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[static_cast<std::size_t>(bar)];
        const double start = bar * kBar;
        // Bass: root, fifth, root, octave on a bouncy pattern.
        const double pattern[][3] = {{0, 0, 0.8}, {1.5, 7, 0.4}, {2, 0, 0.8}, {3.5, 12, 0.4}};
        // The columns are the start in beats, the semitones above the root and the length in
        // beats. In bar 1 (Am, root 45) the second row gives key 52 at 2.75 seconds for 0.2
        // seconds.
        for (const auto& p : pattern)
            mix.Add(start + p[0] * kBeat, {.freq = Midi(c.root + p[1]),
                                           .length = p[2] * kBeat,
                                           .amp = 0.34,
                                           .timbre = Timbre::Triangle,
                                           .attack = 0.006,
                                           .decay = 0.35,
                                           .release = 0.08});
        // Warm pad holding the chord for the whole bar; its release overlaps the next bar softly.
        for (std::size_t i = 0; i < c.voice.size(); ++i)
            mix.Add(start, {.freq = Midi(c.voice[i]),
                            .length = kBar - 0.1,
                            .amp = 0.05,
                            .timbre = Timbre::Soft,
                            .attack = 0.25,
                            .release = 0.35,
                            .vibrato = 0.05,
                            .pan = -0.5 + 0.5 * static_cast<double>(i)});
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
}

// A falling sine thump lands on beats 0 and 2, a burst of band-filtered noise on beats 1 and 3,
// and a short high tick on every half beat.
void AddDrums(Track& mix) {
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * kBar;
        // Sixteen seeds are set aside for each bar. The noise bursts use offsets 1 and 3 and the
        // ticks 5 to 12, so no two hits in the piece share a seed.
        const auto seed = static_cast<unsigned>(bar * 16);
        for (int beat = 0; beat < 4; ++beat) {
            const double at = start + beat * kBeat;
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
                mix.Add(at, Noise{.length = 0.1,
                                  .amp = 0.22,
                                  .attack = 0.001,
                                  .decay = 0.05,
                                  .release = 0.05,
                                  .filter = Filter::Band,
                                  .cutoffFrom = 2200,
                                  .cutoffTo = 1500,
                                  .resonance = 0.8,
                                  .seed = seed + static_cast<unsigned>(beat),
                                  .pan = 0.05});
            // The tick between the beats is the louder one, 0.12 against 0.07, which stresses the
            // off-beat as the plucks do.
            for (int half = 0; half < 2; ++half)
                mix.Add(at + half * kBeat / 2, Noise{.length = 0.02,
                                                     .amp = half ? 0.12 : 0.07,
                                                     .attack = 0.001,
                                                     .decay = 0.015,
                                                     .release = 0.02,
                                                     .filter = Filter::High,
                                                     .cutoffFrom = 7000,
                                                     .cutoffTo = 7000,
                                                     .resonance = 0.7,
                                                     .seed = seed + 5 + static_cast<unsigned>(beat * 2 + half),
                                                     .pan = 0.35});
        }
    }
}

}  // namespace

std::vector<float> MakeMusic() {
    constexpr double length = kBars * kBar;
    Track mix(length, 2, true);
    AddHarmony(mix);
    AddDrums(mix);
    // The same length as the mix, so times mean the same in both. Being separate, it lets the echo
    // touch the melody and leave bass and drums dry.
    Track lead(length, 2, true);
    AddMelody(lead);
    // The delay is 0.75 seconds, a beat and a half, so a note on the beat returns off the beat.
    // This must come before the lead is added to the mix, or the echo would not be heard.
    lead.Echo(3 * kBeat / 2, 0.28, 3);
    mix.Add(lead, 1.0);
    return mix.Finish(0.7);
}

}  // namespace art
