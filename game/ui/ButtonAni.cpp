/*
 * Starts an endless scale tween on its object, swinging to targetScale and back.
 */
#include "game/ui/ButtonAni.h"

#include "engine/Tweens.h"

void ButtonAni::Start() {
    engine::Tweens::Scale(*gameObject, targetScale, time).SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo);
}
