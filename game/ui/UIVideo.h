#pragma once
#include <glm/glm.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
}

// A button on the screen that offers gold for a rewarded video; shown while the host has one ready.
class UIVideo : public UIBase {
public:
    void WatchVideo();

    // Builds the button and hands it to the scene's video offers.
    static UIVideo* Create(engine::GameObject* canvas, glm::vec2 position);
};
