#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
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

// What a sprite's pixels let the painter skip.
struct TextureTraits {
    // The colour of a small sprite that is one flat colour (the tinted fills), which is drawn
    // faster as a filled rectangle than as a stretched picture.
    std::optional<glm::vec4> flat;
    // Every pixel fully opaque: drawn unturned and untinted in alpha, it needs no blending.
    bool opaque = false;
    // A disc that looks the same turned any way (round sparks): never worth turning.
    bool round = false;
};

// Sprites by name from Resources::AssetDir()/sprites/<Name>.png, loaded on first use and let go when
// long undrawn, with their
// borders from the asset index beside them (lines "Name WxH [left top right bottom]"). A missing
// sprite is reported once and then draws nothing. A name of MemoryPictures draws the picture kept
// there.
class SpriteCache {
public:
    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // nullptr when the sprite cannot be loaded.
    const SpriteTexture* Get(const std::string& name);
    // nullptr for a texture that is no sprite of this cache (a text).
    const TextureTraits* Traits(SDL_Texture* texture) const;
    // Which pixels a sprite or adopted texture holds: a texture loaded, remade or written anew, even
    // at the same address, gets another. 0 for any other texture.
    std::uint64_t Identity(SDL_Texture* texture) const;
    // The software renderer scales a picture on every copy, through a scratch surface it makes and
    // frees each time: there `part` of a sprite's texture is scaled once to `width` x `height` and
    // kept while frames draw it at that size. nullptr on other renderers, which scale for free, and
    // for textures that are neither a sprite of this cache nor adopted.
    SDL_Texture* Sized(SDL_Texture* texture, const SDL_Rect& part, int width, int height);
    // A texture of another cache (a text), made by MakeTexture, that Sized may scale from now on.
    // Its pixels count as new at every adoption: a texture remade at the same address, or written
    // anew, never draws the sized copies of the picture before.
    void Adopt(SDL_Texture* texture);
    // Before an adopted texture is destroyed: lets go of its sized copies.
    void Forget(SDL_Texture* texture);
    // A texture of `surface`'s pixels, in the draw format, that Sized can read on this renderer.
    SDL_Texture* MakeTexture(SDL_Surface* surface) const;
    // The software renderer blends a filled rectangle pixel by pixel, but an opaque picture with a
    // constant alpha three times as fast: there a sheet of `rgb` (0xRRGGBB) of at least `width` x
    // `height`, without an alpha channel, for large fills such as a panel's dimmer. Kept while
    // frames draw it; nullptr on other renderers, which fill for free.
    SDL_Texture* Sheet(std::uint32_t rgb, int width, int height);
    // Lets go of the sized textures and sheets that no recent frame has drawn, and of sprites long
    // undrawn, which are loaded again when next drawn.
    void EndFrame();
    std::size_t LoadedCount() const { return loaded_.size(); }
    std::size_t SizedCount() const { return sized_.size(); }
    // SDL's software renderer, where every copy costs.
    bool OnSoftwareRenderer() const { return scalesOnCopy_; }
    std::size_t SheetCount() const { return sheets_.size(); }

private:
    struct SizedKey {
        SDL_Texture* texture;
        std::uint64_t identity;
        int x, y, w, h, width, height;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedKeyHash {
        std::size_t operator()(const SizedKey& key) const;
    };
    struct SizedEntry {
        // Streaming, at least the size drawn, the picture at its top left: a size let go lends its
        // texture to the next size that fits, so a piece that grows and shrinks costs no allocation.
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // the texture's own pixels, scaled into
        std::size_t bytes = 0;
        long long firstFrame = 0;
        long long lastFrame = 0;
    };
    using SizedMap = std::unordered_map<SizedKey, SizedEntry, SizedKeyHash>;
    // What Sized may scale: the identity of its current pixels, and those pixels.
    struct Scalable {
        std::uint64_t identity = 0;
        SDL_Surface* pixels = nullptr;  // made at the first scaling
    };

    void ReadIndex();
    void DropSized(SDL_Texture* texture);
    // Keeps the texture of a size let go for a later size, within a budget.
    void Retire(SizedMap::node_type node);
    // A kept texture of at least `width` x `height`, or a new one; empty when none can be made.
    SizedMap::node_type SizedTexture(int width, int height);
    static void Destroy(SizedEntry& sized);

    SDL_Renderer* renderer_;
    bool scalesOnCopy_ = false;
    bool indexRead_ = false;
    std::unordered_map<std::string, glm::vec4> borders_;
    struct Loaded {
        SpriteTexture sprite;
        long long lastFrame = 0;
    };
    // Lets go of the sprites no frame has drawn for a long while (the art of a scene left), with
    // their sized textures.
    void ReleaseUnused();

    std::unordered_map<std::string, Loaded> loaded_;
    std::set<std::string> missing_;
    std::unordered_map<SDL_Texture*, TextureTraits> byTexture_;
    std::unordered_map<SDL_Texture*, Scalable> scalables_;
    std::uint64_t lastIdentity_ = 0;
    SizedMap sized_;
    std::vector<SizedMap::node_type> spareSized_;
    std::size_t spareBytes_ = 0;
    struct SheetEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastFrame = 0;
    };
    std::unordered_map<std::uint32_t, SheetEntry> sheets_;
    std::size_t sizedBytes_ = 0;
    long long frame_ = 0;
};

}  // namespace engine
