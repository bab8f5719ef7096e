#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

// A twinkle: a random size, then its image fades out and in again forever at a random pace.
class SparkAni : public engine::Component {
public:
    // A tint that still shows on pale cards, where a white twinkle would not.
    static constexpr glm::vec4 kOnLight{1.f, 0.74f, 0.2f, 1.f};

    void Start() override;

    // A white four-point twinkle of `size` UI units at `position` of `parent`, tinted `color`.
    static SparkAni* Create(engine::GameObject* parent, glm::vec2 position, float size, glm::vec4 color = glm::vec4(1.f));
};
