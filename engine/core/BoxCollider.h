#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A box-shaped touch area in the object's local x-y plane, centred on `center`.
class BoxCollider : public Component {
public:
    BoxCollider() : Component(Kind::BoxCollider) {}

    glm::vec2 size{1.f};
    glm::vec2 center{0.f};

    bool Contains(const glm::vec3& worldPoint) const;
};

}  // namespace engine
