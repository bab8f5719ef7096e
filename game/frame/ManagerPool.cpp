/*
 * Creates one pool per family of objects, each with its own template folder and this manager as
 * the owner, and places pooled effects on a parent for a limited or open-ended time.
 */
#include "game/frame/ManagerPool.h"

#include "engine/ui/RectTransform.h"

void ManagerPool::OnInitialized() {
    poolItem = std::make_unique<ObjectPool<ItemType>>("Prefab/Item/", *this);
    poolSlot = std::make_unique<ObjectPool<SlotType>>("Prefab/Slot/", *this);
    poolTarget = std::make_unique<ObjectPool<TargetType>>("Prefab/Target/", *this);
    poolEffect = std::make_unique<ObjectPool<EffectType>>("Prefab/Effect/", *this);
    poolAnimal = std::make_unique<ObjectPool<AnimalType>>("Prefab/Animal/", *this);
}

engine::GameObject* ManagerPool::ShowEffectOn(EffectType kind, engine::GameObject& parent, glm::vec3 localPosition,
                                              float lifetime) {
    engine::GameObject* effect = poolEffect->GetObject(kind);
    if (!effect) return nullptr;
    effect->SetParent(&parent, false);
    if (auto* rect = effect->GetComponent<engine::RectTransform>()) {
        // The pool moved it out of the way; that move is taken up first, or the new place would add to it.
        rect->Apply();
        rect->SetAnchoredPosition(glm::vec2(localPosition));
    } else {
        effect->transform.localPosition = localPosition;
    }
    // The pool resets rotation but not scale when it takes an object back, so a scale left by the
    // last use must be cleared here.
    effect->transform.localEulerAngles = glm::vec3(0.f);
    effect->transform.localScale = glm::vec3(1.f);
    effect->SetActive(true);
    // A lifetime of 0 still goes through the delayed return; only a negative one schedules none.
    if (lifetime >= 0.f) poolEffect->RecycleObject(kind, effect, lifetime);
    return effect;
}
