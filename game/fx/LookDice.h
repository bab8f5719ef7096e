#pragma once
#include <cstdint>

// Draws for how things look, never for what happens: sparks and bees take their sizes and paces
// from this generator of their own, so decorating a screen never changes a draw of the game's dice.
class LookDice {
public:
    // Uniform over [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static void Seed(std::uint32_t seed);
};
