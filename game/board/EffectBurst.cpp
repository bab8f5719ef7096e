/*
 * Builds short effects in which a picture swells and fades while sparks fly out around it.
 * RegisterTemplates ties each resource path to a builder, which passes a BurstLook to BuildBurst;
 * that makes the picture, hands it to an EffectBurst with the scales and duration, and adds the
 * sparks. OnEnable then animates the picture from its starting state each time the component is
 * enabled, while the sparks run on their own particle system.
 */
#include "game/board/EffectBurst.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Resources.h"
#include "game/types/BombType.h"
#include "game/types/SortingLayer.h"

void EffectBurst::OnEnable() {
    // `burst` is dereferenced without a check, so it must be set before the component is enabled.
    engine::GameObject& shown = *burst->gameObject;
    // The scale tween belongs to the object and the fade to the sprite, so both are killed; a
    // tween left from an earlier showing would go on writing the same scale or alpha.
    engine::Tweens::Kill(shown);
    engine::Tweens::Kill(*burst);
    shown.transform.localScale = glm::vec3(burstScaleFrom);
    // Only the alpha is reset, to 1 whatever alpha the look's colour had; the tint stays.
    burst->color.a = 1.f;
    // Growth is quick at first and the fade slow: halfway through, the picture has done 7/8 of its
    // growth but still has an alpha of 0.75.
    engine::Tweens::Scale(shown, glm::vec3(burstScaleTo), duration).SetEase(engine::Ease::OutCubic);
    engine::SpriteRenderer* sprite = burst;
    engine::Tweens::Float(*sprite, 1.f, 0.f, duration, [sprite](float a) {
        sprite->color.a = a;
    }).SetEase(engine::Ease::InQuad);
}

namespace {

void AddSparks(engine::GameObject& root, const BurstLook& look) {
    auto* sparks = engine::GameObject::Create("Sparks", &root)->AddComponent<engine::ParticleSystem>();
    sparks->sprite = look.sparkSprite;
    sparks->burst = look.sparkCount;
    // With no steady rate, the sparks come from the single burst alone.
    sparks->rate = 0.f;
    sparks->duration = look.duration;
    // Lifetimes spread around the picture's duration: 0.5 s gives 0.35 to 0.65 s, so some sparks
    // can outlast the picture.
    sparks->lifetime = {look.duration * 0.7f, look.duration * 1.3f};
    sparks->speed = look.sparkSpeed;
    sparks->size = look.sparkSize;
    sparks->spin = {-180.f, 180.f};
    sparks->direction = look.sparkDirection;
    sparks->spread = look.sparkSpread;
    sparks->shapeRadius = 0.15f;
    sparks->gravity = look.gravity;
    sparks->startColor = look.sparkColor;
    // The same colour at alpha 0, so sparks fade out without darkening on the way.
    sparks->endColor = glm::vec4(glm::vec3(look.sparkColor), 0.f);
    sparks->endSize = 0.4f;
    sparks->sortingLayer = ToInt(SortingLayer::Effect);
    sparks->sortingOrder = 1;
}

}  // namespace

// `view` carries the burst picture; its rotation undoes the one the effect is shown with, so that
// the picture faces the camera. The sparks live in the scene's plane whatever the turn.
void BuildBurst(engine::GameObject& root, const BurstLook& look, glm::vec3 viewRotation) {
    engine::GameObject* view = engine::GameObject::Create("View", &root);
    view->transform.localEulerAngles = viewRotation;
    // OnEnable scales this object, not the view or the root, so the sparks under the root don't
    // swell with the picture.
    engine::GameObject* picture = engine::GameObject::Create(look.burstSprite, view);
    auto* burst = picture->AddComponent<engine::SpriteRenderer>();
    burst->sprite = look.burstSprite;
    burst->color = look.burstColor;
    burst->size = {look.burstSize, look.burstSize};
    burst->sortingLayer = ToInt(SortingLayer::Effect);

    auto* effect = root.AddComponent<EffectBurst>();
    effect->burst = burst;
    effect->burstScaleFrom = look.scaleFrom;
    effect->burstScaleTo = look.scaleTo;
    effect->duration = look.duration;
    AddSparks(root, look);
}

glm::vec4 PieceTint(int colour) {
    // The colours of the six pieces.
    static constexpr std::array<glm::vec4, ColourCount> colours{{
        {1.f, 0.36f, 0.42f, 1.f},
        {1.f, 0.8f, 0.25f, 1.f},
        {0.45f, 0.88f, 0.4f, 1.f},
        {0.4f, 0.66f, 1.f, 1.f},
        {0.74f, 0.5f, 1.f, 1.f},
        {1.f, 0.55f, 0.8f, 1.f},
    }};
    // Colours are counted from 1, so they go through ColourIndex before they index the array.
    return colours[ColourIndex(colour)];
}

namespace {

// The picture has its own sprite for each colour and only the sparks are tinted, so this table and
// the one in PieceTint must list the colours in the same order. The picture grows from 1.1 x 0.5 =
// 0.55 to 1.1 x 1.15, about 1.27.
BurstLook DesItemLook(int colour) {
    static constexpr std::array<const char*, ColourCount> sprites{"DesItem1", "DesItem2", "DesItem3",
                                                                  "DesItem4", "DesItem5", "DesItem6"};
    // Sparks thrown out all round that drop a little as they fade.
    return {sprites[ColourIndex(colour)],
            1.1f,
            0.5f,
            1.15f,
            0.45f,
            "Particle",
            {0.12f, 0.24f},
            PieceTint(colour),
            10,
            {1.2f, 2.4f},
            90.f,
            360.f,
            {0.f, -4.f}};
}

// Shown turned by (-90, 0, 0): the ring of the popped bubble spreads and droplets rise from it.

// A ring of light swelling where a bomb is made, with a few twinkles.

}  // namespace

void EffectBurst::RegisterTemplates() {
    for (int colour = 1; colour <= ColourCount; ++colour) {
        // Colour 3 registers "Prefab/Effect/DesItem3". The lambda captures the colour by value, so
        // each template keeps its own after the loop has moved on.
        engine::Resources::RegisterTemplate(
            "Prefab/Effect/DesItem" + std::to_string(colour),
            [colour](engine::GameObject& root) { BuildBurst(root, DesItemLook(colour)); });
    }
    // The closing (90, 0, 0) turns the picture back against the -90 about x that the effect is
    // shown with. The slight upward gravity keeps the droplets rising, where the piece bursts pull
    // theirs down.
    engine::Resources::RegisterTemplate("Prefab/Effect/DesBubble", [](engine::GameObject& root) {
        BuildBurst(root,
                   {"DesBubble",
                    1.1f,
                    0.7f,
                    1.3f,
                    0.6f,
                    "Particle",
                    {0.1f, 0.2f},
                    {0.85f, 0.97f, 1.f, 0.9f},
                    12,
                    {0.6f, 1.6f},
                    90.f,
                    140.f,
                    {0.f, 0.6f}},
                   {90.f, 0.f, 0.f});
    });
    // No rotation is passed, so the default view turn applies. Zero gravity lets the twinkles fly
    // straight out.
    engine::Resources::RegisterTemplate("Prefab/Effect/CreatBomb", [](engine::GameObject& root) {
        BuildBurst(root, {"Ring",
                          1.f,
                          0.3f,
                          1.4f,
                          0.5f,
                          "Sparkle",
                          {0.2f, 0.32f},
                          {1.f, 0.95f, 0.7f, 1.f},
                          6,
                          {0.8f, 1.6f},
                          90.f,
                          360.f,
                          {0.f, 0.f}});
    });
}
