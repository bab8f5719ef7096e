/*
 * Gives the object's skeleton animation, if it has one, a random slowed-down speed at start.
 */
#include "game/ui/BeeAni.h"

#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"

void BeeAni::Start() {
    if (auto* skeleton = gameObject->GetComponent<engine::SkeletonAnimation>())
        skeleton->timeScale = engine::Random::Range(0.3f, 0.7f);
}
