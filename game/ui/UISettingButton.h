#pragma once
#include <glm/glm.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The settings button on a screen, with the more-games count on its corner.
class UISettingButton : public UIBase {
public:
    engine::GameObject* countSlot = nullptr;
    engine::Text* countText = nullptr;

    void Init() override;
    void ButtonSetting();

    // Builds the button under a screen's canvas, centred on `position`.
    static UISettingButton* Create(engine::GameObject* canvas, glm::vec2 position);

private:
    void ShowCount();
};
