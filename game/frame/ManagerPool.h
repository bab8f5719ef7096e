#pragma once
#include <memory>

#include "game/frame/ManagerBase.h"
#include "game/frame/ObjectPool.h"
#include "game/types/AnimalType.h"
#include "game/types/EffectType.h"
#include "game/types/ItemType.h"
#include "game/types/SlotType.h"
#include "game/types/TargetType.h"

// Owns the five pools; its scene object is the parent of every idle pooled object.
class ManagerPool : public ManagerBase<ManagerPool> {
public:
    std::unique_ptr<ObjectPool<ItemType>> poolItem;
    std::unique_ptr<ObjectPool<SlotType>> poolSlot;
    std::unique_ptr<ObjectPool<TargetType>> poolTarget;
    std::unique_ptr<ObjectPool<EffectType>> poolEffect;
    std::unique_ptr<ObjectPool<AnimalType>> poolAnimal;

    // Takes an effect of `kind` from its pool and shows it on `parent` at `localPosition` (a UI
    // effect: its anchored position), upright, at scale 1; placed before it starts, so its first
    // sparks fly from there. It goes back to the pool after `lifetime` seconds, or, when `lifetime`
    // is negative, stays and goes with its parent. nullptr when the kind has no template.
    engine::GameObject* ShowEffectOn(EffectType kind, engine::GameObject& parent, glm::vec3 localPosition,
                                     float lifetime);

protected:
    void OnInitialized() override;
};
