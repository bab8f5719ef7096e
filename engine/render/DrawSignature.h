/*
 * Overloads that chain values into a running hash; the result depends on the order of folding, so
 * both sides of a comparison must fold the same values in the same sequence.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <glm/glm.hpp>

#include "engine/render/Painter.h"

namespace engine {

// Folding what decides a draw's pixels into one number: equal draws fold equal.
inline std::size_t Mix(std::size_t hash, std::size_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
}
// Folds the bit pattern, so 0.0 and -0.0 give different values though they compare equal.
inline std::size_t Mix(std::size_t hash, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Mix(hash, static_cast<std::size_t>(bits));
}
inline std::size_t Mix(std::size_t hash, glm::vec4 value) {
    for (int i = 0; i < 4; ++i) hash = Mix(hash, value[i]);
    return hash;
}
inline std::size_t Mix(std::size_t hash, const Painter::PixelArea& area) {
    // The cast picks an overload: a plain int would be ambiguous between size_t and float.
    for (const int value : {area.x, area.y, area.w, area.h}) hash = Mix(hash, static_cast<std::size_t>(value));
    return hash;
}

}  // namespace engine
