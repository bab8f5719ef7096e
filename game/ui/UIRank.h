#pragma once
#include <glm/glm.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
}

// The leaderboard button: the host shows the board, nothing comes back.
class UIRank : public UIBase {
public:
    void Rank();

    // Builds the button under a screen's canvas, centred on `position`.
    static UIRank* Create(engine::GameObject* canvas, glm::vec2 position);
};
