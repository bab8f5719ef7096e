#pragma once
#include <vector>

#include "game/frame/PanelBase.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Asks before the game is left, and shows one of our other games on the way out.
class PanelQuitGame : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr float kBodyHeightInMain = 30.f;

    engine::Image* adImage = nullptr;
    // Which loaded game of the quit place is shown; kept across scenes.
    static inline int adType = 0;
    // The buttons that leave the game, shown only on the title screen.
    std::vector<engine::GameObject*> quitButton;

    void Init() override;
    void OnEnter() override;

    void ButtonAD();
    void ButtonQuit();
    // Moves the quit place on to its next game.
    static void ChangeAdType();

private:
    void ShowImage();
};
