/*
 * Enlarges the camera's orthographic size once, on waking, in proportion to how tall the screen is
 * for its width.
 */
#include "game/fx/SetCameraSize.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

void SetCameraSize::Awake() {
    engine::Camera* camera = gameObject->GetComponent<engine::Camera>();
    if (!camera || engine::Screen::width <= 0) return;
    const float ratio = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    // A 1080 x 2160 screen has ratio 2, which gives 2 / 1.7777778 * 6.4 = 7.2.
    if (ratio > kAspect) camera->orthographicSize = ratio / kAspect * 6.4f;
}
