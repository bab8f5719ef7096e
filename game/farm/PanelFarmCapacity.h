#pragma once
#include "game/frame/PanelBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Enlarges the farm by one place for gold: the first step is free, and ten places is the most.
class PanelFarmCapacity : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    // The size now and, after an arrow, the size the next step makes; a full-grown farm shows only its size.
    engine::Text* capacityText = nullptr;
    engine::Text* nextCapacityText = nullptr;
    engine::GameObject* capacityArrow = nullptr;
    engine::Text* priceText = nullptr;
    engine::Text* freeText = nullptr;
    engine::GameObject* expandButton = nullptr;

    void Init() override;
    void OnEnter() override;
    void ShowCapacity();
    void ShowPrice();
    void ButtonExpand();
};
