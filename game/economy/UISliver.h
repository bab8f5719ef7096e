#pragma once
#include "game/frame/UIBase.h"

namespace engine {
class Text;
}

// The sliver display; 1000 sliver make a gold, so a tap on it opens the gold shop too.
class UISliver : public UIBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr const char* kTemplate = "Prefab/UI/UISliver";

    engine::Text* sliverValue = nullptr;

    void Init() override;
    void ShowSliverValue();
    void ButtonAddGold();
};
