#include "engine/services/Random.h"

#include <algorithm>
#include <limits>
#include <random>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

void Random::Seed(uint32_t seed) { generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws below the threshold would make the low values of the span more likely than the others.
    const uint32_t threshold = (0u - span) % span;
    uint32_t draw = generator()();
    while (draw < threshold) draw = generator()();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + draw % span);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    const double unit = static_cast<double>(generator()()) / std::numeric_limits<uint32_t>::max();
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit;
    // Rounding to float may step just outside the range at either end.
    return std::clamp(static_cast<float>(value), minInclusive, maxInclusive);
}

}  // namespace engine
