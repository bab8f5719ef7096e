#pragma once
#include "game/frame/PanelBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The life shop: the lives the player has and the time to the next one. A level button with no life
// left opens it instead of the level.
// Waits for: the two offers of the shops (fill up for gold, unlimited lives: ButtonAddLife,
// ButtonUlimitedLife); until then the panel only tells the lives and the time.
class PanelLifeShop : public PanelBase {
public:
    engine::Text* lifeValue = nullptr;
    // One of them tells how things stand, or none while some lives are left and some are coming.
    engine::GameObject* noLifeText = nullptr;
    engine::GameObject* unlimitedText = nullptr;
    engine::GameObject* fullText = nullptr;
    // "Next life in", over the countdown.
    engine::GameObject* nextLifeText = nullptr;
    engine::Text* lifeTimer = nullptr;

    void OnEnter() override;
    void Update() override;
    void ShowLife();
};
