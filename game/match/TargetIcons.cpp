/*
 * Keeps a row of goal icons in step with the goals of the level's rules: both lists share one
 * index, so a goal without an icon keeps a null entry that later calls skip. TakeTargetIcons has
 * to run first, because ShowCount reads the rules it stores.
 */
#include "game/match/TargetIcons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/frame/ManagerPool.h"
#include "game/match/LevelRules.h"
#include "game/match/TargetSlot.h"

void TargetIcons::TakeTargetIcons(const LevelRules& shown, engine::GameObject* parent, float scale) {
    rules = &shown;
    targetSlot.clear();
    for (const LevelRules::Goal& goal : rules->Goals()) targetSlot.push_back(TakeIcon(goal.kind, parent, scale));
}

void TargetIcons::ShowCount(std::size_t goal, bool finished) {
    if (!targetSlot[goal]) return;
    const LevelRules::Goal& shown = rules->Goals()[goal];
    targetSlot[goal]->ShowTargetCount(shown.done, shown.target, finished);
}

void TargetIcons::ShowCounts(SortingLayer layer) {
    for (std::size_t i = 0; i < targetSlot.size(); ++i) {
        if (!targetSlot[i]) continue;
        ShowCount(i, true);
        targetSlot[i]->SetLayer(layer);
    }
}

void TargetIcons::Recycle() {
    for (TargetSlot* slot : targetSlot)
        if (slot) engine::GameObject::Destroy(slot->gameObject);
    targetSlot.clear();
}

TargetSlot* TargetIcons::TakeIcon(TargetType kind, engine::GameObject* parent, float scale) {
    engine::GameObject* icon = ManagerPool::Instance()->poolTarget->GetObject(kind);
    if (!icon) return nullptr;
    auto* slot = icon->GetComponent<TargetSlot>();
    // The icon comes from a pool and may have flown before: UITarget fades its picture to alpha 0
    // before handing it back, so the colour is reset here.
    slot->Icon()->color = glm::vec4(1.f);
    icon->SetParent(parent, false);
    icon->transform.localScale = glm::vec3(scale);
    icon->SetActive(true);
    return slot;
}
