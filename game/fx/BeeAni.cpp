#include "game/fx/BeeAni.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fx/LookDice.h"
#include "game/fx/SetLayer.h"

void BeeAni::Start() {
    if (auto* skeleton = gameObject->GetComponent<engine::SkeletonAnimation>())
        skeleton->timeScale = LookDice::Range(0.3f, 0.7f);
}

namespace {
using glm::vec3;

constexpr glm::vec2 kBodySize{64.f, 54.f};
constexpr glm::vec2 kWingSize{38.f, 30.f};
// At the bees' slowest the wings beat about three times a second and the hover takes ten seconds.
constexpr float kFlapTime = 0.12f;
constexpr float kHoverTime = 3.f;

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
    // The hover moves the body, so the root keeps the place it was given.
    engine::GameObject* body = engine::GameObject::Create("Body", root);
    Part(*body, "WingBack", "BeeWing", kWingSize, {-4.f, 26.f});
    Part(*body, "Bee", "Bee", kBodySize, {0.f, 0.f});
    Part(*body, "WingFront", "BeeWing", kWingSize, {6.f, 28.f});

    engine::AnimationClip flap("flap", kFlapTime);
    for (const char* wing : {"Body/WingBack", "Body/WingFront"}) {
        flap.Scale(wing, {{0.f, vec3(1.f)}, {kFlapTime / 2, vec3(1.f, 0.35f, 1.f)}, {kFlapTime, vec3(1.f)}});
        flap.Rotation(wing, {{0.f, 10.f}, {kFlapTime / 2, -25.f}, {kFlapTime, 10.f}});
    }
    // A lazy loop about its place, nose bobbing.
    engine::AnimationClip hover("hover", kHoverTime);
    hover.Position("Body", {{0.f, vec3(0.f)},
                            {kHoverTime * 0.25f, vec3(22.f, 10.f, 0.f)},
                            {kHoverTime * 0.5f, vec3(0.f, 18.f, 0.f)},
                            {kHoverTime * 0.75f, vec3(-22.f, 8.f, 0.f)},
                            {kHoverTime, vec3(0.f)}});
    hover.Rotation("Body", {{0.f, 0.f}, {kHoverTime * 0.25f, 6.f}, {kHoverTime * 0.75f, -6.f}, {kHoverTime, 0.f}});
    auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
    skeleton->AddClip(std::move(flap));
    skeleton->AddClip(std::move(hover));
    skeleton->SetAnimation(0, "flap", true);
    skeleton->SetAnimation(1, "hover", true);
    root->AddComponent<SetLayer>()->layerName = layerName;
    root->AddComponent<BeeAni>();
    return root;
}
