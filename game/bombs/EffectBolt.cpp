#include "game/bombs/EffectBolt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Resources.h"
#include "game/types/SortingLayer.h"

namespace {
// The bolt is drawn out to its full reach in this time, well before it strikes its piece.
constexpr float kGrowTime = 0.15f;
constexpr float kCrackleInterval = 0.05f;
constexpr float kParticleSpeed = 5.f;
}  // namespace

void EffectBolt::OnEnable() {
    shownFor_ = 0.f;
    // The particles fly in the world, so they take the bolt's aim from its turn.
    particles->direction = transform().localEulerAngles.z;
    Show();
}

void EffectBolt::Update() {
    shownFor_ += engine::Time::deltaTime;
    Show();
}

float EffectBolt::Reach() const { return particles->lifetime.max * particles->speed.max; }

void EffectBolt::Show() {
    const float length = Reach() * std::min(1.f, shownFor_ / kGrowTime);
    bolt->size = {length, thickness};
    bolt->gameObject->transform.localPosition = {length * 0.5f, 0.f, 0.f};
    // Flipping the jagged picture and its brightness every few frames makes it crackle.
    const bool flipped = static_cast<int>(shownFor_ / kCrackleInterval) % 2 == 1;
    bolt->gameObject->transform.localEulerAngles = {flipped ? 180.f : 0.f, 0.f, 0.f};
    bolt->color.a = flipped ? 0.75f : 1.f;
}

namespace {
void BuildBombColorLine(engine::GameObject& root) {
    auto* effect = root.AddComponent<EffectBolt>();
    effect->particles = root.AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem& particles = *effect->particles;
    particles.sprite = "Particle";
    particles.lifetime = {1.f, 1.f};
    particles.speed = {kParticleSpeed, kParticleSpeed};
    particles.size = {0.08f, 0.18f};
    particles.spread = 8.f;
    particles.shapeRadius = 0.05f;
    particles.startColor = {0.75f, 0.92f, 1.f, 1.f};
    particles.endColor = {0.55f, 0.8f, 1.f, 0.f};
    particles.endSize = 0.5f;
    particles.rate = 45.f;
    particles.loop = true;
    particles.sortingLayer = ToInt(SortingLayer::Effect);

    engine::GameObject* bolt = engine::GameObject::Create("Bolt", &root);
    effect->bolt = bolt->AddComponent<engine::SpriteRenderer>();
    effect->bolt->sprite = "Lightning";
    effect->bolt->sortingLayer = ToInt(SortingLayer::Effect);
    effect->bolt->sortingOrder = 1;
}
}  // namespace

void EffectBolt::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefab/Effect/BombColorLine", BuildBombColorLine);
}
