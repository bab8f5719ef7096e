#pragma once
#include <glm/vec2.hpp>

namespace engine {

class BoxCollider;
class Camera;

class Physics {
public:
    // The touch area under a screen point as seen by the camera: the nearest to the camera, and of
    // equals the last in hierarchy order. nullptr when nothing is hit.
    static BoxCollider* Raycast(const Camera& camera, glm::vec2 screenPixels);
};

}  // namespace engine
