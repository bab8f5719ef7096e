#pragma once
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

// A one-shot pop on the board, played each time the effect is taken from its pool and shown: the
// burst picture swells and fades out. Its sparks are a particle system beside it.
class EffectBurst : public engine::Component {
public:
    engine::SpriteRenderer* burst = nullptr;
    float burstScaleFrom = 0.5f;
    float burstScaleTo = 1.f;
    float duration = 0.5f;

    void OnEnable() override;
};
