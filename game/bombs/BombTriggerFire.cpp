/*
 * Each enable hides the spark and puts it back, then Burn waits 0.3 seconds before showing and
 * moving it.
 */
#include "game/bombs/BombTriggerFire.h"

#include "engine/anim/Tweens.h"

void BombTriggerFire::OnEnable() {
    if (!fire) return;
    engine::Tweens::Kill(*fire);
    fire->SetActive(false);
    fire->transform.localPosition = {1.f, 1.f, 0.f};
    StartCoroutine(Burn());
}

engine::Task BombTriggerFire::Burn() {
    co_await engine::Wait(0.3);
    fire->SetActive(true);
    engine::Tweens::MoveLocal(*fire, {0.6f, 0.9f, 0.f}, 0.6f);
}
