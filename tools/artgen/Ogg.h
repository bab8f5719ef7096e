// Ogg Vorbis writer, 44100 Hz: the music, small enough to ship several minutes of it.
#pragma once

#include <filesystem>
#include <vector>

namespace art {

// `samples` are interleaved when channels is 2, nominally in [-1, 1]. `quality` is libvorbisenc's
// variable-bit-rate quality, -0.1 (smallest) to 1 (best).
bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int channels, float quality);

}  // namespace art
