#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Orthographic camera looking down -z; orthographicSize is half the view height in world units.
class Camera : public Component {
public:
    static Camera* Main();

    float orthographicSize = 6.4f;

    void OnEnable() override;
    void OnDisable() override;

    float PixelsPerUnit() const;
    glm::vec3 ScreenToWorldPoint(glm::vec2 screenPixels) const;
    glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
};

}  // namespace engine
