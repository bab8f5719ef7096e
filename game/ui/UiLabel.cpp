/*
 * Builds text and buttons through UiBuild and ties each label to Language, so that callers pass
 * the English text once and it serves as both first content and key.
 */
#include "game/ui/UiLabel.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/ui/Language.h"

namespace {
constexpr int kButtonFontSize = 40;
constexpr glm::vec2 kButtonLabelInset{30.f, 20.f};
}  // namespace

engine::Text* UiLabel::Label(engine::GameObject* parent, const std::string& name, const std::string& english,
                             int fontSize, glm::vec2 position, glm::vec2 size, glm::vec4 colour) {
    engine::Text* text = UiBuild::Text(parent, name, english, fontSize, position, size, colour);
    text->bold = true;
    // Changing the English wording at a call site therefore changes the key that is looked up.
    Language::Attach(*text, english);
    return text;
}

engine::GameObject* UiLabel::Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                    const std::string& english, glm::vec2 position, glm::vec2 size,
                                    std::function<void()> onClick) {
    engine::Button* pressed = UiBuild::Button(parent, name, sprite, position, size, std::move(onClick));
    // The inset leaves a margin inside the button: a 280 by 110 button gets a 250 by 90 label.
    Label(pressed->gameObject, "Label", english, kButtonFontSize, {0.f, 4.f}, size - kButtonLabelInset,
          UiBuild::kTextLight);
    return pressed->gameObject;
}
