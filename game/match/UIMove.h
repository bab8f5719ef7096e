#pragma once
#include "game/frame/UIBase.h"

namespace engine {
class Text;
}

// The moves the player has left.
class UIMove : public UIBase {
public:
    engine::Text* moveText = nullptr;
    int moveValue = 0;

    void Init() override;
    // Adds `value` (negative to take moves); never below 0.
    void ChangeMoveValue(int value);

private:
    void ShowMoveValue();
};
