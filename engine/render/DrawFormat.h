#pragma once
#include <cstdint>

struct SDL_Surface;

namespace engine {

// The pixel layout of every sprite, text and draw target, SDL's ARGB8888: one format end to end, so
// the software renderer copies and blends rows without swapping channels. Screenshots convert once,
// when written.
inline constexpr std::uint32_t kDrawPixelFormat = 0x16362004u;

// `surface` in the draw format: itself when it is already, else a converted copy, the original
// freed. nullptr (SDL's error set) when given none or the conversion fails.
SDL_Surface* InDrawFormat(SDL_Surface* surface);

}  // namespace engine
