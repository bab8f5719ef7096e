#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Task.h"
#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The magic wand offer's icon on the map, with the time the offer has left; it shows only while
// the offer is open. A tap opens the offer.
class UIMagicWandGiftIcon : public UIBase {
public:
    static constexpr float kTickInterval = 1.f;

    engine::GameObject* slot = nullptr;
    engine::Text* timeText = nullptr;

    void Init() override;
    void ShowIcon();
    void Enter();

    static UIMagicWandGiftIcon* Create(engine::GameObject* canvas, glm::vec2 position);

private:
    engine::Task Tick();
};
