/*
 * Packs float samples into a 44-byte RIFF header followed by 16-bit little-endian PCM. Each wider
 * number goes out byte by byte through two small helpers, low byte first, so the result does not
 * depend on the host's byte order. Stream errors are sticky, so the one check after the last
 * sample also covers a failed open.
 */
#include "Wav.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace art {
namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels) {
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto ch = static_cast<std::uint16_t>(channels);
    out.write("RIFF", 4);
    // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for
    // the data chunk's tag and size.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, ch);
    Put32(out, synth::kRate);
    Put32(out, static_cast<std::uint32_t>(synth::kRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : samples) {
        // tanh above 0.9 keeps rare overshoots round instead of clipping them hard.
        const float a = std::fabs(s);
        const float limited = a <= 0.9f ? s : std::copysign(0.9f + 0.1f * std::tanh((a - 0.9f) * 10), s);
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(limited, -1.0f, 1.0f) * 32000));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    if (!out) std::fprintf(stderr, "artgen: cannot write %s\n", file.string().c_str());
    return static_cast<bool>(out);
}

}  // namespace art
