#pragma once
#include <glm/glm.hpp>

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"

// Breathes between its scale and `targetScale`, back and forth forever.
class ButtonAni : public engine::Component {
public:
    glm::vec3 targetScale{1.1f};
    float time = 1.f;
    engine::Ease ease = engine::Ease::InOutSine;

    void Start() override;
};
