#pragma once
#include <string>

#include "game/match/LevelDisplay.h"

namespace engine {
class Text;
}

// Shows the level's score, always in five digits, as the level's rules announce it.
class UIScore : public LevelDisplay {
public:
    engine::Text* scoreText = nullptr;

    void ShowLevel(MatchController& level) override;

    // At least five digits with leading zeros: 1234 is "01234".
    static std::string FiveDigits(int value);
};
