#pragma once
#include <cstdint>

namespace engine {

// The pixel layout of every sprite, text and draw target, SDL's ARGB8888: one format end to end, so
// the software renderer copies and blends rows without swapping channels. Screenshots convert once,
// when written.
inline constexpr std::uint32_t kDrawPixelFormat = 0x16362004u;

}  // namespace engine
