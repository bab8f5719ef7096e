#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// The game's one generator. Draws are our own arithmetic on top of the standard Mersenne Twister,
// so a seed gives the same sequence on every platform and standard library.
class Random {
public:
    static void Seed(uint32_t seed);
    // Uniform over [minInclusive, maxExclusive); an empty range answers minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform over [minInclusive, maxInclusive]; a reversed range answers minInclusive.
    static float Range(float minInclusive, float maxInclusive);
    // An element of a list that is not empty, drawn evenly with one Range draw.
    template <class List>
    static auto& Pick(List& list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
    }
};

}  // namespace engine
