/*
 * Makes a twinkle whose size and fading pace are drawn at random in Start, so sparks created
 * together drift out of step.
 */
#include "game/fx/SparkAni.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Image.h"
#include "game/frame/UiBuild.h"
#include "game/fx/LookDice.h"

void SparkAni::Start() {
    gameObject->transform.localScale = glm::vec3(LookDice::Range(1.f, 1.5f));
    engine::Image* image = gameObject->GetComponent<engine::Image>();
    if (!image) return;
    // The fade starts from the tint's own alpha, so a colour of alpha 0.6 swings between 0.6 and 0
    // and never gets brighter.
    engine::Tweens::Float(*image, image->color.a, 0.f, LookDice::Range(1.f, 2.f),
                          [image](float a) { image->color.a = a; })
        .SetEase(engine::Ease::InQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

SparkAni* SparkAni::Create(engine::GameObject* parent, glm::vec2 position, float size, glm::vec4 color) {
    engine::Image* image = UiBuild::Image(parent, "Spark", "Sparkle", position, glm::vec2(size));
    image->raycastTarget = false;
    image->color = color;
    return image->gameObject->AddComponent<SparkAni>();
}
