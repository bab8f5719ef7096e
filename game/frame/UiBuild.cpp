/*
 * Creates UI objects in steps that build on each other: Element makes a placed rectangle, Image
 * and Text put a graphic on one, and Button adds a click handler to an Image. Canvas and Stretched
 * create their objects directly, as they take no position or size. The helpers return what they
 * made, so a caller can go on to set further properties.
 */
#include "game/frame/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::Canvas* UiBuild::Canvas(const std::string& name, int sortingLayer, int sortingOrder,
                                engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingLayer = sortingLayer;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::GameObject* UiBuild::Element(engine::GameObject* parent, const std::string& name, glm::vec2 position,
                                     glm::vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    // Apply comes after both fields are set, so that it works from the final position and size.
    rect->Apply();
    return object;
}

engine::GameObject* UiBuild::Stretched(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>()->Stretch();
    return object;
}

engine::Image* UiBuild::Image(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                              glm::vec2 position, glm::vec2 size) {
    auto* image = Element(parent, name, position, size)->AddComponent<engine::Image>();
    image->sprite = sprite;
    return image;
}

engine::Text* UiBuild::Text(engine::GameObject* parent, const std::string& name, const std::string& text, int fontSize,
                            glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    auto* label = Element(parent, name, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    // Labels take no taps, so text lying over a button does not block its clicks.
    label->raycastTarget = false;
    // Translations run longer than English: a label shrinks to fit its rect rather than spill out.
    label->bestFit = true;
    // This is integer division: size 44 may shrink to 22, and size 25 to 12.
    label->minFontSize = fontSize / 2;
    return label;
}

engine::Button* UiBuild::Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                glm::vec2 position, glm::vec2 size, std::function<void()> onClick) {
    engine::Image* image = Image(parent, name, sprite, position, size);
    image->sliced = true;
    auto* button = image->gameObject->AddComponent<engine::Button>();
    // The callback was taken by value, so it can be moved into the subscription without another
    // copy.
    button->onClick.Subscribe(button, std::move(onClick));
    return button;
}
