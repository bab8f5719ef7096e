#pragma once
#include <array>

#include "game/frame/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// Before a level: its number, the best stars and score so far, and the three pre-level tools (5, 6
// and 7) the player may take along; each drops a bomb as the level opens. Play needs a life.
class PanelLevelInfo : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr int kFirstTool = 5;
    static constexpr int kSlots = 3;

    std::array<engine::GameObject*, 3> stars{};
    engine::Text* levelIndex = nullptr;
    engine::Text* scoreText = nullptr;
    std::array<engine::Image*, kSlots> toolSlot{};
    std::array<engine::Image*, kSlots> toolImage{};
    std::array<engine::Text*, kSlots> toolCountText{};
    std::array<engine::GameObject*, kSlots> toolCountAdd{};
    std::array<engine::GameObject*, kSlots> toolCountSlot{};
    std::array<engine::GameObject*, kSlots> useToolMark{};
    // Slot i stands for tool i + 5; cleared each time the panel opens.
    std::array<bool, kSlots> useTool{};

    void Init() override;
    void OnEnter() override;
    void ShowTool();
    // A locked tool does nothing; one the player has none of cannot be chosen.
    void UseTool(int slot);
    // With a life (or unlimited lives) the level starts with the chosen tools; without, the life shop opens.
    void ButtonPlay();

private:
    void ShowLevel(int level);
    void ShowScore(int score);
};
