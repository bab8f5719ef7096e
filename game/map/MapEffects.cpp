// The pooled effects of the level map and its bonus boxes: the light that marks the frontier, the two
// lights of a level being unlocked, the trail of a star flying to the star counter, the flash on that
// counter and the glint on its box when the star lands, the stars bursting out of an opening box and
// the light on each card it gives. Each rides on a UI element and measures in its UI units (a level
// button is 110 wide); particles live in the world and move and measure in world units (a hundredth
// of a UI unit).
#include "game/map/MapEffects.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ManagerPanel.h"
#include "game/fx/EffectClip.h"
#include "game/fx/SequenceAni.h"

namespace {
using engine::AnimationClip;
using glm::vec3;
using glm::vec4;

constexpr vec4 kWarm{1.f, 0.9f, 0.45f, 1.f};
constexpr vec4 kGold{1.f, 0.78f, 0.2f, 1.f};
constexpr vec4 kWhite{1.f};

struct Layer {
    int layer;
    int order;
};
// On the map, in the order of the map's tree: over the slices, under the avatar.
constexpr Layer kOnMap{engine::SortingLayers::Default, 0};
// The flying star draws at order 10, over the counters; its trail just beneath it.
constexpr Layer kUnderFlyingStar{engine::SortingLayers::Default, 9};
// The counters draw on their own canvas at order 5 over the map; the panels at the top of the tip layer.
constexpr Layer kOverCounter{engine::SortingLayers::Default, 6};
constexpr Layer kOverPanel{ManagerPanel::kSortingLayer, ManagerPanel::kSortingOrder + 1};

void Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 size,
             vec4 color, Layer layer) {
    auto* picture = engine::GameObject::Create(name, &parent)->AddComponent<engine::SpriteRenderer>();
    picture->sprite = sprite;
    picture->size = size;
    picture->color = color;
    picture->sortingLayer = layer.layer;
    picture->sortingOrder = layer.order;
}

// Sparks that fade from white to transparent gold as they go; a burst unless the caller sets a rate.
engine::ParticleSystem* Sparks(engine::GameObject& parent, const char* sprite, int count, Layer layer) {
    auto* sparks = engine::GameObject::Create("Sparks", &parent)->AddComponent<engine::ParticleSystem>();
    sparks->sprite = sprite;
    sparks->burst = count;
    sparks->duration = 0.1f;
    sparks->startColor = kWhite;
    sparks->endColor = vec4(glm::vec3(kGold), 0.f);
    sparks->spin = {-220.f, 220.f};
    sparks->endSize = 0.4f;
    sparks->sortingLayer = layer.layer;
    sparks->sortingOrder = layer.order;
    return sparks;
}

// A UI element, so the map places it with its anchored position like the buttons.
void MakeElement(engine::GameObject& root) { root.AddComponent<engine::RectTransform>()->sizeDelta = glm::vec2(0.f); }

// The frontier: a wide soft halo and a ring that breathe slowly about the button, and a glint on
// its rim now and then. It stays as long as the map; it only swells, never fades, so a map left
// alone changes little from frame to frame.
void BuildMapButtonLight1(engine::GameObject& root) {
    MakeElement(root);
    // Rings, not a glow: the lights draw over the buttons and must leave their faces clear.
    Picture(root, "Halo", "Ring", glm::vec2(260.f), vec4(glm::vec3(kWarm), 0.6f), kOnMap);
    Picture(root, "Ring", "Ring", glm::vec2(170.f), vec4(glm::vec3(kWarm), 0.9f), kOnMap);
    SequenceAni::CreateGlint(&root, {-58.f, 40.f}, 64.f, 3.2f, kWarm);
    AnimationClip clip("play", 2.4f);
    clip.Scale("Halo", {{0.f, vec3(0.9f, 0.9f, 1.f)}, {1.2f, vec3(1.05f, 1.05f, 1.f)}, {2.4f, vec3(0.9f, 0.9f, 1.f)}});
    clip.Scale("Ring", {{0.f, vec3(1.f)}, {1.2f, vec3(1.1f, 1.1f, 1.f)}, {2.4f, vec3(1.f)}});
    EffectClip::Attach(root, std::move(clip), true);
}

// The locked level gathers light while the avatar walks to it: a glow swells, rays turn, sparkles rise.
void BuildMapButtonLight2(engine::GameObject& root) {
    MakeElement(root);
    Picture(root, "Rays", "LightRays", glm::vec2(300.f), vec4(glm::vec3(kWarm), 0.f), kOnMap);
    Picture(root, "Glow", "Glow", glm::vec2(220.f), vec4(glm::vec3(kWhite), 0.f), kOnMap);
    engine::ParticleSystem* rising = Sparks(root, "Sparkle", 0, kOnMap);
    rising->startColor = kWarm;
    rising->rate = 26.f;
    rising->duration = 1.1f;
    rising->lifetime = {0.5f, 0.9f};
    rising->speed = {0.5f, 1.1f};
    rising->size = {0.12f, 0.22f};
    rising->direction = 90.f;
    rising->spread = 40.f;
    rising->shapeRadius = 0.5f;
    rising->endSize = 0.3f;
    AnimationClip clip("play", 1.4f);
    clip.Scale("Glow", {{0.f, vec3(0.3f, 0.3f, 1.f)}, {1.f, vec3(1.2f, 1.2f, 1.f)}});
    clip.Alpha("Glow", {{0.f, 0.f}, {0.9f, 0.85f}, {1.1f, 0.85f}, {1.4f, 0.f}});
    clip.Rotation("Rays", {{0.f, 0.f}, {1.4f, 50.f}});
    clip.Scale("Rays", {{0.f, vec3(0.5f, 0.5f, 1.f)}, {1.f, vec3(1.f)}});
    clip.Alpha("Rays", {{0.f, 0.f}, {0.8f, 0.55f}, {1.4f, 0.f}});
    EffectClip::Attach(root, std::move(clip));
}

// The level opens: a flash, a ring pushed outwards and golden stars thrown up.
void BuildMapButtonLight3(engine::GameObject& root) {
    MakeElement(root);
    Picture(root, "Ring", "Ring", glm::vec2(160.f), kGold, kOnMap);
    Picture(root, "Flash", "Glow", glm::vec2(260.f), kWhite, kOnMap);
    engine::ParticleSystem* stars = Sparks(root, "Star", 18, kOnMap);
    stars->lifetime = {0.5f, 0.85f};
    stars->speed = {2.f, 3.6f};
    stars->size = {0.14f, 0.26f};
    stars->gravity = {0.f, -5.f};
    stars->endSize = 0.5f;
    AnimationClip clip("play", 0.6f);
    clip.Scale("Flash", {{0.f, vec3(0.5f, 0.5f, 1.f)}, {0.4f, vec3(1.5f, 1.5f, 1.f)}});
    clip.Alpha("Flash", {{0.f, 1.f}, {0.1f, 1.f}, {0.4f, 0.f}});
    clip.Scale("Ring", {{0.f, vec3(0.5f, 0.5f, 1.f)}, {0.5f, vec3(2.2f, 2.2f, 1.f)}});
    clip.Alpha("Ring", {{0.f, 1.f}, {0.5f, 0.f}});
    EffectClip::Attach(root, std::move(clip));
}

// Glitter left in the air behind a flying star; it rides on the star, its specks stay where they fell.
void BuildStarTrial(engine::GameObject& root) {
    engine::ParticleSystem* trail = Sparks(root, "Sparkle", 0, kUnderFlyingStar);
    trail->startColor = kWarm;
    trail->endColor = {1.f, 0.6f, 0.15f, 0.f};
    trail->loop = true;
    trail->rate = 75.f;
    trail->lifetime = {0.35f, 0.6f};
    trail->speed = {0.05f, 0.4f};
    trail->size = {0.22f, 0.36f};
    trail->shapeRadius = 0.18f;
    trail->endSize = 0.3f;
}

// The counter lights up as a star lands in it.
void BuildStarBonusButtonLight(engine::GameObject& root) {
    Picture(root, "Flash", "Glow", {300.f, 150.f}, kWarm, kOverCounter);
    AnimationClip clip("play", 0.5f);
    clip.Scale("Flash", {{0.f, vec3(0.7f, 0.7f, 1.f)}, {0.5f, vec3(1.2f, 1.2f, 1.f)}});
    clip.Alpha("Flash", {{0.f, 0.9f}, {0.15f, 0.9f}, {0.5f, 0.f}});
    EffectClip::Attach(root, std::move(clip));
}

// The star box glints: a star pops over it and a few sparkles fly off.
void BuildBonusStarGet(engine::GameObject& root) {
    Picture(root, "Star", "Star", glm::vec2(70.f), kWhite, kOverCounter);
    engine::ParticleSystem* sparks = Sparks(root, "Sparkle", 10, kOverCounter);
    sparks->lifetime = {0.3f, 0.5f};
    sparks->speed = {1.f, 2.f};
    sparks->size = {0.1f, 0.2f};
    AnimationClip clip("play", 0.5f);
    clip.Scale("Star", {{0.f, vec3(0.4f, 0.4f, 1.f)}, {0.2f, vec3(1.3f, 1.3f, 1.f)}, {0.5f, vec3(0.8f, 0.8f, 1.f)}});
    clip.Alpha("Star", {{0.f, 1.f}, {0.25f, 1.f}, {0.5f, 0.f}});
    clip.Rotation("Star", {{0.f, -30.f}, {0.5f, 30.f}});
    EffectClip::Attach(root, std::move(clip));
}

// Out of the opening lid: a flash and a fountain of stars that fall back.
void BuildOpenBoxStar(engine::GameObject& root) {
    Picture(root, "Flash", "Glow", glm::vec2(320.f), kWarm, kOverPanel);
    engine::ParticleSystem* stars = Sparks(root, "Star", 22, kOverPanel);
    stars->lifetime = {0.6f, 1.f};
    stars->speed = {3.f, 5.5f};
    stars->size = {0.24f, 0.44f};
    stars->direction = 90.f;
    stars->spread = 110.f;
    stars->gravity = {0.f, -9.f};
    engine::ParticleSystem* glitter = Sparks(root, "Sparkle", 16, kOverPanel);
    glitter->lifetime = {0.4f, 0.8f};
    glitter->speed = {1.5f, 3.f};
    glitter->size = {0.12f, 0.22f};
    glitter->startColor = kWarm;
    AnimationClip clip("play", 1.f);
    clip.Scale("Flash", {{0.f, vec3(0.4f, 0.4f, 1.f)}, {0.35f, vec3(1.3f, 1.3f, 1.f)}});
    clip.Alpha("Flash", {{0.f, 1.f}, {0.1f, 1.f}, {0.5f, 0.f}});
    EffectClip::Attach(root, std::move(clip));
}

// A card turned over shines: a ring swells round it and sparkles burst off its edges.
void BuildBosBonusGetLight(engine::GameObject& root) {
    Picture(root, "Glow", "Glow", {300.f, 340.f}, kWarm, kOverPanel);
    Picture(root, "Ring", "Ring", glm::vec2(220.f), kWhite, kOverPanel);
    engine::ParticleSystem* sparks = Sparks(root, "Sparkle", 14, kOverPanel);
    sparks->lifetime = {0.4f, 0.7f};
    sparks->speed = {1.2f, 2.4f};
    sparks->size = {0.12f, 0.24f};
    sparks->shapeRadius = 0.6f;
    AnimationClip clip("play", 0.8f);
    clip.Alpha("Glow", {{0.f, 0.f}, {0.1f, 0.55f}, {0.8f, 0.f}});
    clip.Scale("Ring", {{0.f, vec3(0.6f, 0.6f, 1.f)}, {0.5f, vec3(1.8f, 1.8f, 1.f)}});
    clip.Alpha("Ring", {{0.f, 0.9f}, {0.5f, 0.f}});
    EffectClip::Attach(root, std::move(clip));
}

}  // namespace

void MapEffects::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefab/Effect/MapButtonLight1", BuildMapButtonLight1);
    engine::Resources::RegisterTemplate("Prefab/Effect/MapButtonLight2", BuildMapButtonLight2);
    engine::Resources::RegisterTemplate("Prefab/Effect/MapButtonLight3", BuildMapButtonLight3);
    engine::Resources::RegisterTemplate("Prefab/Effect/StarTrial", BuildStarTrial);
    engine::Resources::RegisterTemplate("Prefab/Effect/StarBonusButtonLight", BuildStarBonusButtonLight);
    engine::Resources::RegisterTemplate("Prefab/Effect/BonusStarGet", BuildBonusStarGet);
    engine::Resources::RegisterTemplate("Prefab/Effect/OpenBoxStar", BuildOpenBoxStar);
    engine::Resources::RegisterTemplate("Prefab/Effect/BosBonusGetLight", BuildBosBonusGetLight);
}
