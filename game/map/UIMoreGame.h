#pragma once
#include <glm/glm.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One of our other games on the map, marked "new" until it has been tapped. Each tap and each scene
// load moves on to the next game of the list.
class UIMoreGame : public UIBase {
public:
    static constexpr glm::vec2 kIconSize{120.f, 120.f};

    engine::Image* adImage = nullptr;
    // Which loaded game of the icon place is shown; kept across scenes.
    static inline int adType = 0;
    engine::GameObject* tip = nullptr;

    void Init() override;
    void ButtonAD();
    // Moves the icon place on to its next game.
    static void ChangeAdType();

    static UIMoreGame* Create(engine::GameObject* canvas, glm::vec2 position);

private:
    void Draw();
};
