/*
 * Keeps the most recently enabled camera as the main one and converts between screen pixels and
 * world units around a camera's position.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"

namespace engine {
namespace {
Weak<Camera> mainCamera;
}

Camera* Camera::Main() { return mainCamera.Get(); }

void Camera::OnEnable() { mainCamera = this; }

void Camera::OnDisable() {
    // A camera enabled later has already taken over and must stay main.
    if (mainCamera.Get() == this) mainCamera.Reset();
}

// Height alone sets the scale: 1280 pixels at 6.4 give 100 per unit.
float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::height) / (2.f * orthographicSize); }

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screenPixels) const {
    const float ppu = PixelsPerUnit();
    const glm::vec3 centre = transform().GetPosition();
    // Screen y grows downward, world y upward, hence the minus.
    return {centre.x + (screenPixels.x - Screen::width * 0.5f) / ppu,
            centre.y - (screenPixels.y - Screen::height * 0.5f) / ppu, 0.f};
}

glm::vec2 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const float ppu = PixelsPerUnit();
    const glm::vec3 centre = transform().GetPosition();
    return {Screen::width * 0.5f + (world.x - centre.x) * ppu, Screen::height * 0.5f - (world.y - centre.y) * ppu};
}

}  // namespace engine
