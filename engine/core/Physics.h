#pragma once
#include <glm/vec3.hpp>

namespace engine {

class BoxCollider;

class Physics {
public:
    // The touch area under a world point (a touch through Camera::ScreenToWorldPoint), as the camera
    // looking down -z sees it: the nearest, and of equals the last in hierarchy order. nullptr when
    // nothing is hit.
    static BoxCollider* Raycast(glm::vec3 point);
};

}  // namespace engine
