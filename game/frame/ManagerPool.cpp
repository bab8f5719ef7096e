/*
 * Creates each pool over its own template folder; the pools keep a reference to this manager, so
 * they must not outlive it.
 */
#include "game/frame/ManagerPool.h"

void ManagerPool::OnInitialized() {
    poolItem = std::make_unique<ObjectPool<ItemType>>("Prefab/Item/", *this);
    poolSlot = std::make_unique<ObjectPool<SlotType>>("Prefab/Slot/", *this);
    poolTarget = std::make_unique<ObjectPool<TargetType>>("Prefab/Target/", *this);
    poolEffect = std::make_unique<ObjectPool<EffectType>>("Prefab/Effect/", *this);
    poolAnimal = std::make_unique<ObjectPool<AnimalType>>("Prefab/Animal/", *this);
}
