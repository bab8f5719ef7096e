/*
 * Takes the point, with its z replaced by 0, into local space, so rotation and scale count; edges
 * are inside.
 */
#include "engine/core/BoxCollider.h"

#include <cmath>

namespace engine {

bool BoxCollider::Contains(const glm::vec3& worldPoint) const {
    const glm::vec3 local = glm::inverse(transform().LocalToWorld()) * glm::vec4(worldPoint.x, worldPoint.y, 0.f, 1.f);
    return std::abs(local.x - center.x) <= size.x * 0.5f && std::abs(local.y - center.y) <= size.y * 0.5f;
}

}  // namespace engine
