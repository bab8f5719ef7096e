#pragma once
#include <array>

#include "game/frame/PanelBase.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Our other games: one big picture and four small ones, each marked "new" until it is tapped; the
// first one never tapped pulses to draw the eye.
class PanelMoreGame : public PanelBase {
public:
    static void BuildTemplate(engine::GameObject& root);
    static constexpr int kEntries = 5;  // [0] the big game, [1] to [4] small games 0 to 3
    static constexpr glm::vec3 kPulseScale{1.05f, 0.95f, 1.f};
    static constexpr float kPulseTime = 0.5f;

    std::array<engine::Image*, kEntries> adImage{};
    std::array<engine::GameObject*, kEntries> mark{};
    std::array<engine::GameObject*, kEntries> buttonGo{};

    void Init() override;
    void OnEnter() override;

    void ButtonADBig();
    void ButtonADSmall(int index);

private:
    void ShowImages();
    void ShowMarks();
    void Open(const std::string& target);
};
