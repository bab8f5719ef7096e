/*
 * Builds and removes the row of goal icons for the current level. TakeTargetIcons copies the goals
 * from the match map into parallel lists, ShowCounts writes progress from those lists onto the
 * icons, and Recycle removes the icons.
 */
#include "game/match/TargetIcons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerPool.h"
#include "game/match/MatchController.h"
#include "game/match/TargetSlot.h"
#include "game/match/UITarget.h"

// The controller's matchMap must be set beforehand, as it is dereferenced unchecked.
void TargetIcons::TakeTargetIcons(engine::GameObject* parent, float scale) {
    const MatchLevelMap& level = *MatchController::Instance->matchMap;
    targetMaxValue = level.targetItemCountValue;
    const std::size_t goals = targetMaxValue.size();
    targetValue.assign(goals, 0);
    targetType.assign(goals, TargetType::TargetItem01);
    targetSlot.assign(goals, nullptr);
    for (std::size_t i = 0; i < goals; ++i) {
        targetType[i] = UITarget::GetTargetType(level.targetItemType[i], level.targetItemValue[i]);
        // May be null when the pool has no icon of that kind; ShowCounts and Recycle skip such
        // entries.
        targetSlot[i] = TakeIcon(targetType[i], parent, scale);
    }
}

void TargetIcons::ShowCounts(SortingLayer layer) {
    for (std::size_t i = 0; i < targetSlot.size(); ++i) {
        if (!targetSlot[i]) continue;
        targetSlot[i]->ShowTargetCount(targetValue[i], targetMaxValue[i], true);
        targetSlot[i]->SetLayer(layer);
    }
}

void TargetIcons::Recycle() {
    for (TargetSlot* slot : targetSlot)
        if (slot) engine::GameObject::Destroy(slot->gameObject);
    // Emptied so that a second call finds no destroyed icons.
    targetSlot.clear();
}

TargetSlot* TargetIcons::TakeIcon(TargetType kind, engine::GameObject* parent, float scale) {
    engine::GameObject* icon = ManagerPool::Instance()->poolTarget->GetObject(kind);
    if (!icon) return nullptr;
    auto* slot = icon->GetComponent<TargetSlot>();
    slot->Icon()->color = glm::vec4(1.f);
    icon->SetParent(parent, false);
    icon->transform.localScale = glm::vec3(scale);
    icon->SetActive(true);
    return slot;
}
