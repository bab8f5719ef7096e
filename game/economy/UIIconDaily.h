#pragma once
#include <glm/glm.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
}

// The daily bonus button of the title screen and the map.
class UIIconDaily : public UIBase {
public:
    void ButtonEnterDaily();

    // Builds the button under a screen's canvas, centred on `position`.
    static UIIconDaily* Create(engine::GameObject* canvas, glm::vec2 position);
};
