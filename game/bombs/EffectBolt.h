#pragma once
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

// A colour blast's lightning bolt. The blast aims it by its rotation and sets its reach through the
// particles' lifetime; the bolt grows out at the particles' speed and crackles while it is shown.
class EffectBolt : public engine::Component {
public:
    // The colour bomb's bolt.
    static void RegisterTemplates();
    engine::ParticleSystem* particles = nullptr;
    engine::SpriteRenderer* bolt = nullptr;
    float thickness = 0.4f;

    void OnEnable() override;
    void Update() override;

private:
    // How far the bolt reaches: where the particles end their lives.
    float Reach() const;
    void Show();

    float shownFor_ = 0.f;
};
