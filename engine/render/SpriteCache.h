#pragma once
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A sprite of the asset set, loaded as a texture of one renderer.
struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // The margins that keep their size when the sprite is drawn sliced, in sprite pixels: left,
    // top, right, bottom. All zero for a sprite that is only ever stretched whole.
    glm::vec4 border{0.f};
};

// Sprites by name from Resources::AssetDir()/sprites/<Name>.png, loaded on first use, with their
// borders from the asset index beside them (lines "Name WxH [left top right bottom]"). A missing
// sprite is reported once and then draws nothing.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // nullptr when the sprite cannot be loaded.
    const SpriteTexture* Get(const std::string& name);
    // The colour of a small sprite that is one flat colour (the tinted fills), which is drawn
    // faster as a filled rectangle than as a stretched picture.
    std::optional<glm::vec4> FlatColour(SDL_Texture* texture) const;

private:
    void ReadIndex();

    SDL_Renderer* renderer_;
    bool indexRead_ = false;
    std::unordered_map<std::string, glm::vec4> borders_;
    std::unordered_map<std::string, SpriteTexture> loaded_;
    std::set<std::string> missing_;
    std::unordered_map<SDL_Texture*, glm::vec4> flat_;
};

}  // namespace engine
