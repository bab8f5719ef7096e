#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SpriteCache;
class StillCache;
class TextCache;

// Draws textured polygons of the world onto one SDL renderer, through the view of the camera:
// world units to view pixels, y up in the world and down on the screen. Owns the renderer's
// sprite and text textures.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* Sdl() const { return renderer_; }
    SpriteCache& Sprites() { return *sprites_; }
    TextCache& Texts() { return *texts_; }
    StillCache& Stills() { return *stills_; }

    // What one draw would put on the view: where, and everything that decides its pixels.
    struct PixelArea {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const PixelArea&) const = default;
    };
    struct DryDraw {
        PixelArea area;  // view pixels it may touch, within the view
        std::size_t signature;
        // Drawn from a sprite, whose pixels never change; a text's texture may be made anew.
        bool lasting;
    };
    // Until EndDry, draws draw nothing and are told in `draws` instead.
    void BeginDry(std::vector<DryDraw>& draws) { dry_ = &draws; }
    void EndDry() { dry_ = nullptr; }

    void SetView(glm::vec2 centreWorld, float pixelsPerUnit, glm::ivec2 sizePixels);
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    glm::vec2 ToPixels(glm::vec2 world) const;
    // Folds the view set last: where it looks, at what scale, how large.
    std::size_t ViewSignature() const;
    glm::ivec2 ViewSize() const { return glm::ivec2(size_); }
    // Until called again with nullptr, draws and clears touch only `area` of the view.
    void SetClip(const PixelArea* area);
    void Clear(glm::vec4 colour);

    // A convex polygon in the object's local plane, placed by `localToWorld` (z is dropped), filled
    // with the texture: each point has a texture coordinate with (0, 0) at the bottom left of the
    // texture and (1, 1) at the top right. Drawn as a fan around the first point.
    void DrawPolygon(SDL_Texture* texture, const glm::mat4& localToWorld, const std::vector<glm::vec2>& points,
                     const std::vector<glm::vec2>& uvs, glm::vec4 colour);
    // The rectangle [min, max] of the local plane with the texture part [uvMin, uvMax]. Unless it is
    // turned, its edges go to whole pixels, so rectangles that share an edge meet without a gap.
    void DrawRect(SDL_Texture* texture, const glm::mat4& localToWorld, glm::vec2 min, glm::vec2 max, glm::vec4 colour,
                  glm::vec2 uvMin = glm::vec2(0.f), glm::vec2 uvMax = glm::vec2(1.f));
    // The rectangle [min, max] in nine parts, for cards that must keep their corners at any size:
    // the corners keep `border` (left, top, right, bottom in texture pixels, one texture pixel to
    // one local unit), the edges stretch along their side and the centre both ways. A rectangle
    // smaller than two borders shrinks all of them alike, so corners keep their shape.
    void DrawSliced(SDL_Texture* texture, const glm::mat4& localToWorld, glm::vec2 min, glm::vec2 max, glm::vec4 colour,
                    glm::vec4 border);
    // After the last draw of a frame: lets go of what recent frames no longer drew.
    void EndFrame();
    // Draws the named sprite over the local rectangle; nothing when it is missing.
    void DrawSprite(const std::string& sprite, const glm::mat4& localToWorld, glm::vec2 min, glm::vec2 max,
                    glm::vec4 colour);

private:
    // Copies `part` of the texture onto the view rectangle from `corner` along the perpendicular
    // `alongX` and `alongY` (view pixels), turned or mirrored as they say.
    void Copy(SDL_Texture* texture, const SDL_Rect& part, glm::vec2 corner, glm::vec2 alongX, glm::vec2 alongY,
              glm::vec4 colour);

    // A rectangle of one colour, clipped to the view.
    void Fill(glm::vec4 colour, const SDL_FRect& where);
    // The texture's part of a dry draw's signature: its address and which pixels it holds now.
    std::size_t TextureSignature(SDL_Texture* texture) const;
    // Tells a draw over `where` while drawing dry.
    void TellDry(const SDL_FRect& where, std::size_t signature, bool lasting);

    SDL_Renderer* renderer_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<StillCache> stills_;
    std::vector<DryDraw>* dry_ = nullptr;
    std::optional<PixelArea> clip_;
    glm::vec2 centre_{0.f};
    float pixelsPerUnit_ = 100.f;
    glm::vec2 size_{720.f, 1280.f};
    // Kept between polygons, so drawing one allocates nothing.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
