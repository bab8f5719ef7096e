/*
 * Picks a uniform scale from 1 to 1.5, then moves the image's alpha between its starting value and
 * zero, each direction taking one to two seconds.
 */
#include "game/fx/SparkAni.h"

#include "engine/anim/Tweens.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"

void SparkAni::Start() {
    gameObject->transform.localScale = glm::vec3(engine::Random::Range(1.f, 1.5f));
    engine::Image* image = gameObject->GetComponent<engine::Image>();
    // Without an image the object still keeps its random size.
    if (!image) return;
    engine::Tweens::Float(*image, image->color.a, 0.f, engine::Random::Range(1.f, 2.f),
                          [image](float a) { image->color.a = a; })
        .SetEase(engine::Ease::InQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
