#pragma once
#include "game/match/LevelDisplay.h"

namespace engine {
class Text;
}

// Shows the moves the player has left, as the level's rules announce them.
class UIMove : public LevelDisplay {
public:
    engine::Text* moveText = nullptr;

    void ShowLevel(MatchController& level) override;

private:
    void ShowMoveValue(int moves);
};
