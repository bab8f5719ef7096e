#include "engine/render/SpriteCache.h"

#include <SDL_error.h>
#include <SDL_image.h>
#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/render/DrawFormat.h"
#include "engine/render/MemoryPictures.h"
#include "engine/render/PictureCheck.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace engine {
static_assert(kDrawPixelFormat == SDL_PIXELFORMAT_ARGB8888);

namespace {
constexpr int kFlatCheckMaxPixels = 64 * 64;
// A sized texture no frame has drawn for this long is let go; past the budget, sooner.
constexpr long long kSizedKeepFrames = 60;
// A size drawn in one frame only is most likely a step of something growing or shrinking, which
// will not come back: its texture goes to the next step soon.
constexpr long long kSizedOnceKeepFrames = 2;
constexpr std::size_t kSizedBudgetBytes = 24u << 20;
constexpr std::size_t kSpareSizedBudgetBytes = 8u << 20;
// Sized textures are made a little larger than drawn, so that sizes a pixel or two apart share them.
constexpr int kSizedStep = 16;
// A sprite no frame has drawn for this long (half a minute at 60 frames a second) is let go.
constexpr long long kSpriteKeepFrames = 1800;
constexpr long long kReleaseEveryFrames = 60;
// The most two turns of a round sprite may differ at one radius, of 255, in each channel
// weighted by alpha: a soft edge sampled across pixels differs a little, a star's points a lot.
constexpr float kRoundTolerance = 24.f;

glm::vec4 Pixel(const SDL_Surface* surface, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
    return glm::vec4(r, g, b, a);
}

// The colour every pixel has; nothing when they differ.
std::optional<glm::vec4> SingleColour(const SDL_Surface* surface) {
    if (surface->w * surface->h > kFlatCheckMaxPixels) return std::nullopt;
    const auto* first = static_cast<const Uint32*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if (row[x] != *first) return std::nullopt;
    }
    return Pixel(surface, 0, 0) / 255.f;
}

// Read straight from the rows: a full-view background has a million pixels to look at.
bool Opaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & surface->format->Amask) != surface->format->Amask) return false;
    }
    return true;
}

// The colour weighted by alpha at a point between pixel centres.
glm::vec4 Sample(const SDL_Surface* surface, glm::vec2 at) {
    const glm::vec2 clamped = glm::clamp(at, glm::vec2(0.f), glm::vec2(surface->w - 1, surface->h - 1));
    const glm::ivec2 low = glm::min(glm::ivec2(clamped), glm::ivec2(surface->w - 2, surface->h - 2));
    const glm::vec2 t = clamped - glm::vec2(low);
    auto weighted = [&](int x, int y) {
        const glm::vec4 p = Pixel(surface, x, y);
        return glm::vec4(glm::vec3(p) * (p.a / 255.f), p.a);
    };
    return glm::mix(glm::mix(weighted(low.x, low.y), weighted(low.x + 1, low.y), t.x),
                    glm::mix(weighted(low.x, low.y + 1), weighted(low.x + 1, low.y + 1), t.x), t.y);
}

// Square, and at every radius the same along eight directions.
bool Round(const SDL_Surface* surface) {
    if (surface->w != surface->h || surface->w < 4) return false;
    const glm::vec2 centre(static_cast<float>(surface->w - 1) * 0.5f);
    for (float radius = 0.5f; radius < centre.x; radius += 1.f) {
        glm::vec4 lowest(1e9f), highest(-1e9f);
        for (int step = 0; step < 8; ++step) {
            const float angle = static_cast<float>(step) * 0.7853982f;
            const glm::vec4 value = Sample(surface, centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
            lowest = glm::min(lowest, value);
            highest = glm::max(highest, value);
        }
        const glm::vec4 spread = highest - lowest;
        if (std::max({spread.r, spread.g, spread.b, spread.a}) > kRoundTolerance) return false;
    }
    return true;
}

// A surface of its own (the decoded pixels are freed here); nullptr, with SDL's error set, when the
// bytes are no picture.
SDL_Surface* DecodeMemoryPicture(const std::string& name) {
    const std::string* bytes = MemoryPictures::Find(name);
    const std::optional<DecodedPicture> picture = bytes ? DecodePicture(*bytes) : std::nullopt;
    if (!picture) {
        SDL_SetError("%s", bytes ? "the bytes are no picture" : "no picture of that name");
        return nullptr;
    }
    SDL_Surface* wrapped =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(picture->rgba.data()), picture->width,
                                           picture->height, 32, picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!wrapped) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(wrapped, kDrawPixelFormat, 0);
    SDL_FreeSurface(wrapped);
    return converted;
}

bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer), scalesOnCopy_(IsSoftwareRenderer(renderer)) {}

SpriteCache::~SpriteCache() {
    for (auto& [key, sized] : sized_) Destroy(sized);
    for (auto& node : spareSized_) Destroy(node.mapped());
    for (auto& [texture, scalable] : scalables_) SDL_FreeSurface(scalable.pixels);
    for (auto& [rgb, sheet] : sheets_) SDL_DestroyTexture(sheet.texture);
    for (auto& [texture, traits] : byTexture_) SDL_DestroyTexture(texture);
}

const SpriteTexture* SpriteCache::Get(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) {
        it->second.lastFrame = frame_;
        return &it->second.sprite;
    }
    if (name.empty() || missing_.count(name)) return nullptr;
    if (!indexRead_) ReadIndex();
    const bool inMemory = MemoryPictures::IsMemoryName(name);
    const std::string path = inMemory ? name : Resources::AssetDir() + "/sprites/" + name + ".png";
    SDL_Surface* surface = InDrawFormat(inMemory ? DecodeMemoryPicture(name) : IMG_Load(path.c_str()));
    SDL_Texture* texture = surface ? MakeTexture(surface) : nullptr;
    if (!texture) {
        Log::Error("sprite " + name + " not drawn: " + path + ": " + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        missing_.insert(name);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    byTexture_[texture] = {SingleColour(surface), Opaque(surface), Round(surface)};
    scalables_[texture].identity = ++lastIdentity_;
    Loaded& loaded = loaded_[name];
    loaded.lastFrame = frame_;
    SpriteTexture& sprite = loaded.sprite;
    const auto border = borders_.find(name);
    sprite = {texture, surface->w, surface->h, border == borders_.end() ? glm::vec4(0.f) : border->second};
    SDL_FreeSurface(surface);
    return &sprite;
}

SDL_Texture* SpriteCache::MakeTexture(SDL_Surface* surface) const {
    if (!scalesOnCopy_) return SDL_CreateTextureFromSurface(renderer_, surface);
    // A streaming texture of the software renderer is its own surface, whose pixels it lends:
    // scaled from there, the sprite needs no second copy of them.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, kDrawPixelFormat, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

const TextureTraits* SpriteCache::Traits(SDL_Texture* texture) const {
    const auto it = byTexture_.find(texture);
    return it == byTexture_.end() ? nullptr : &it->second;
}

std::uint64_t SpriteCache::Identity(SDL_Texture* texture) const {
    const auto it = scalables_.find(texture);
    return it == scalables_.end() ? 0 : it->second.identity;
}

std::size_t SpriteCache::SizedKeyHash::operator()(const SizedKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>()(key.identity);
    for (const int value : {key.x, key.y, key.w, key.h, key.width, key.height})
        hash = hash * 1000003u ^ static_cast<std::size_t>(value);
    return hash;
}

namespace {
// A surface over the pixels a streaming texture of the software renderer lends, which stay where
// they are for the texture's life.
SDL_Surface* LentPixels(SDL_Texture* texture) {
    int width = 0, height = 0, pitch = 0;
    void* pixels = nullptr;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, kDrawPixelFormat);
    SDL_UnlockTexture(texture);
    return surface;
}

int RoundUp(int value) { return (value + kSizedStep - 1) / kSizedStep * kSizedStep; }
}  // namespace

SDL_Texture* SpriteCache::Sized(SDL_Texture* texture, const SDL_Rect& part, int width, int height) {
    if (!scalesOnCopy_ || width <= 0 || height <= 0) return nullptr;
    const auto scalable = scalables_.find(texture);
    if (scalable == scalables_.end()) return nullptr;
    const SizedKey key{texture, scalable->second.identity, part.x, part.y, part.w, part.h, width, height};
    if (auto it = sized_.find(key); it != sized_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    SDL_Surface*& source = scalable->second.pixels;
    if (!source) source = LentPixels(texture);
    if (!source || part.x < 0 || part.y < 0 || part.w <= 0 || part.h <= 0 || part.x + part.w > source->w ||
        part.y + part.h > source->h)
        return nullptr;
    SizedMap::node_type node = SizedTexture(width, height);
    if (node.empty()) return nullptr;
    SizedEntry& sized = node.mapped();
    void* pixels = nullptr;
    int pitch = 0;
    // Locking lets the draws still queued from the texture's last size go first.
    if (SDL_LockTexture(sized.texture, nullptr, &pixels, &pitch) != 0) {
        Retire(std::move(node));
        return nullptr;
    }
    // The same linear stretch the renderer makes into its scratch surface, so the pixels match.
    SDL_Rect from = part, to{0, 0, width, height};
    const bool scaled = SDL_SoftStretchLinear(source, &from, sized.pixels, &to) == 0;
    SDL_UnlockTexture(sized.texture);
    if (!scaled) {
        Retire(std::move(node));
        return nullptr;
    }
    sized.firstFrame = sized.lastFrame = frame_;
    node.key() = key;
    sizedBytes_ += sized.bytes;
    return sized_.insert(std::move(node)).position->second.texture;
}

SpriteCache::SizedMap::node_type SpriteCache::SizedTexture(int width, int height) {
    // The smallest kept texture that holds the size, unless it would waste most of itself.
    auto best = spareSized_.end();
    int bestArea = 0;
    for (auto it = spareSized_.begin(); it != spareSized_.end(); ++it) {
        const SDL_Surface* pixels = it->mapped().pixels;
        const int area = pixels->w * pixels->h;
        if (pixels->w >= width && pixels->h >= height && area <= 2 * RoundUp(width) * RoundUp(height) &&
            (best == spareSized_.end() || area < bestArea)) {
            best = it;
            bestArea = area;
        }
    }
    if (best != spareSized_.end()) {
        SizedMap::node_type node = std::move(*best);
        *best = std::move(spareSized_.back());
        spareSized_.pop_back();
        spareBytes_ -= node.mapped().bytes;
        return node;
    }
    SizedEntry made;
    made.texture =
        SDL_CreateTexture(renderer_, kDrawPixelFormat, SDL_TEXTUREACCESS_STREAMING, RoundUp(width), RoundUp(height));
    made.pixels = made.texture ? LentPixels(made.texture) : nullptr;
    if (!made.pixels) {
        Destroy(made);
        return {};
    }
    SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    made.bytes = static_cast<std::size_t>(made.pixels->w) * made.pixels->h * 4;
    // A key of its own until it is given the one it is drawn under.
    SizedMap holder;
    holder.emplace(SizedKey{}, made);
    return holder.extract(holder.begin());
}

void SpriteCache::Retire(SizedMap::node_type node) {
    if (spareBytes_ + node.mapped().bytes > kSpareSizedBudgetBytes) {
        Destroy(node.mapped());
        return;
    }
    spareBytes_ += node.mapped().bytes;
    spareSized_.push_back(std::move(node));
}

void SpriteCache::Destroy(SizedEntry& sized) {
    if (sized.pixels) SDL_FreeSurface(sized.pixels);
    if (sized.texture) SDL_DestroyTexture(sized.texture);
    sized = {};
}

void SpriteCache::Adopt(SDL_Texture* texture) {
    // The sized copies of the picture before are no longer found, and go once undrawn for a while.
    if (texture) scalables_[texture].identity = ++lastIdentity_;
}

void SpriteCache::Forget(SDL_Texture* texture) {
    DropSized(texture);
    if (auto it = scalables_.find(texture); it != scalables_.end()) {
        SDL_FreeSurface(it->second.pixels);
        scalables_.erase(it);
    }
}

void SpriteCache::DropSized(SDL_Texture* texture) {
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (it->first.texture != texture) {
            ++it;
            continue;
        }
        sizedBytes_ -= it->second.bytes;
        Retire(sized_.extract(it++));
    }
}

SDL_Texture* SpriteCache::Sheet(std::uint32_t rgb, int width, int height) {
    if (!scalesOnCopy_ || width <= 0 || height <= 0) return nullptr;
    SheetEntry& sheet = sheets_[rgb];
    sheet.lastFrame = frame_;
    if (sheet.texture && sheet.width >= width && sheet.height >= height) return sheet.texture;
    if (sheet.texture) SDL_DestroyTexture(sheet.texture);
    sheet.width = std::max(width, sheet.width);
    sheet.height = std::max(height, sheet.height);
    // No alpha channel: the blit takes the texture's alpha for every pixel, the fast way.
    sheet.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, sheet.width, sheet.height);
    if (!sheet.texture) {
        sheets_.erase(rgb);
        return nullptr;
    }
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(sheet.width) * sheet.height, rgb);
    SDL_UpdateTexture(sheet.texture, nullptr, pixels.data(), sheet.width * 4);
    return sheet.texture;
}

void SpriteCache::EndFrame() {
    std::erase_if(sheets_, [&](const auto& entry) {
        if (frame_ - entry.second.lastFrame <= kSizedKeepFrames) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    if (frame_ % kReleaseEveryFrames == 0) ReleaseUnused();
    const bool overBudget = sizedBytes_ > kSizedBudgetBytes;
    for (auto it = sized_.begin(); it != sized_.end();) {
        const SizedEntry& sized = it->second;
        const long long keep = sized.firstFrame == sized.lastFrame ? kSizedOnceKeepFrames : kSizedKeepFrames;
        if (frame_ - sized.lastFrame <= keep && !(overBudget && sized.lastFrame < frame_)) {
            ++it;
            continue;
        }
        sizedBytes_ -= sized.bytes;
        Retire(sized_.extract(it++));
    }
    ++frame_;
}

void SpriteCache::ReleaseUnused() {
    std::erase_if(loaded_, [&](const auto& entry) {
        if (frame_ - entry.second.lastFrame <= kSpriteKeepFrames) return false;
        SDL_Texture* texture = entry.second.sprite.texture;
        Forget(texture);
        byTexture_.erase(texture);
        SDL_DestroyTexture(texture);
        return true;
    });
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

}  // namespace engine
