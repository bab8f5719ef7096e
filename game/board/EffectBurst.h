#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"

// A one-shot pop on the board, played each time the effect is taken from its pool and shown: the
// burst picture swells and fades while the sparks fly out from the centre and fade.
class EffectBurst : public engine::Component {
public:
    struct Spark {
        engine::SpriteRenderer* sprite;
        glm::vec3 travel;  // local offset reached at the end of the pop
    };

    engine::SpriteRenderer* burst = nullptr;
    float burstScaleFrom = 0.5f;
    float burstScaleTo = 1.f;
    float duration = 0.5f;
    std::vector<Spark> sparks;

    void OnEnable() override;
};
