/*
 * Places the pooled object before activating it, so whatever starts on enable starts at the right
 * spot, then books its timed return.
 */
#include "game/board/PooledEffect.h"

#include "game/frame/ManagerPool.h"

engine::GameObject* ShowPooledEffect(EffectType kind, glm::vec3 position, float lifetime) {
    ObjectPool<EffectType>& pool = *ManagerPool::Instance()->poolEffect;
    engine::GameObject* effect = pool.GetObject(kind);
    if (!effect) return nullptr;
    effect->transform.SetPosition(position);
    effect->SetActive(true);
    pool.RecycleObject(kind, effect, lifetime);
    return effect;
}
