#pragma once
#include <glm/vec3.hpp>

#include "game/match/TargetIcons.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine

// The goals of the level: one icon per goal with what is left to clear. A piece the rules count
// flies its icon here, so the level can end before the icon lands.
class UITarget : public TargetIcons {
public:
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;

    void ShowLevel(MatchController& level) override;
    void ShowTarget();
    // Lifts the icons above the tutorial mask, or puts them back.
    void ShowTip(bool isShow);

private:
    void ArrangeIcons();
    // Flies goal `goal`'s icon from the scene position `pos` to it.
    void FlyIcon(int goal, glm::vec3 pos);

    // The scale of the board's cells, which a flying icon starts at.
    float boardScale_ = 1.f;
};
