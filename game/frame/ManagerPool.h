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

protected:
    void OnInitialized() override;
};
