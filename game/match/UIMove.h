#pragma once
#include "game/frame/UIBase.h"

namespace engine {
class Text;
}

// Shows the moves the player has left, as the level's rules announce them.
class UIMove : public UIBase {
public:
    engine::Text* moveText = nullptr;

    void Init() override;

private:
    void ShowMoveValue(int moves);
};
