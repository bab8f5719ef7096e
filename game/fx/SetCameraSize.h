#pragma once
#include "engine/core/Component.h"

// On screens taller than 16:9, widens the camera's view so the visible width stays that of 16:9.
class SetCameraSize : public engine::Component {
public:
    static constexpr float kAspect = 1.7777778f;
    void Awake() override;
};
