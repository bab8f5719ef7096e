#pragma once
#include "game/frame/UIBase.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The levels the player has opened, as a scrolling list of buttons: a button plays its level.
class UILevelList : public UIBase {
public:
    // The scrolled content; it holds one button per open level.
    engine::RectTransform* content = nullptr;

    void Init() override;
    // Plays `levelIndex`.
    void ButtonLevel(int levelIndex);
    // Back to the title screen.
    void ButtonBack();

    // Builds the list and its back button under the Level scene's canvas.
    static UILevelList* Create(engine::GameObject* canvas);

private:
    void AddLevelButton(int levelIndex);
};
