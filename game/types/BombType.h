#pragma once
#include <algorithm>
#include <cstddef>

#include "game/types/EnumNames.h"

// The four kinds of bomb. A bomb is made from one creation value, kind x 10 + colour, so pieces,
// previews and tools pass kinds on as plain integers; these members name them.
enum class BombType : int {
    BombLine = 1,
    BombRow = 2,
    BombCircle = 3,
    BombColor = 4,
};

// Plain pieces and bombs come in colours 1 to ColourCount.
inline constexpr int ColourCount = 6;
// In a creation value: a colour drawn from the level's own colours when the bomb is made.
inline constexpr int AnyColour = 0;

constexpr int BombValue(BombType kind, int colour = AnyColour) { return ToInt(kind) * 10 + colour; }
// The kind of a creation value, as an integer: values beyond the four kinds are the callers' to judge.
constexpr int BombTypeOfValue(int value) { return value / 10; }
constexpr int ColourOfValue(int value) { return value % 10; }

constexpr bool IsColour(int colour) { return colour >= 1 && colour <= ColourCount; }
// Index of a colour's picture or effect; colours outside 1 to ColourCount take the nearest one.
constexpr std::size_t ColourIndex(int colour) {
    return static_cast<std::size_t>(std::clamp(colour, 1, ColourCount) - 1);
}
