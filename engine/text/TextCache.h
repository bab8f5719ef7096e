#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/text/TextLayout.h"

struct SDL_Texture;

namespace engine {

class SpriteCache;

struct TextTexture {
    SDL_Texture* texture = nullptr;  // white: tinted when drawn
    int width = 0;
    int height = 0;
    std::int64_t lastUsedFrame = 0;
};

// Rendered strings of one renderer, kept while they are drawn: a label is set once, not every
// frame. Strings left undrawn for a while are dropped once the cache grows large (counters that
// change every frame would otherwise pile up). Their textures are adopted by the renderer's sprite
// cache, so that a label drawn at another size than it was set is scaled once, not on every draw.
class TextCache {
public:
    explicit TextCache(SpriteCache& sprites) : sprites_(sprites) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr when there is nothing to draw.
    const TextTexture* Get(const std::string& text, const TextStyle& style);

    std::size_t Size() const { return entries_.size(); }
    std::size_t Hits() const { return hits_; }
    std::size_t Misses() const { return misses_; }

private:
    struct Key {
        std::string text;
        TextStyle style;
        bool operator<(const Key& other) const;
    };
    void DropUnused();
    void Destroy(SDL_Texture* texture);

    SpriteCache& sprites_;
    std::map<Key, TextTexture> entries_;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
};

}  // namespace engine
