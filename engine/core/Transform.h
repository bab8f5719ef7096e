#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation (Euler degrees) and scale relative to the parent; world values are derived.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject(owner) {}

    glm::vec3 localPosition{0.f};
    glm::vec3 localEulerAngles{0.f};
    glm::vec3 localScale{1.f};

    GameObject& gameObject;

    glm::quat LocalRotation() const;
    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;

    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat GetRotation() const;
    glm::vec3 GetLossyScale() const;

    // Rewrites the local values so that the object keeps the given world placement.
    void SetFromWorldMatrix(const glm::mat4& world);
};

}  // namespace engine
