#pragma once
#include "game/frame/UIBase.h"

namespace engine {
class Text;
}

// The farm's capacity display: animals on the farm and places, "3/5"; its plus opens the panel that
// enlarges the farm.
class UIFarm : public UIBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr const char* kTemplate = "Prefab/UI/UIFarm";
    engine::Text* farmText = nullptr;

    void Init() override;
    void ShowFarmCapacity();
    void ButtonAddCapacity();
};
