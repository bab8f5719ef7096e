/*
 * Renders notes and noise bursts into mono buffers at kRate and mixes them into a track's
 * interleaved samples. Track::Add converts a start time to a frame, renders the sound and hands it
 * to MixMono, which pans it and then wraps or clips it at the track's ends. Echo repeats what the
 * track holds at that moment, so sounds added later stay dry. Finish scales a copy, so the track
 * can still be changed and finished again.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Follows sin² from 0 to 1, so it starts and ends with no slope; halfway through the attack it
// gives 0.5. An attack of 0 returns 1 at once and skips the division.
double Rise(double t, double attack) {
    if (t >= attack) return 1;
    const double s = std::sin(std::numbers::pi / 2 * t / attack);
    return s * s;
}

double Envelope(double t, double length, double attack, double decay, double release) {
    double e = Rise(t, attack);
    // The decay counts from the end of the attack: `decay` seconds later the level is 1/e, about
    // 0.37.
    if (decay > 0 && t > attack) e *= std::exp(-(t - attack) / decay);
    if (t > length) {
        const double r = std::clamp((t - length) / release, 0.0, 1.0);
        // The release multiplies the level reached so far, so it falls smoothly to 0 from wherever
        // the decay has got to.
        e *= 0.5 + 0.5 * std::cos(std::numbers::pi * r);
    }
    return e;
}

class Random {
public:
    // The offset gives seed 0 a nonzero state; an xorshift generator that reaches 0 stays there.
    explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double Next() {  // -1 .. 1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

// `phase` counts cycles, not radians. Triangle and Square sum a few odd harmonics instead of sharp
// corners, which limits aliasing.
double Wave(Timbre timbre, double phase) {
    const double p = kTwoPi * phase;
    switch (timbre) {
        case Timbre::Soft: return (std::sin(p) + 0.3 * std::sin(2 * p) + 0.12 * std::sin(3 * p)) / 1.2;
        case Timbre::Triangle:
            return (std::sin(p) - std::sin(3 * p) / 9 + std::sin(5 * p) / 25 - std::sin(7 * p) / 49) * 0.95;
        case Timbre::Square:
            return (std::sin(p) + std::sin(3 * p) / 3 + std::sin(5 * p) / 5 + std::sin(7 * p) / 7) * 0.7;
        default: return std::sin(p);
    }
}

std::vector<float> RenderPluck(const Note& n) {
    const auto count = static_cast<std::size_t>((n.length + n.release) * kRate);
    std::vector<float> out(count);
    // One cycle in whole samples: 440 Hz gives 44100 / 440 = 100.2, cut to 100. At least 2 keeps
    // the neighbour read below a different sample.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / n.freq));
    std::vector<double> ring(period);
    // Seeding from the pitch makes a given note sound the same on each run.
    Random rnd(static_cast<std::uint32_t>(n.freq * 100));
    double first = 0, second = 0;
    for (double& v : ring) {  // a soft (twice low-passed) excitation gives a mellow pluck
        first = first * 0.6 + rnd.Next() * 0.4;
        second = second * 0.6 + first * 0.4;
        v = second * 2.5;
    }
    // A pass over the ring lasts about 1 / freq seconds, so this factor per pass reaches 1/e after
    // `decay` seconds.
    const double damping = n.decay > 0 ? std::exp(-1.0 / (n.decay * n.freq)) : 0.998;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = i % period;
        const double v = ring[j];
        // Averaging neighbours is the string's low-pass: high partials fade first, as in
        // Karplus-Strong.
        ring[j] = damping * 0.5 * (v + ring[(j + 1) % period]);
        const double t = static_cast<double>(i) / kRate;
        // Decay is passed as 0 because the ring already dies away.
        out[i] = static_cast<float>(v * n.amp * 2 * Envelope(t, n.length, n.attack, 0, n.release));
    }
    return out;
}

std::vector<float> RenderTone(const Note& n) {
    if (n.timbre == Timbre::Pluck) return RenderPluck(n);
    const double total = n.length + n.release;
    const auto count = static_cast<std::size_t>(total * kRate);
    std::vector<float> out(count);
    // Bells use inharmonic partials that die faster the higher they are.
    static constexpr double kBellRatio[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static constexpr double kBellAmp[] = {1.0, 0.45, 0.35, 0.18, 0.1};
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Exponential glide: with a factor of 4 the pitch has doubled halfway through.
        double f = n.freq * std::pow(n.glide, t / total);
        if (n.vibrato > 0) f *= std::pow(2.0, n.vibrato / 12 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15));
        // Summing the phase keeps the wave continuous while glide and vibrato move the pitch.
        phase += f / kRate;
        double v = 0;
        if (n.timbre == Timbre::Bell) {
            const double d = n.decay > 0 ? n.decay : 0.6;
            for (int k = 0; k < 5; ++k)
                v += kBellAmp[k] * std::sin(kTwoPi * phase * kBellRatio[k]) *
                     std::exp(-t / (d / std::pow(kBellRatio[k], 0.8)));
            v *= Envelope(t, n.length, n.attack, 0, n.release) * 0.6;
        } else if (n.timbre == Timbre::Marimba) {
            v = std::sin(kTwoPi * phase) + 0.35 * std::sin(kTwoPi * phase * 4) * std::exp(-t / 0.03) +
                0.1 * std::sin(kTwoPi * phase * 10) * std::exp(-t / 0.01);
            v *= Envelope(t, n.length, n.attack, n.decay, n.release) * 0.8;
        } else {
            v = Wave(n.timbre, phase) * Envelope(t, n.length, n.attack, n.decay, n.release);
        }
        out[i] = static_cast<float>(v * n.amp);
    }
    return out;
}

std::vector<float> RenderNoise(const Noise& n) {
    const double total = n.length + n.release;
    const auto count = static_cast<std::size_t>(total * kRate);
    std::vector<float> out(count);
    Random rnd(n.seed);
    double low = 0, band = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Equal ratios in equal times: 500 to 2000 Hz passes 1000 Hz halfway. Both cutoffs must be
        // above 0.
        const double cutoff = n.cutoffFrom * std::pow(n.cutoffTo / n.cutoffFrom, t / total);
        // Chamberlin state-variable filter; stable while f stays well below 1.
        const double f = std::min(0.95, 2 * std::sin(std::numbers::pi * std::min(cutoff, 9000.0) / kRate));
        const double in = rnd.Next();
        // The order matters: `low` takes the previous `band`, `high` the new `low`, and `band` the
        // new `high`.
        low += f * band;
        const double high = in - low - n.resonance * band;
        band += f * high;
        const double v = n.filter == Filter::Low ? low : n.filter == Filter::Band ? band : high;
        out[i] = static_cast<float>(v * n.amp * Envelope(t, n.length, n.attack, n.decay, n.release));
    }
    return out;
}

}  // namespace

double Midi(double key) { return 440.0 * std::pow(2.0, (key - 69) / 12); }

Track::Track(double seconds, int channels, bool loop)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kRate)) * static_cast<std::size_t>(channels), 0.0f),
      channels_(channels),
      loop_(loop) {}

void Track::MixMono(long start, const std::vector<float>& mono, double pan) {
    const long frames = static_cast<long>(samples_.size()) / channels_;
    // Equal-power panning: centre gives cos 45° × √2 = 1 on both sides, hard left 1.41 and 0.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const float gains[2] = {static_cast<float>(std::cos(angle) * std::numbers::sqrt2),
                            static_cast<float>(std::sin(angle) * std::numbers::sqrt2)};
    for (std::size_t i = 0; i < mono.size(); ++i) {
        long frame = start + static_cast<long>(i);
        // The second modulo lifts negative frames: -1 of 100 becomes 99. A looping track needs at
        // least one frame.
        if (loop_) frame = ((frame % frames) + frames) % frames;
        else if (frame < 0 || frame >= frames) continue;
        const auto base = static_cast<std::size_t>(frame * channels_);
        if (channels_ == 1) samples_[base] += mono[i];
        else
            for (int c = 0; c < 2; ++c) samples_[base + static_cast<std::size_t>(c)] += mono[i] * gains[c];
    }
}

void Track::Add(double start, const Note& note) { MixMono(std::lround(start * kRate), RenderTone(note), note.pan); }

void Track::Add(double start, const Noise& noise) {
    MixMono(std::lround(start * kRate), RenderNoise(noise), noise.pan);
}

void Track::Echo(double delay, double feedback, int taps) {
    // Taps read this copy, so they repeat the original sound and not earlier taps; feedback 0.5
    // gives gains 0.5, 0.25, 0.125.
    const std::vector<float> dry = samples_;
    const long frames = static_cast<long>(samples_.size()) / channels_;
    const long step = std::lround(delay * kRate);
    double gain = 1;
    for (int k = 1; k <= taps; ++k) {
        gain *= feedback;
        for (long f = 0; f < frames; ++f) {
            long from = f - step * k;
            if (loop_) from = ((from % frames) + frames) % frames;
            else if (from < 0) continue;
            for (int c = 0; c < channels_; ++c) {
                // Alternate sides on stereo tracks: a gentle ping-pong widens the mix.
                const int src = channels_ == 2 && k % 2 == 1 ? 1 - c : c;
                samples_[static_cast<std::size_t>(f * channels_ + c)] +=
                    static_cast<float>(gain) * dry[static_cast<std::size_t>(from * channels_ + src)];
            }
        }
    }
}

void Track::Add(const Track& other, double gain) {
    const std::size_t n = std::min(samples_.size(), other.samples_.size());
    for (std::size_t i = 0; i < n; ++i) samples_[i] += static_cast<float>(gain) * other.samples_[i];
}

std::vector<float> Track::Finish(double peak) const {
    std::vector<float> out = samples_;
    // The floor keeps a silent track silent instead of dividing by zero.
    float loudest = 1e-6f;
    for (float s : out) loudest = std::max(loudest, std::fabs(s));
    const float scale = static_cast<float>(peak) / loudest;
    for (float& s : out) s *= scale;
    if (!loop_) {
        const long frames = static_cast<long>(out.size()) / channels_;
        // 10 ms, or 441 frames, counted back from a last frame scaled to 0; a loop skips it, since
        // a dip would be heard at the seam.
        const long fade = std::min<long>(frames, kRate / 100);
        for (long i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            for (int c = 0; c < channels_; ++c) {
                out[static_cast<std::size_t>((frames - 1 - i) * channels_ + c)] *= g;
            }
        }
    }
    return out;
}

}  // namespace art::synth
