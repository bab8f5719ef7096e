#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "game/frame/UiBuild.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Labelled widgets of the panels, each label shown in the player's language.
class UiLabel {
public:
    // A bold label whose English text is also its key in the label table.
    static engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& english,
                               int fontSize, glm::vec2 position, glm::vec2 size, glm::vec4 colour = UiBuild::kTextDark);
    // A button with its label in white.
    static engine::GameObject* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                      const std::string& english, glm::vec2 position, glm::vec2 size,
                                      std::function<void()> onClick);
};
