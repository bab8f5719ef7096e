#pragma once
#include <cstdint>

namespace engine {

// Frame timing, advanced once per frame by the world.
struct Time {
    static inline float deltaTime = 1.f / 60.f;
    static inline double time = 0.0;
    static inline std::int64_t frameCount = 0;
};

}  // namespace engine
