#include "game/fx/BeeAni.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Motion.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fx/LookDice.h"
#include "game/fx/SetLayer.h"

void BeeAni::Start() {
    pace_ = LookDice::Range(0.3f, 0.7f);
    skeleton_ = gameObject->GetComponent<engine::SkeletonAnimation>();
    Update();
}

void BeeAni::Update() {
    // With motion reduced the bee keeps to its flower.
    if (skeleton_) skeleton_->timeScale = engine::Motion::Reduced() ? 0.f : pace_;
}

namespace {
using glm::vec3;

constexpr glm::vec2 kBodySize{64.f, 54.f};
constexpr glm::vec2 kWingSize{38.f, 30.f};
// In clip seconds, which the bee's pace stretches: it sits still for a while, then takes a turn
// about its place with its wings beating and settles again. While it sits nothing of it changes,
// so a screen left alone can rest between its flights.
constexpr float kRestTime = 3.f;
constexpr float kFlightTime = 2.4f;
constexpr float kFlapTime = 0.12f;
constexpr float kFoldedTurn = 10.f;

engine::AnimationClip Visit() {
    const float end = kRestTime + kFlightTime;
    engine::AnimationClip visit("visit", end);
    std::vector<std::pair<float, vec3>> wingScale{{0.f, vec3(1.f)}, {kRestTime, vec3(1.f)}};
    std::vector<std::pair<float, float>> wingTurn{{0.f, kFoldedTurn}, {kRestTime, kFoldedTurn}};
    bool down = true;
    for (float t = kRestTime + kFlapTime / 2; t < end; t += kFlapTime / 2, down = !down) {
        wingScale.emplace_back(t, down ? vec3(1.f, 0.35f, 1.f) : vec3(1.f));
        wingTurn.emplace_back(t, down ? -25.f : kFoldedTurn);
    }
    wingScale.emplace_back(end, vec3(1.f));
    wingTurn.emplace_back(end, kFoldedTurn);
    for (const char* wing : {"Body/WingBack", "Body/WingFront"}) {
        visit.Scale(wing, wingScale);
        visit.Rotation(wing, wingTurn);
    }
    const auto at = [](float share) { return kRestTime + kFlightTime * share; };
    visit.Position("Body", {{0.f, vec3(0.f)},
                            {kRestTime, vec3(0.f)},
                            {at(0.25f), vec3(26.f, 18.f, 0.f)},
                            {at(0.5f), vec3(0.f, 34.f, 0.f)},
                            {at(0.75f), vec3(-26.f, 16.f, 0.f)},
                            {end, vec3(0.f)}});
    visit.Rotation("Body", {{0.f, 0.f}, {kRestTime, 0.f}, {at(0.25f), 8.f}, {at(0.75f), -8.f}, {end, 0.f}});
    return visit;
}

void Part(engine::GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 size,
          glm::vec2 position) {
    engine::GameObject* part = engine::GameObject::Create(name, &parent);
    part->transform.localPosition = vec3(position, 0.f);
    auto* renderer = part->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->size = size;
}
}  // namespace

engine::GameObject* BeeAni::Create(engine::GameObject* parent, glm::vec2 position, const std::string& layerName,
                                   bool facingLeft) {
    engine::GameObject* root = engine::GameObject::Create("Bee", parent);
    root->transform.localPosition = vec3(position, 0.f);
    if (facingLeft) root->transform.localEulerAngles = {0.f, 180.f, 0.f};
    // The flight moves the body, so the root keeps the place it was given.
    engine::GameObject* body = engine::GameObject::Create("Body", root);
    Part(*body, "WingBack", "BeeWing", kWingSize, {-4.f, 26.f});
    Part(*body, "Bee", "Bee", kBodySize, {0.f, 0.f});
    Part(*body, "WingFront", "BeeWing", kWingSize, {6.f, 28.f});

    auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
    skeleton->AddClip(Visit());
    skeleton->SetAnimation(0, "visit", true);
    root->AddComponent<SetLayer>()->layerName = layerName;
    root->AddComponent<BeeAni>();
    return root;
}
