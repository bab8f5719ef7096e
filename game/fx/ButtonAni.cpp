/*
 * Starts one endless yoyo tween, so `time` covers a single direction and a full breath takes twice
 * as long.
 */
#include "game/fx/ButtonAni.h"

#include "engine/anim/Tweens.h"

void ButtonAni::Start() {
    engine::Tweens::Scale(*gameObject, targetScale, time).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}
