/*
 * Draws floats from one shared generator with a fixed starting seed, so each run repeats the same
 * sequence unless Seed is called.
 */
#include "game/fx/LookDice.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{7};
    return generator;
}
}  // namespace

float LookDice::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Scales the raw draw to 0..1: for the range 0.3 to 0.7, a unit of 0.5 gives 0.5.
    const float unit = static_cast<float>(Generator()() - std::mt19937::min()) /
                       static_cast<float>(std::mt19937::max() - std::mt19937::min());
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

void LookDice::Seed(std::uint32_t seed) { Generator().seed(seed); }
