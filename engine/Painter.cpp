/*
 * Turns shapes given in local space into textured triangles on an SDL renderer. SetView stores the
 * centre, scale and size that ToPixels uses, so it has to be called before anything is drawn.
 * DrawSprite looks its texture up and passes it to DrawRect, which hands four corners to
 * DrawPolygon, where the actual drawing happens.
 */
#include "engine/Painter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/SpriteCache.h"
#include "engine/TextCache.h"

namespace engine {
namespace {
// Clamping first keeps the cast in range; adding 0.5 rounds to nearest, so 0.5 gives 128 and 1
// gives 255.
Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f); }
}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(std::make_unique<SpriteCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() = default;

void Painter::SetView(glm::vec2 centreWorld, float pixelsPerUnit, glm::ivec2 sizePixels) {
    centre_ = centreWorld;
    pixelsPerUnit_ = pixelsPerUnit;
    size_ = sizePixels;
}

// World y points up and pixel y down, hence the minus. With a 720 x 1280 view centred on the
// origin at 100 pixels per unit, world (1, 2) lands on pixel (460, 440).
glm::vec2 Painter::ToPixels(glm::vec2 world) const {
    return {size_.x * 0.5f + (world.x - centre_.x) * pixelsPerUnit_, size_.y * 0.5f - (world.y - centre_.y) * pixelsPerUnit_};
}

void Painter::Clear(glm::vec4 colour) {
    SDL_SetRenderDrawColor(renderer_, Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a));
    SDL_RenderClear(renderer_);
}

void Painter::DrawPolygon(SDL_Texture* texture, const glm::mat4& localToWorld, const std::vector<glm::vec2>& points,
                          const std::vector<glm::vec2>& uvs, glm::vec4 colour) {
    if (!texture || points.size() < 3 || uvs.size() != points.size()) return;
    const SDL_Color tint{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(colour.a)};
    if (tint.a == 0) return;
    std::vector<SDL_Vertex> vertices(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 pixel = ToPixels(glm::vec2(localToWorld * glm::vec4(points[i], 0.f, 1.f)));
        // Callers count v from the bottom of the picture, SDL from the top.
        vertices[i] = {{pixel.x, pixel.y}, tint, {uvs[i].x, 1.f - uvs[i].y}};
    }
    std::vector<int> indices;
    // A fan around point 0: four points give triangles 0,1,2 and 0,2,3. This fills a convex
    // outline correctly.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::DrawRect(SDL_Texture* texture, const glm::mat4& localToWorld, glm::vec2 min, glm::vec2 max,
                       glm::vec4 colour, glm::vec2 uvMin, glm::vec2 uvMax) {
    DrawPolygon(texture, localToWorld, {min, {max.x, min.y}, max, {min.x, max.y}},
                {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}}, colour);
}

void Painter::DrawSprite(const std::string& sprite, const glm::mat4& localToWorld, glm::vec2 min, glm::vec2 max,
                         glm::vec4 colour) {
    if (const SpriteTexture* texture = sprites_->Get(sprite)) DrawRect(texture->texture, localToWorld, min, max, colour);
}

}  // namespace engine
