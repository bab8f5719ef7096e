#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

// Builds screen elements in code, the way the scene and panel templates lay out their widgets.
// Positions and sizes are UI units of the 720 x 1280 reference, relative to the parent's centre.
class UiBuild {
public:
    static constexpr glm::vec4 kTextDark{0.32f, 0.18f, 0.10f, 1.f};
    static constexpr glm::vec4 kTextLight{1.f, 1.f, 1.f, 1.f};

    // A root canvas covering the camera's view on a sorting layer.
    static engine::Canvas* Canvas(const std::string& name, int sortingLayer, int sortingOrder = 0,
                                  engine::GameObject* parent = nullptr);
    // An empty element (a RectTransform) centred on `position`.
    static engine::GameObject* Element(engine::GameObject* parent, const std::string& name, glm::vec2 position,
                                       glm::vec2 size);
    // An element stretched over its whole parent.
    static engine::GameObject* Stretched(engine::GameObject* parent, const std::string& name);
    static engine::Image* Image(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                glm::vec2 position, glm::vec2 size);
    static engine::Text* Text(engine::GameObject* parent, const std::string& name, const std::string& text,
                              int fontSize, glm::vec2 position, glm::vec2 size, glm::vec4 color = kTextDark);
    // An image that clicks: plays nothing by itself, the callback decides (most play ButtonClick).
    static engine::Button* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                  glm::vec2 position, glm::vec2 size, std::function<void()> onClick);
};
