/*
 * Describes each sound effect as a name and a lambda that builds it from layered notes and
 * filtered noise. A lambda creates a Track, adds layers at their start times, in some cases adds
 * an echo, and returns the samples from Finish. The small helpers above the table either fill in a
 * Note or Noise with a typical envelope or build a whole family of similar sounds. The lambdas
 * share no state, and nothing is synthesised until make is called.
 */
#include "SoundTable.h"

#include "Synth.h"

#include <initializer_list>

namespace art {
namespace {

using synth::Filter;
using synth::Midi;
using synth::Noise;
using synth::Note;
using synth::Timbre;
using synth::Track;

// The note's length follows from its decay, so callers set the ring with one number: a decay of
// 0.4 gives a length of 1.0.
Note Bell(double key, double amp, double decay = 0.5) {
    // Designated initialisers must keep the order in which Note declares its fields. A field left
    // out takes its default from the struct, which several entries below rely on for attack, decay
    // or glide.
    return {.freq = Midi(key),
            .length = decay * 2.5,
            .amp = amp,
            .timbre = Timbre::Bell,
            .attack = 0.002,
            .decay = decay,
            .release = 0.08};
}

// Decay is tied to length here, the reverse of Bell: a length of 0.1 gives a decay of 0.08, so the
// tone is fading for most of its short life.
Note Blip(double key, double length, double amp, Timbre timbre = Timbre::Soft) {
    return {.freq = Midi(key),
            .length = length,
            .amp = amp,
            .timbre = timbre,
            .attack = 0.003,
            .decay = length * 0.8,
            .release = 0.04};
}

// A pitch that falls fast: the body of pops and thuds.
Note Drop(double freq, double length, double glide, double amp) {
    // Takes a frequency and not a key, unlike Bell and Blip. Callers pass a glide below 1, which
    // is what makes the pitch fall.
    return {.freq = freq,
            .length = length,
            .amp = amp,
            .timbre = Timbre::Sine,
            .attack = 0.002,
            .decay = length * 0.45,
            .release = 0.03,
            .glide = glide};
}

// The filter's cutoff moves from `from` to `to`, so a rising pair gives a swell and a falling pair
// an impact. Calls that want a short burst pass a decay; the long sweeps leave it at 0. Each call
// in this table uses a different fixed seed, so keep new ones distinct too.
Noise Hiss(double length, double amp, Filter filter, double from, double to, unsigned seed, double decay = 0) {
    return {.length = length,
            .amp = amp,
            .attack = 0.003,
            .decay = decay,
            .release = 0.05,
            .filter = filter,
            .cutoffFrom = from,
            .cutoffTo = to,
            .resonance = 0.6,
            .seed = seed};
}

// Key number i starts at start + i * step, and the step does not shorten the notes. With a step of
// 0.1 and a decay of 0.5, each bell lasts 1.25, so the earlier ones still ring under the later
// ones and the run builds into a chord. An empty list adds nothing.
void Arpeggio(Track& t, double start, double step, std::initializer_list<double> keys, double amp,
              double decay = 0.45) {
    double at = start;
    for (double k : keys) {
        t.Add(at, Bell(k, amp, decay));
        at += step;
    }
}

// Three layers make the pop: a falling tone for the body, a very short noise burst for the snap,
// and a quiet high sine that comes in 0.015 later.
std::vector<float> Pop(double pitch, unsigned seed) {
    Track t(0.25, 1, false);
    t.Add(0, Drop(pitch, 0.09, 0.35, 0.8));
    t.Add(0, Hiss(0.03, 0.5, Filter::Band, 3000, 1200, seed, 0.015));
    t.Add(0.015, Blip(84, 0.06, 0.15, Timbre::Sine));
    return t.Finish(0.7);
}

// The layers scale with length: 0.8 gives a falling tone of 0.56 and a low rumble of 0.64 in a
// track of 0.9. The amp argument goes to Finish and leaves the balance between the layers alone.
std::vector<float> Boom(double length, double amp, unsigned seed) {
    Track t(length + 0.1, 1, false);
    t.Add(0, Drop(110, length * 0.7, 0.3, 1.0));
    t.Add(0, Hiss(length * 0.8, 0.9, Filter::Low, 2200, 120, seed, length * 0.25));
    // The crack on top uses seed + 1 so that it does not repeat the rumble's noise; a caller
    // therefore takes up two seeds, 9 and 10 for BombCircle.
    t.Add(0, Hiss(0.06, 0.4, Filter::Band, 4000, 1500, seed + 1, 0.02));
    return t.Finish(amp);
}

// Stacks the key, the fifth above it and the octave, each later, quieter and shorter. Key 76 adds
// 83 and 88. The last bell starts at 0.14 and lasts 0.75, so it ends at 0.89, well inside the
// track.
std::vector<float> StarChime(double key) {
    Track t(1.2, 1, false);
    t.Add(0, Bell(key, 0.6, 0.4));
    t.Add(0.07, Bell(key + 7, 0.35, 0.35));
    t.Add(0.14, Bell(key + 12, 0.25, 0.3));
    // The key doubles as the noise seed, so each star's shimmer differs. The conversion drops any
    // fraction, and a negative key would be undefined behaviour.
    t.Add(0, Hiss(0.4, 0.06, Filter::High, 6000, 8000, static_cast<unsigned>(key), 0.12));
    return t.Finish(0.75);
}

// A lighter relative of StarChime: only the key and its octave, no noise, and a shorter track.
std::vector<float> MapStar(double key) {
    Track t(0.9, 1, false);
    t.Add(0, Bell(key, 0.5, 0.3));
    t.Add(0.06, Bell(key + 12, 0.25, 0.25));
    return t.Finish(0.7);
}

}  // namespace

std::vector<SoundDef> AllSounds() {
    return {
        {"DesBalloon",
         [] {
             Track t(0.35, 1, false);
             t.Add(0, Hiss(0.05, 1.0, Filter::Band, 5000, 1500, 11, 0.02));
             t.Add(0, Drop(520, 0.12, 0.3, 0.5));
             t.Add(0.02, Blip(91, 0.1, 0.12, Timbre::Sine));
             return t.Finish(0.75);
         }},
        {"Pass",
         [] {
             Track t(2.4, 1, false);
             Arpeggio(t, 0, 0.1, {72, 76, 79, 84}, 0.5, 0.5);
             // The run's last bell starts at 0.3, and this held chord enters at 0.45 on the same
             // four keys plus 88. Five voices at 0.16 add up to 0.8, so each has to stay quiet.
             for (double k : {72.0, 76.0, 79.0, 84.0, 88.0})
                 t.Add(0.45, {.freq = Midi(k),
                              .length = 1.0,
                              .amp = 0.16,
                              .timbre = Timbre::Soft,
                              .attack = 0.02,
                              .decay = 0.6,
                              .release = 0.4,
                              .vibrato = 0.08});
             t.Add(0.45, Bell(96, 0.2, 0.6));
             // Echo is called after the last Add and before Finish, as in the other two sounds
             // that use it.
             t.Echo(0.18, 0.25, 2);
             return t.Finish(0.8);
         }},
        {"Fail",
         [] {
             Track t(1.8, 1, false);
             double at = 0;
             // Three notes step down by a semitone. Each is 0.22 long in a slot of 0.25, which
             // keeps them apart.
             for (double k : {67.0, 66.0, 65.0}) {
                 t.Add(at, {.freq = Midi(k),
                            .length = 0.22,
                            .amp = 0.4,
                            .timbre = Timbre::Triangle,
                            .attack = 0.01,
                            .decay = 0.3,
                            .release = 0.08});
                 at += 0.25;
             }
             // The loop leaves `at` at 0.75, so the last note takes the next slot, one semitone
             // lower again. It is longer, and its slight downward glide and wide vibrato give the
             // sagging end.
             t.Add(at, {.freq = Midi(64),
                        .length = 0.7,
                        .amp = 0.4,
                        .timbre = Timbre::Triangle,
                        .attack = 0.01,
                        .decay = 0.6,
                        .release = 0.3,
                        .glide = 0.97,
                        .vibrato = 0.25});
             return t.Finish(0.7);
         }},
        {"ButtonClick",
         [] {
             Track t(0.1, 1, false);
             t.Add(0, Drop(1300, 0.03, 0.6, 0.7));
             t.Add(0, Hiss(0.008, 0.2, Filter::Band, 5000, 4000, 3, 0.004));
             return t.Finish(0.5);
         }},
        {"PassStar1", [] { return StarChime(76); }},
        {"PassStar2", [] { return StarChime(79); }},
        {"PassStar3", [] { return StarChime(84); }},
        {"GoldCollcet",
         [] {
             Track t(0.6, 1, false);
             t.Add(0, Blip(83, 0.07, 0.4, Timbre::Square));
             // Starts just as the first blip's length of 0.07 runs out, five semitones higher,
             // while the bell doubles it an octave above.
             t.Add(0.07, {.freq = Midi(88),
                          .length = 0.3,
                          .amp = 0.4,
                          .timbre = Timbre::Square,
                          .attack = 0.003,
                          .decay = 0.18,
                          .release = 0.1});
             t.Add(0.07, Bell(100, 0.12, 0.2));
             return t.Finish(0.6);
         }},
        {"BombCreate",
         [] {
             Track t(0.9, 1, false);
             t.Add(0, {.freq = Midi(60),
                       .length = 0.3,
                       .amp = 0.4,
                       .timbre = Timbre::Soft,
                       .attack = 0.02,
                       .release = 0.05,
                       .glide = 4.0});
             t.Add(0, Hiss(0.3, 0.15, Filter::Band, 600, 5000, 21));
             // Begins at 0.28, just before the rising tone and noise reach their length of 0.3, so
             // no gap opens between the swell and the sparkle.
             Arpeggio(t, 0.28, 0.05, {84, 88, 91}, 0.35, 0.3);
             return t.Finish(0.75);
         }},
        {"ItemFall",
         [] {
             Track t(0.2, 1, false);
             t.Add(0, Drop(260, 0.05, 0.6, 0.6));
             t.Add(0, Hiss(0.02, 0.25, Filter::Low, 900, 400, 5, 0.01));
             return t.Finish(0.4);
         }},
        {"DesItem", [] { return Pop(700, 7); }},
        {"BombCross",
         [] {
             Track t(0.8, 1, false);
             t.Add(0, Hiss(0.55, 0.9, Filter::Band, 500, 6000, 31, 0));
             t.Add(0, {.freq = 300,
                       .length = 0.4,
                       .amp = 0.25,
                       .timbre = Timbre::Triangle,
                       .attack = 0.01,
                       .decay = 0.3,
                       .release = 0.1,
                       .glide = 3.0});
             t.Add(0, Drop(140, 0.2, 0.4, 0.5));
             return t.Finish(0.8);
         }},
        {"BombCircle", [] { return Boom(0.8, 0.85, 9); }},
        {"BombColor",
         [] {
             Track t(1.6, 1, false);
             t.Add(0, Hiss(0.8, 0.35, Filter::Band, 800, 7000, 41, 0));
             // Nine bells at a step of 0.06 put the last one at 0.48, and the deep hit follows at
             // 0.55, so the run leads straight into the impact.
             Arpeggio(t, 0, 0.06, {72, 76, 79, 83, 84, 88, 91, 95, 96}, 0.3, 0.35);
             t.Add(0.55, Drop(120, 0.5, 0.35, 0.7));
             t.Add(0.55, Hiss(0.4, 0.5, Filter::Low, 1800, 150, 42, 0.15));
             return t.Finish(0.8);
         }},
        {"SliderStar", [] { return StarChime(88); }},
        {"SliderStarMove",
         [] {
             Track t(0.6, 1, false);
             t.Add(0, {.freq = Midi(84),
                       .length = 0.35,
                       .amp = 0.25,
                       .timbre = Timbre::Sine,
                       .attack = 0.02,
                       .release = 0.1,
                       .glide = 2.0});
             t.Add(0, Hiss(0.4, 0.2, Filter::Band, 2000, 8000, 51));
             return t.Finish(0.6);
         }},
        {"MixBomb",
         [] {
             Track t(1.6, 1, false);
             t.Add(0, {.freq = Midi(55),
                       .length = 0.35,
                       .amp = 0.4,
                       .timbre = Timbre::Soft,
                       .attack = 0.02,
                       .release = 0.05,
                       .glide = 4.0});
             t.Add(0, Hiss(0.35, 0.3, Filter::Band, 400, 6000, 61));
             // The swell is 0.35 long and the blast comes at 0.38, after a tiny pause. Boom
             // returns finished samples, which cannot be placed at an offset in this track, so
             // similar layers are added here directly.
             t.Add(0.38, Drop(100, 0.8, 0.3, 1.0));
             t.Add(0.38, Hiss(0.9, 0.9, Filter::Low, 2500, 100, 62, 0.3));
             return t.Finish(0.85);
         }},
        {"StepBonus",
         [] {
             Track t(0.35, 1, false);
             t.Add(0, {.freq = Midi(79),
                       .length = 0.12,
                       .amp = 0.4,
                       .timbre = Timbre::Pluck,
                       .decay = 0.2,
                       .release = 0.05});
             // Repeats the plucked key as a quieter sine 0.03 later, and its upward glide gives
             // the lift.
             t.Add(0.03, {.freq = Midi(79),
                          .length = 0.08,
                          .amp = 0.2,
                          .timbre = Timbre::Sine,
                          .attack = 0.005,
                          .release = 0.05,
                          .glide = 2.0});
             return t.Finish(0.6);
         }},
        {"MoveAvatar",
         [] {
             Track t(0.6, 1, false);
             t.Add(0, {.freq = Midi(67),
                       .length = 0.18,
                       .amp = 0.4,
                       .timbre = Timbre::Soft,
                       .attack = 0.01,
                       .release = 0.05,
                       .glide = 1.5});
             // The first note glides up and this one, from a higher key, glides down, like a hop
             // and its landing.
             t.Add(0.22, {.freq = Midi(74),
                          .length = 0.2,
                          .amp = 0.35,
                          .timbre = Timbre::Soft,
                          .attack = 0.01,
                          .decay = 0.15,
                          .release = 0.1,
                          .glide = 0.7});
             return t.Finish(0.6);
         }},
        {"CantMove",
         [] {
             Track t(0.4, 1, false);
             t.Add(0, {.freq = Midi(50),
                       .length = 0.08,
                       .amp = 0.5,
                       .timbre = Timbre::Triangle,
                       .attack = 0.004,
                       .decay = 0.08,
                       .release = 0.04,
                       .glide = 0.9});
             // The second thud is four semitones lower and starts 0.04 after the first one's
             // length ends, so the two are heard as separate knocks.
             t.Add(0.12, {.freq = Midi(46),
                          .length = 0.12,
                          .amp = 0.5,
                          .timbre = Timbre::Triangle,
                          .attack = 0.004,
                          .decay = 0.1,
                          .release = 0.05,
                          .glide = 0.9});
             return t.Finish(0.6);
         }},
        {"ResetMap",
         [] {
             Track t(0.9, 1, false);
             double at = 0;
             // The keys jump up and down instead of climbing, for a shuffling effect. Each note
             // lasts 0.08 against a step of 0.07, so neighbours overlap slightly.
             for (double k : {72.0, 79.0, 76.0, 84.0, 79.0, 88.0}) {
                 t.Add(at, {.freq = Midi(k),
                            .length = 0.08,
                            .amp = 0.3,
                            .timbre = Timbre::Pluck,
                            .decay = 0.15,
                            .release = 0.05});
                 at += 0.07;
             }
             t.Add(0, Hiss(0.5, 0.25, Filter::Band, 1000, 4000, 71));
             return t.Finish(0.65);
         }},
        {"Complete",
         [] {
             Track t(1.6, 1, false);
             Arpeggio(t, 0, 0.08, {67, 72, 76, 79}, 0.45, 0.4);
             // Four keys at a step of 0.08 end their slots at 0.32, so these two bells land
             // exactly on the next beat of the run.
             t.Add(0.32, Bell(84, 0.5, 0.6));
             t.Add(0.32, Bell(88, 0.3, 0.6));
             t.Echo(0.15, 0.25, 2);
             return t.Finish(0.8);
         }},
        {"GameStart",
         [] {
             Track t(1.2, 1, false);
             t.Add(0, Bell(79, 0.45, 0.3));
             t.Add(0.15, Bell(84, 0.45, 0.3));
             t.Add(0.3, Bell(91, 0.45, 0.5));
             // A soft note two octaves below the last bell starts together with it and gives the
             // ending some body.
             t.Add(0.3, {.freq = Midi(67),
                         .length = 0.4,
                         .amp = 0.2,
                         .timbre = Timbre::Soft,
                         .attack = 0.02,
                         .decay = 0.3,
                         .release = 0.2});
             return t.Finish(0.75);
         }},
        {"CollectItem",
         [] {
             Track t(0.3, 1, false);
             t.Add(0, {.freq = Midi(86),
                       .length = 0.06,
                       .amp = 0.35,
                       .timbre = Timbre::Marimba,
                       .decay = 0.08,
                       .release = 0.05});
             // Enters before the first tap's length of 0.06 is over, seven semitones higher, so
             // the pair sounds like one quick upward flick.
             t.Add(0.04, {.freq = Midi(93),
                          .length = 0.1,
                          .amp = 0.25,
                          .timbre = Timbre::Marimba,
                          .decay = 0.08,
                          .release = 0.05});
             return t.Finish(0.55);
         }},
        {"BonusGet",
         [] {
             Track t(1.6, 1, false);
             Arpeggio(t, 0, 0.07, {72, 76, 79, 84, 88, 91}, 0.35, 0.45);
             // A faint high hiss lies under the whole run, whose sixth and last bell starts at
             // 0.35.
             t.Add(0, Hiss(0.7, 0.06, Filter::High, 6000, 9000, 81, 0.25));
             t.Echo(0.14, 0.3, 2);
             return t.Finish(0.75);
         }},
        {"LevelShowStar",
         [] {
             Track t(0.7, 1, false);
             t.Add(0, Bell(91, 0.3, 0.2));
             t.Add(0.05, Bell(96, 0.2, 0.2));
             t.Add(0, Hiss(0.25, 0.05, Filter::High, 7000, 9000, 91, 0.08));
             return t.Finish(0.55);
         }},
        {"LevelStarCollect1", [] { return MapStar(79); }},
        {"LevelStarCollect2", [] { return MapStar(83); }},
        {"LevelStarCollect3", [] { return MapStar(86); }},
        {"BoxLand",
         [] {
             Track t(0.5, 1, false);
             t.Add(0, Drop(150, 0.2, 0.45, 1.0));
             t.Add(0, Hiss(0.12, 0.5, Filter::Low, 1500, 200, 101, 0.05));
             return t.Finish(0.75);
         }},
        {"BoxOpen",
         [] {
             Track t(1.2, 1, false);
             t.Add(0, Drop(400, 0.08, 0.5, 0.6));
             t.Add(0, Hiss(0.05, 0.4, Filter::Band, 3000, 1500, 111, 0.02));
             // The bells start at 0.08, where the opening knock's length ends. The fifth starts at
             // 0.32 and lasts 0.875, so it ends at 1.195, just inside the track of 1.2; more keys
             // or a longer decay would need a longer track.
             Arpeggio(t, 0.08, 0.06, {79, 84, 88, 91, 96}, 0.3, 0.35);
             return t.Finish(0.75);
         }},
        {"CollectDone",
         [] {
             Track t(0.9, 1, false);
             t.Add(0, Bell(84, 0.45, 0.3));
             // Seven semitones above the first bell, with a longer decay so that the upper note
             // rings on.
             t.Add(0.1, Bell(91, 0.45, 0.4));
             return t.Finish(0.7);
         }},
    };
}

}  // namespace art
