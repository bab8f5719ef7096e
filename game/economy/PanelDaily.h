#pragma once
#include <array>

#include "engine/core/Task.h"
#include "game/frame/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The daily bonus: the nine days of the cycle, a stamp on every day reached. Today's stamp is pressed
// in when the panel opens, and today's reward is stored in the same write as the stamp, then shown.
class PanelDaily : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr float kCollectDelay = 0.5f;
    static constexpr float kStampTime = 0.5f;

    std::array<engine::Image*, 9> slotImage{};
    std::array<engine::Image*, 9> bonusImage{};
    std::array<engine::GameObject*, 9> bonusMark{};
    engine::Button* exitButton = nullptr;

    void OnEnter() override;
    void ShowBonus();
    void CollectBonus();

private:
    engine::Task Collect(int day);
};
