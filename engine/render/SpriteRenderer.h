#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace engine {

// A named sprite centred on its object, placed, turned and scaled by the world transform; a
// rotation of (0, 180, 0) mirrors it. Its world size is its pixel size at 100 pixels per unit,
// unless `size` (world units) is set: that is how a sprite drawn at a higher density keeps its
// place on the board (a 160 px piece shown as a 0.8 unit cell has size (0.8, 0.8)).
class SpriteRenderer : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100.f;

    std::string sprite;  // empty draws nothing
    glm::vec4 color{1.f};
    glm::vec2 size{0.f};  // zero: from the sprite's pixels

    void Draw(Painter& painter) const override;
};

}  // namespace engine
