#pragma once
#include <glm/vec2.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
}

// The monster gift's icon on the map; a tap opens the gift.
class UIMonsterGift : public UIBase {
public:
    void EnterGift();

    static UIMonsterGift* Create(engine::GameObject* canvas, glm::vec2 position);
};
