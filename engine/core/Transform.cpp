/*
 * Derives an object's world placement from its local position, Euler angles and scale by recursing
 * through its parents, and turns world values back into local ones with the inverse of the
 * parent's world matrix. Nothing is cached, so a read sees the current values of the whole chain
 * and walks it to the root. The setters write only local fields, and children follow because their
 * own values are relative.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/GameObject.h"

namespace engine {

glm::quat Transform::LocalRotation() const { return glm::quat(glm::radians(localEulerAngles)); }

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition);
    // Most objects are not turned; multiplying by the exact identity would change no bit.
    if (localEulerAngles != glm::vec3(0.f)) m *= glm::mat4_cast(LocalRotation());
    // A point is scaled first, then turned, then moved: with scale 2 and position (5,0,0), the
    // unturned point (1,0,0) lands on (7,0,0).
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    const GameObject* parent = gameObject.Parent();
    return parent ? parent->transform.LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::GetPosition() const {
    const GameObject* parent = gameObject.Parent();
    if (!parent) return localPosition;
    // The w of 1 lets the parent's translation apply; this object's own rotation and scale cannot
    // shift its origin.
    return glm::vec3(parent->transform.LocalToWorld() * glm::vec4(localPosition, 1.f));
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const GameObject* parent = gameObject.Parent();
    if (!parent) {
        localPosition = worldPosition;
        return;
    }
    localPosition = glm::vec3(glm::inverse(parent->transform.LocalToWorld()) * glm::vec4(worldPosition, 1.f));
}

glm::quat Transform::GetRotation() const {
    const GameObject* parent = gameObject.Parent();
    return parent ? parent->transform.GetRotation() * LocalRotation() : LocalRotation();
}

glm::vec3 Transform::GetLossyScale() const {
    const GameObject* parent = gameObject.Parent();
    return parent ? parent->transform.GetLossyScale() * localScale : localScale;
}

void Transform::SetFromWorldMatrix(const glm::mat4& world) {
    const GameObject* parent = gameObject.Parent();
    const glm::mat4 local = parent ? glm::inverse(parent->transform.LocalToWorld()) * world : world;
    glm::vec3 scale, translation, skew;
    glm::vec4 perspective;
    glm::quat rotation;
    // A matrix that cannot be decomposed leaves all three local fields as they were.
    if (!glm::decompose(local, scale, rotation, translation, skew, perspective)) return;
    localPosition = translation;
    localScale = scale;
    localEulerAngles = glm::degrees(glm::eulerAngles(rotation));
}

}  // namespace engine
