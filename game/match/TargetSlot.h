#pragma once
#include "engine/core/Component.h"
#include "game/types/SortingLayer.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One goal icon: its picture, the count still to clear and the tick shown once the goal is met.
class TargetSlot : public engine::Component {
public:
    // A goal slot for every goal kind, under "Prefab/Target/".
    static void RegisterTemplates();
    engine::Text* numText = nullptr;
    engine::GameObject* mark = nullptr;

    // Shows what is left of `maxValue` after `value`; without `showCount` neither number nor tick.
    void ShowTargetCount(int value, int maxValue, bool showCount);
    void SetLayer(SortingLayer layer);
    // The goal's picture, the icon's first image.
    engine::Image* Icon() const;
};
