/*
 * Draws a random playback speed from 0.3 to 0.7 once, at start, if the object has a skeleton.
 */
#include "game/fx/BeeAni.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/services/Random.h"

void BeeAni::Start() {
    if (auto* skeleton = gameObject->GetComponent<engine::SkeletonAnimation>())
        skeleton->timeScale = engine::Random::Range(0.3f, 0.7f);
}
