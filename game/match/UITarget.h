#pragma once
#include <glm/vec3.hpp>

#include "game/match/TargetIcons.h"
#include "game/types/ItemType.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine

// The goals of the level: one icon per goal with what is left to clear. Cleared pieces fly their
// icon here and count once they are sent, so the level can end before the icon lands.
class UITarget : public TargetIcons {
public:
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
    // One more to clear for every goal of `kind`.
    void RaiseTarget(TargetType kind);
    bool IsTargetComplete() const;
    // Lifts the icons above the tutorial mask, or puts them back.
    void ShowTip(bool isShow);

private:
    // The first goal of `kind` still open, or -1.
    int OpenGoal(TargetType kind) const;
    void ArrangeIcons();
    void FlyIcon(int goal, glm::vec3 pos);
};
