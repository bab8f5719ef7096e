/*
 * Restarts the flight on each enable; earlier tweens are killed first, or they would pull the
 * halves away from their starting places.
 */
#include "game/bombs/BombCorssEffect.h"

#include "engine/anim/Tweens.h"

void BombCorssEffect::OnEnable() {
    if (!bombEffect1 || !bombEffect2) return;
    engine::Tweens::Kill(*bombEffect1);
    engine::Tweens::Kill(*bombEffect2);
    bombEffect1->transform.localPosition = {0.f, 0.5f, 0.f};
    bombEffect2->transform.localPosition = {0.014f, -0.5f, 0.f};
    engine::Tweens::MoveLocalY(*bombEffect1, 7.f, 0.5f);
    engine::Tweens::MoveLocalY(*bombEffect2, -7.f, 0.5f);
}
