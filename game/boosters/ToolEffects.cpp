// The pictures the in-level tools show over the board: above the darkening mask, since they play
// while it fades.
#include "game/boosters/ToolEffects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "game/board/EffectBurst.h"
#include "game/types/SortingLayer.h"

namespace {
constexpr int kToolLayer = ToInt(SortingLayer::Tip);

engine::SpriteRenderer* Picture(engine::GameObject& parent, const std::string& sprite, glm::vec2 size) {
    auto* picture = engine::GameObject::Create(sprite, &parent)->AddComponent<engine::SpriteRenderer>();
    picture->sprite = sprite;
    picture->size = size;
    picture->sortingLayer = kToolLayer;
    picture->sortingOrder = 10;
    return picture;
}

// The hammer comes down on the piece, large first, and fades as it strikes.
void BuildTool1Effect(engine::GameObject& root) {
    auto* swing = root.AddComponent<EffectBurst>();
    swing->burst = Picture(root, "ToolHammer", {1.1f, 1.1f});
    swing->burstScaleFrom = 1.6f;
    swing->burstScaleTo = 0.9f;
    swing->duration = 0.8f;
}

// Stars thrown out where the hammer lands.
void BuildTool1StarEffect(engine::GameObject& root) {
    auto* stars = engine::GameObject::Create("Stars", &root)->AddComponent<engine::ParticleSystem>();
    stars->sprite = "Sparkle";
    stars->burst = 10;
    stars->duration = 0.4f;
    stars->lifetime = {0.35f, 0.7f};
    stars->speed = {1.2f, 2.4f};
    stars->size = {0.2f, 0.34f};
    stars->spin = {-180.f, 180.f};
    stars->startColor = {1.f, 0.95f, 0.5f, 1.f};
    stars->endColor = {1.f, 0.8f, 0.3f, 0.f};
    stars->endSize = 0.3f;
    stars->sortingLayer = kToolLayer;
    stars->sortingOrder = 11;
}

// A bright stripe that runs along the swept row or column.
void BuildSweep(engine::GameObject& root, glm::vec2 size) { Picture(root, "ToolSweepStripe", size); }

// A pre-level tool's bomb flying onto the board, drawn large: it shrinks to a piece on the way.
void BuildLevelTool(engine::GameObject& root, const char* sprite) { Picture(root, sprite, {2.4f, 2.4f}); }
}  // namespace

void ToolEffects::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefab/Effect/Tool1Effect", BuildTool1Effect);
    engine::Resources::RegisterTemplate("Prefab/Effect/Tool1StarEffect", BuildTool1StarEffect);
    engine::Resources::RegisterTemplate("Prefab/Effect/Tool2Effect", [](engine::GameObject& root) {
        BuildSweep(root, {1.6f, 0.9f});
    });
    engine::Resources::RegisterTemplate("Prefab/Effect/Tool3Effect", [](engine::GameObject& root) {
        BuildSweep(root, {1.6f, 0.9f});
        root.FindChild("ToolSweepStripe")->transform.localEulerAngles = glm::vec3(0.f, 0.f, 90.f);
    });
    engine::Resources::RegisterTemplate("Prefab/Effect/LevelTool1Effect",
                                        [](engine::GameObject& root) { BuildLevelTool(root, "BombLine1"); });
    engine::Resources::RegisterTemplate("Prefab/Effect/LevelTool2Effect",
                                        [](engine::GameObject& root) { BuildLevelTool(root, "BombCircle1"); });
    engine::Resources::RegisterTemplate("Prefab/Effect/LevelTool3Effect",
                                        [](engine::GameObject& root) { BuildLevelTool(root, "BombColor1"); });
}
