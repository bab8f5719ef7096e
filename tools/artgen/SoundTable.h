// The table of every sound effect: its resource name and the function that synthesises it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace art {

struct SoundDef {
    std::string name;
    std::function<std::vector<float>()> make;  // mono samples at 44100 Hz
};

std::vector<SoundDef> AllSounds();

}  // namespace art
