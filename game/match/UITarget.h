#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "game/frame/ItemType.h"
#include "game/frame/TargetType.h"
#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine
class TargetSlot;

// The goals of the level: one icon per goal with what is left to clear. Cleared pieces fly their
// icon here and count once they are sent, so the level can end before the icon lands.
class UITarget : public UIBase {
public:
    // Cleared so far and asked for, per goal, in the order of the level's goals.
    std::vector<int> targetValue;
    std::vector<int> targetMaxValue;
    std::vector<TargetType> targetType;
    std::vector<TargetSlot*> targetSlot;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;

    void Init() override;
    void InitTarget();
    void ShowTarget();
    // The goal kind a cleared piece of (itemType, value) counts for.
    static TargetType GetTargetType(ItemType itemType, int value);
    // Counts one cleared piece and flies an icon from the scene position `pos` to its goal.
    void ChangeTargetCount(ItemType itemType, int value, glm::vec3 pos);
    // Counts one cleared piece at once, without an icon.
    void ChangeTargetCount(ItemType itemType, int value);
    bool IsTargetComplete() const;
    // Lifts the icons above the tutorial mask, or puts them back.
    void ShowTip(bool isShow);
    void Recycle();

    // A goal icon of `kind` from the pool, white, under `parent` at `scale`, active; nullptr when
    // the kind has no icon.
    static TargetSlot* TakeIcon(TargetType kind, engine::GameObject* parent, float scale);

private:
    // The first goal of `kind` still open, or -1.
    int OpenGoal(TargetType kind) const;
    void ArrangeIcons();
    void FlyIcon(int goal, glm::vec3 pos);
};
