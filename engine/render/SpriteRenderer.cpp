/*
 * Draws a named sprite as a rectangle centred on its object's local origin.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) const {
    const SpriteTexture* texture = painter.Sprites().Get(sprite);
    if (!texture) return;
    // Both sides of size must be positive, otherwise pixels decide: 160 x 80 becomes 1.6 x 0.8.
    const glm::vec2 extent =
        size.x > 0.f && size.y > 0.f ? size : glm::vec2(texture->width, texture->height) / kPixelsPerUnit;
    painter.DrawRect(texture->texture, transform().LocalToWorld(), -extent * 0.5f, extent * 0.5f, color);
}

}  // namespace engine
