#include "engine/render/DrawFormat.h"

#include <SDL_render.h>

namespace engine {

SDL_Surface* InDrawFormat(SDL_Surface* surface) {
    if (!surface || surface->format->format == kDrawPixelFormat) return surface;
    // Tinting with alpha needs an alpha channel on the software renderer's triangle path.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kDrawPixelFormat, 0);
    SDL_FreeSurface(surface);
    return converted;
}

}  // namespace engine
