#pragma once
#include <cstdint>

namespace engine {

// Frame timing, advanced once per frame by the world.
struct Time {
    // Headless runs, tests and simulations step frames of this fixed length; the window never runs faster.
    static constexpr int fixedStepsPerSecond = 60;
    static constexpr float fixedStep = 1.f / fixedStepsPerSecond;

    static inline float deltaTime = fixedStep;
    static inline double time = 0.0;
    static inline std::int64_t frameCount = 0;
};

}  // namespace engine
