// The pooled effects of the goals and the end of a level: the trail behind a flying goal icon, the
// pop where it lands, the banner of met goals and the spark that turns a move left into a bomb.
#include "game/match/GoalEffects.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "game/board/EffectBurst.h"
#include "game/types/SortingLayer.h"

namespace {
constexpr int kEffectLayer = ToInt(SortingLayer::Effect);

engine::SpriteRenderer* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                glm::vec2 size, int order = 0) {
    auto* picture = engine::GameObject::Create(name, &parent)->AddComponent<engine::SpriteRenderer>();
    picture->sprite = sprite;
    picture->size = size;
    picture->sortingLayer = kEffectLayer;
    picture->sortingOrder = order;
    return picture;
}

engine::ParticleSystem* Particles(engine::GameObject& parent, const std::string& name) {
    auto* particles = engine::GameObject::Create(name, &parent)->AddComponent<engine::ParticleSystem>();
    particles->sortingLayer = kEffectLayer;
    return particles;
}

// Soft droplets left behind in the air while the icon flies.
void BuildMilkTrail(engine::GameObject& root) {
    engine::ParticleSystem* trail = Particles(root, "Trail");
    trail->sprite = "Particle";
    trail->loop = true;
    trail->rate = 60.f;
    trail->lifetime = {0.3f, 0.5f};
    trail->speed = {0.1f, 0.4f};
    trail->size = {0.16f, 0.26f};
    trail->shapeRadius = 0.08f;
    trail->startColor = {1.f, 1.f, 0.97f, 0.9f};
    trail->endColor = {1.f, 0.97f, 0.85f, 0.f};
    trail->endSize = 0.3f;
    trail->sortingOrder = -1;
}

// A ring of light and a few twinkles round a goal icon as a piece lands on it.
void BuildTargetGetEffect(engine::GameObject& root) {
    auto* effect = root.AddComponent<EffectBurst>();
    effect->burst = Picture(root, "Ring", "Ring", {1.3f, 1.3f}, 1);
    effect->burstScaleFrom = 0.35f;
    effect->burstScaleTo = 1.f;
    effect->duration = 0.45f;
    engine::ParticleSystem* sparks = Particles(root, "Sparks");
    sparks->sprite = "Sparkle";
    sparks->burst = 7;
    sparks->duration = 0.4f;
    sparks->lifetime = {0.35f, 0.6f};
    sparks->speed = {0.9f, 1.8f};
    sparks->size = {0.16f, 0.28f};
    sparks->spin = {-180.f, 180.f};
    sparks->shapeRadius = 0.1f;
    sparks->startColor = {1.f, 0.95f, 0.6f, 1.f};
    sparks->endColor = {1.f, 0.9f, 0.4f, 0.f};
    sparks->endSize = 0.4f;
    sparks->sortingOrder = 2;
}

// The banner of met goals: a medal that bursts in over turning rays, holds, then fades. It is shown
// at a scale of 1000 with its animated part at 0.001, so its parts are laid out at natural size.
void BuildCompleteTip(engine::GameObject& root) {
    engine::GameObject* banner = engine::GameObject::Create("Banner", &root);
    Picture(*banner, "Rays", "LightRays", {7.2f, 7.2f}, 0);
    Picture(*banner, "Medal", "CompleteMedal", {3.6f, 3.6f}, 2);
    engine::ParticleSystem* confetti = Particles(*banner, "Confetti");
    confetti->sprite = "Sparkle";
    confetti->burst = 24;
    confetti->duration = 0.5f;
    confetti->lifetime = {0.8f, 1.4f};
    confetti->speed = {2.5f, 5.f};
    confetti->size = {0.2f, 0.4f};
    confetti->spin = {-240.f, 240.f};
    confetti->gravity = {0.f, -5.f};
    confetti->startColor = {1.f, 0.92f, 0.5f, 1.f};
    confetti->endColor = {1.f, 0.6f, 0.8f, 0.f};
    confetti->sortingOrder = 3;

    engine::AnimationClip clip("animation", 1.8f);
    clip.Scale("Medal", {{0.f, glm::vec3(0.2f)},
                         {0.25f, glm::vec3(1.15f)},
                         {0.4f, glm::vec3(1.f)},
                         {1.45f, glm::vec3(1.f)},
                         {1.8f, glm::vec3(1.25f)}})
        .Alpha("Medal", {{0.f, 1.f}, {1.45f, 1.f}, {1.8f, 0.f}})
        .Scale("Rays", {{0.f, glm::vec3(0.f)}, {0.35f, glm::vec3(1.f)}})
        .Rotation("Rays", {{0.f, 0.f}, {1.8f, -80.f}})
        .Alpha("Rays", {{0.f, 0.f}, {0.3f, 0.85f}, {1.3f, 0.85f}, {1.8f, 0.f}});
    auto* animation = banner->AddComponent<engine::SkeletonAnimation>();
    animation->AddClip(std::move(clip));
}

// A star that leaves the moves counter with a tail of sparks.
void BuildStepBonus(engine::GameObject& root) {
    Picture(root, "Glow", "Glow", {1.1f, 1.1f}, 0)->color = {1.f, 0.9f, 0.5f, 0.8f};
    Picture(root, "Star", "Star", {0.55f, 0.55f}, 2);
    engine::ParticleSystem* tail = Particles(root, "Tail");
    tail->sprite = "Sparkle";
    tail->loop = true;
    tail->rate = 45.f;
    tail->lifetime = {0.25f, 0.45f};
    tail->speed = {0.2f, 0.6f};
    tail->size = {0.14f, 0.26f};
    tail->spin = {-200.f, 200.f};
    tail->shapeRadius = 0.1f;
    tail->startColor = {1.f, 0.93f, 0.55f, 1.f};
    tail->endColor = {1.f, 0.7f, 0.3f, 0.f};
    tail->endSize = 0.3f;
    tail->sortingOrder = 1;
}

}  // namespace

void GoalEffects::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefab/Effect/MilkTrail", BuildMilkTrail);
    engine::Resources::RegisterTemplate("Prefab/Effect/TargetGetEffect", BuildTargetGetEffect);
    engine::Resources::RegisterTemplate("Prefab/Effect/CompleteTip", BuildCompleteTip);
    engine::Resources::RegisterTemplate("Prefab/Effect/StepBonus", BuildStepBonus);
}
