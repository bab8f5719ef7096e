#pragma once

namespace engine {

// Where content sits in a rect: three rows (upper, middle, lower) of three columns.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
