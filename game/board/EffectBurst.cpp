#include "game/board/EffectBurst.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "game/frame/SortingLayer.h"

void EffectBurst::OnEnable() {
    const auto fade = [](engine::SpriteRenderer* sprite, float fadeTime, float delay) {
        engine::Tweens::Kill(*sprite);
        sprite->color.a = 1.f;
        engine::Tweens::Float(*sprite, 1.f, 0.f, fadeTime, [sprite](float a) { sprite->color.a = a; })
            .SetDelay(delay)
            .SetEase(engine::Ease::InQuad);
    };
    engine::GameObject& shown = *burst->gameObject;
    engine::Tweens::Kill(shown);
    shown.transform.localScale = glm::vec3(burstScaleFrom);
    engine::Tweens::Scale(shown, glm::vec3(burstScaleTo), duration).SetEase(engine::Ease::OutCubic);
    fade(burst, duration, 0.f);
    for (const Spark& spark : sparks) {
        engine::GameObject& flying = *spark.sprite->gameObject;
        engine::Tweens::Kill(flying);
        flying.transform.localPosition = glm::vec3(0.f);
        flying.transform.localScale = glm::vec3(1.f);
        engine::Tweens::MoveLocal(flying, spark.travel, duration).SetEase(engine::Ease::OutCubic);
        engine::Tweens::Scale(flying, glm::vec3(0.4f), duration).SetEase(engine::Ease::InQuad);
        fade(spark.sprite, duration * 0.6f, duration * 0.4f);
    }
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct BurstLook {
    const char* burstSprite;
    float burstSize;  // world units at scale 1
    float scaleFrom;
    float scaleTo;
    float duration;
    const char* sparkSprite;
    float sparkSize;
    glm::vec4 sparkColor;
    int sparkCount;
    float reach;  // how far the sparks fly
};

engine::SpriteRenderer* AddEffectSprite(engine::GameObject& parent, const char* name, float size, glm::vec4 color,
                                        int order) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = name;
    sprite->size = {size, size};
    sprite->color = color;
    sprite->sortingLayer = ToInt(SortingLayer::Effect);
    sprite->sortingOrder = order;
    return sprite;
}

// `view` carries the pictures; its rotation undoes the one the effect is shown with, so they face
// the camera and their travel in its plane is upright on the screen.
void BuildBurst(engine::GameObject& root, const BurstLook& look, glm::vec3 viewRotation = glm::vec3(0.f)) {
    engine::GameObject* view = engine::GameObject::Create("View", &root);
    view->transform.localEulerAngles = viewRotation;
    auto* effect = root.AddComponent<EffectBurst>();
    effect->burst = AddEffectSprite(*view, look.burstSprite, look.burstSize, glm::vec4(1.f), 0);
    effect->burstScaleFrom = look.scaleFrom;
    effect->burstScaleTo = look.scaleTo;
    effect->duration = look.duration;
    for (int i = 0; i < look.sparkCount; ++i) {
        // Alternating near and far sparks, turned a little off the axes so the pop looks scattered.
        const float angle = 2.f * kPi * static_cast<float>(i) / static_cast<float>(look.sparkCount) + 0.35f;
        const float reach = look.reach * (i % 2 ? 0.7f : 1.f);
        engine::SpriteRenderer* spark = AddEffectSprite(*view, look.sparkSprite, look.sparkSize, look.sparkColor, 1);
        effect->sparks.push_back({spark, {reach * std::cos(angle), reach * std::sin(angle), 0.f}});
    }
}

// The colours of the six pieces, for the sparks of their pops.
constexpr glm::vec4 kPieceColours[] = {
    {1.f, 0.36f, 0.42f, 1.f}, {1.f, 0.8f, 0.25f, 1.f}, {0.45f, 0.88f, 0.4f, 1.f},
    {0.4f, 0.66f, 1.f, 1.f},  {0.74f, 0.5f, 1.f, 1.f}, {1.f, 0.55f, 0.8f, 1.f},
};

BurstLook DesItemLook(int colour) {
    static const char* const sprites[] = {"DesItem1", "DesItem2", "DesItem3", "DesItem4", "DesItem5", "DesItem6"};
    return {sprites[colour - 1], 1.1f, 0.5f, 1.15f, 0.45f, "Particle", 0.22f, kPieceColours[colour - 1], 8, 0.62f};
}

struct DesItemTemplates {
    DesItemTemplates() {
        for (int colour = 1; colour <= 6; ++colour) {
            engine::Resources::RegisterTemplate("Prefab/Effect/DesItem" + std::to_string(colour),
                                                [colour](engine::GameObject& root) { BuildBurst(root, DesItemLook(colour)); });
        }
    }
};
const DesItemTemplates desItemTemplates;

// Shown turned by (-90, 0, 0): the droplets rise from the popped bubble.
const engine::TemplateRegistration desBubbleTemplate("Prefab/Effect/DesBubble", [](engine::GameObject& root) {
    BuildBurst(root, {"DesBubble", 1.1f, 0.7f, 1.3f, 0.6f, "Particle", 0.2f, {0.85f, 0.97f, 1.f, 1.f}, 10, 0.7f},
               {90.f, 0.f, 0.f});
});

// A ring of light swelling where a bomb is made.
const engine::TemplateRegistration creatBombTemplate("Prefab/Effect/CreatBomb", [](engine::GameObject& root) {
    BuildBurst(root, {"Ring", 1.f, 0.3f, 1.4f, 0.5f, "Sparkle", 0.3f, {1.f, 0.95f, 0.7f, 1.f}, 6, 0.7f});
});

}  // namespace
