/*
 * Passes each label or button request on to UiLabel with the arguments in the same order and hands
 * back the pointer it returns; the click handler arrives by value and is moved along, which saves
 * a second copy of its captures.
 */
#include "game/map/PanelWidgets.h"

#include "game/ui/UiLabel.h"

engine::Text* PanelWidgets::Label(engine::GameObject* parent, const std::string& name, const std::string& english,
                                  int fontSize, glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    return UiLabel::Label(parent, name, english, fontSize, position, size, colour);
}

engine::GameObject* PanelWidgets::Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                         const std::string& english, glm::vec2 position, glm::vec2 size,
                                         std::function<void()> onClick) {
    return UiLabel::Button(parent, name, sprite, english, position, size, std::move(onClick));
}
