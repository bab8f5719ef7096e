#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

// A one-shot pop on the board, played each time the effect is taken from its pool and shown: the
// burst picture swells and fades out. Its sparks are a particle system beside it.
class EffectBurst : public engine::Component {
public:
    // The bursts of the plain pieces, the popped bubble and the new bomb.
    static void RegisterTemplates();
    engine::SpriteRenderer* burst = nullptr;
    float burstScaleFrom = 0.5f;
    float burstScaleTo = 1.f;
    float duration = 0.5f;

    void OnEnable() override;
};

// How a burst effect looks: its picture swelling and fading, and the sparks thrown out with it.
struct BurstLook {
    const char* burstSprite;
    float burstSize;  // world units at scale 1
    float scaleFrom;
    float scaleTo;
    float duration;
    const char* sparkSprite;
    engine::ParticleSystem::Range sparkSize;
    glm::vec4 sparkColor;
    int sparkCount;
    engine::ParticleSystem::Range sparkSpeed;
    float sparkDirection;  // degrees, 90 is up
    float sparkSpread;
    glm::vec2 gravity;
    // Tints the burst picture; its alpha is the burst's at the start.
    glm::vec4 burstColor{1.f};
};

// Builds a burst effect's template under `root`; `viewRotation` undoes the turn it is shown with.
void BuildBurst(engine::GameObject& root, const BurstLook& look, glm::vec3 viewRotation = glm::vec3(0.f));

// The colour of a piece colour's sparks (1 to 6; others the nearest).
glm::vec4 PieceTint(int colour);
