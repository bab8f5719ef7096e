#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class PanelBase;

// The parts every panel template shares: the full-screen dimming mask on the root, the body card
// ("PanelSlot") with its title ribbon, and the close button wired to the panel's ButtonExit.
struct PanelFrame {
    static constexpr glm::vec2 kBodySize{620.f, 760.f};

    engine::GameObject* slot = nullptr;
    engine::Text* title = nullptr;
    engine::Button* close = nullptr;

    static PanelFrame Build(engine::GameObject& root, PanelBase& panel, const std::string& title,
                            glm::vec2 bodySize = kBodySize);
};
