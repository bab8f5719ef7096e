/*
 * Multiplies the object's scale by the canvas size relative to the design size, once, shortly
 * after start.
 */
#include "game/fx/SetScale.h"

#include "engine/ui/Canvas.h"

void SetScale::Start() {
    // After the canvas has had its first layout.
    Invoke([this] { Apply(); }, 0.05f);
}

void SetScale::Apply() {
    const engine::GameObject* parent = gameObject->Parent();
    engine::Canvas* canvas = parent ? parent->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return;
    const glm::vec2 size = canvas->Size();
    glm::vec3& scale = gameObject->transform.localScale;
    // On a 1080 x 1280 canvas a scale of 1 by 1 becomes 1.5 by 1. The current scale is a factor,
    // so a second call would multiply it again.
    scale = {size.x * scale.x / 720.f, size.y * scale.y / 1280.f, 1.f};
}
