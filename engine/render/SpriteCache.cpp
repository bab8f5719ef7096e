#include "engine/render/SpriteCache.h"

#include <SDL_error.h>
#include <SDL_image.h>
#include <SDL_render.h>

#include <fstream>
#include <sstream>

#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {
constexpr int kFlatCheckMaxPixels = 64 * 64;

// The colour every pixel has, for ARGB8888 surfaces; nothing when they differ.
std::optional<glm::vec4> SingleColour(SDL_Surface* surface) {
    if (surface->w * surface->h > kFlatCheckMaxPixels || SDL_MUSTLOCK(surface)) return std::nullopt;
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] != *first) return std::nullopt;
    }
    Uint8 r, g, b, a;
    SDL_GetRGBA(*first, surface->format, &r, &g, &b, &a);
    return glm::vec4(r, g, b, a) / 255.f;
}
}  // namespace

SpriteCache::~SpriteCache() {
    for (auto& [name, sprite] : loaded_) SDL_DestroyTexture(sprite.texture);
}

const SpriteTexture* SpriteCache::Get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return &it->second;
    if (name.empty() || missing_.count(name)) return nullptr;
    if (!indexRead_) ReadIndex();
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
        if (surface) SDL_FreeSurface(surface);
        missing_.insert(name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (const auto colour = SingleColour(surface)) flat_[texture] = *colour;
    SpriteTexture& sprite = loaded_[name];
    const auto border = borders_.find(name);
    sprite = {texture, surface->w, surface->h, border == borders_.end() ? glm::vec4(0.f) : border->second};
    SDL_FreeSurface(surface);
    return &sprite;
}

void SpriteCache::ReadIndex() {
    indexRead_ = true;
    // Without an index every sprite is still drawn, only never sliced.
    std::ifstream index(Resources::AssetDir() + "/sprites/index.txt");
    std::string line;
    while (std::getline(index, line)) {
        std::istringstream fields(line);
        std::string name, size;
        glm::vec4 border;
        if (fields >> name >> size >> border.x >> border.y >> border.z >> border.w) borders_[name] = border;
    }
}

std::optional<glm::vec4> SpriteCache::FlatColour(SDL_Texture* texture) const {
    auto it = flat_.find(texture);
    return it == flat_.end() ? std::nullopt : std::optional<glm::vec4>(it->second);
}

}  // namespace engine
