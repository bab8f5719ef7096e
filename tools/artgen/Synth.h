// A tiny soft synthesiser: enveloped tones (sine, triangle, bells, marimba, plucks), filtered
// noise and echoes, mixed into a mono or stereo track that may wrap around for seamless loops.
#pragma once

#include <cstdint>
#include <vector>

namespace art::synth {

constexpr int kRate = 44100;

enum class Timbre { Sine, Soft, Triangle, Square, Bell, Marimba, Pluck };

struct Note {
    double freq = 440;
    double length = 0.2;  // seconds before the release begins
    double amp = 0.3;
    Timbre timbre = Timbre::Sine;
    double attack = 0.004;  // raised-cosine rise
    double decay = 0.0;     // exponential time constant in seconds; 0 holds the level
    double release = 0.03;  // raised-cosine fall after `length`
    double glide = 1.0;     // frequency factor reached at the end (pitch sweeps)
    double vibrato = 0.0;   // depth in semitones
    double pan = 0.0;       // -1 left .. 1 right (stereo tracks only)
};

enum class Filter { Low, Band, High };

struct Noise {
    double length = 0.2;
    double amp = 0.3;
    double attack = 0.002;
    double decay = 0.0;
    double release = 0.03;
    Filter filter = Filter::Low;
    double cutoffFrom = 2000;  // Hz, swept exponentially to cutoffTo
    double cutoffTo = 2000;
    double resonance = 0.7;  // 0.1 sharp .. 1.4 very damped
    std::uint32_t seed = 1;
    double pan = 0.0;
};

// Note frequency of a MIDI key (69 = A4 = 440 Hz).
double Midi(double key);

class Track {
public:
    // A looping track wraps anything that sounds past its end around to the start.
    Track(double seconds, int channels, bool loop);

    void Add(double start, const Note& note);
    void Add(double start, const Noise& noise);
    // Repeats the whole track `taps` times, each `delay` seconds later and `feedback` quieter.
    void Echo(double delay, double feedback, int taps);
    // Adds another track of the same shape, scaled by `gain`.
    void Add(const Track& other, double gain);
    // Interleaved samples scaled so the loudest peak is `peak`; a one-shot track fades its tail out.
    std::vector<float> Finish(double peak) const;

private:
    void MixMono(long start, const std::vector<float>& mono, double pan);

    std::vector<float> samples_;
    int channels_;
    bool loop_;
};

}  // namespace art::synth
