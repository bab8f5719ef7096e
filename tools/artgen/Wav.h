// 16-bit PCM WAV writer, 44100 Hz.
#pragma once

#include <filesystem>
#include <vector>

namespace art {

// `samples` are interleaved when channels is 2, nominally in [-1, 1]; peaks beyond are limited.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels);

}  // namespace art
