/*
 * Keeps one texture per distinct text and style, rendered through TextLayout on a miss and handed
 * out again on later calls. Get stamps an entry with the current frame, which decides what a later
 * sweep may drop. The textures are owned here but also known to the sprite cache, which is told to
 * forget each one before it is destroyed.
 */
#include "engine/text/TextCache.h"

#include <SDL_render.h>

#include <tuple>

#include "engine/core/Time.h"
#include "engine/render/DrawFormat.h"
#include "engine/render/SpriteCache.h"

namespace engine {
namespace {
constexpr std::size_t kManyEntries = 512;
constexpr std::int64_t kUnusedFrames = 120;

// Every field of TextStyle has to be listed: styles that differ only in one left out would share a
// texture.
auto Tie(const std::string& text, const TextStyle& s) {
    return std::tie(text, s.pixelSize, s.bold, s.language, s.wrapWidth, s.align, s.lineSpacing);
}
}  // namespace

bool TextCache::Key::operator<(const Key& other) const { return Tie(text, style) < Tie(other.text, other.style); }

// Destroy still calls the sprite cache, which must therefore outlive this object.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) Destroy(entry.texture);
}

void TextCache::Destroy(SDL_Texture* texture) {
    if (!texture) return;
    sprites_.Forget(texture);
    SDL_DestroyTexture(texture);
}

const TextTexture* TextCache::Get(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    Key key{text, style};
    if (auto it = entries_.find(key); it != entries_.end()) {
        ++hits_;
        it->second.lastUsedFrame = Time::frameCount;
        return it->second.texture ? &it->second : nullptr;
    }
    ++misses_;
    // 512 is a threshold, not a cap: entries used within the last 120 frames stay, however many
    // there are.
    if (entries_.size() >= kManyEntries) DropUnused();
    TextTexture entry;
    entry.lastUsedFrame = Time::frameCount;
    // A string that renders to nothing is remembered too, so it is not tried again every frame.
    if (SDL_Surface* surface = InDrawFormat(TextLayout::Render(text, style))) {
        entry.texture = sprites_.MakeTexture(surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            sprites_.Adopt(entry.texture);
        }
    }
    // Map nodes do not move, so the returned pointer holds until a later miss sweeps the entry
    // out.
    auto& stored = entries_.emplace(std::move(key), entry).first->second;
    return stored.texture ? &stored : nullptr;
}

void TextCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (Time::frameCount - it->second.lastUsedFrame > kUnusedFrames) {
            Destroy(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
