/*
 * Loads sprite pictures from the asset directory the first time they are asked for and keeps them
 * as textures. Later calls to Get are answered from the loaded ones, and a name that failed goes
 * into a second set, so the disk is tried and the error logged only once for it.
 */
#include "engine/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

SpriteCache::~SpriteCache() {
    // The textures belong to the renderer, so this cache has to be destroyed before it.
    for (auto& [name, sprite] : loaded_) SDL_DestroyTexture(sprite.texture);
}

const SpriteTexture* SpriteCache::Get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return &it->second;
    if (name.empty() || missing_.count(name)) return nullptr;
    const std::string path = Resources::AssetDir() + "/sprites/" + name + ".png";
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // Tinting with alpha needs an alpha channel on the software renderer's triangle path.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        Log::Error("sprite " + name + " not drawn: " + path + ": " + SDL_GetError());
        // The picture can load and still fail to become a texture.
        if (surface) SDL_FreeSurface(surface);
        missing_.insert(name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SpriteTexture& sprite = loaded_[name];
    sprite = {texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    return &sprite;
}

}  // namespace engine
