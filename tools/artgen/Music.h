// The background music: a cheerful piece in four sections of whole bars, whose end flows into its start.
#pragma once

#include <vector>

namespace art {

// Interleaved stereo samples at 44100 Hz.
std::vector<float> MakeMusic();

}  // namespace art
