#pragma once
#include <string>

#include "game/frame/UIBase.h"

namespace engine {
class Text;
}

// The level's score, always shown in five digits.
class UIScore : public UIBase {
public:
    engine::Text* scoreText = nullptr;
    int scoreValue = 0;

    void Init() override;
    // Adds points and moves the star scale on.
    void ChangeScoreValue(int value);

    // At least five digits with leading zeros: 1234 is "01234".
    static std::string FiveDigits(int value);
};
